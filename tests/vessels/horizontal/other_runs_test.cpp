#include "vessels/horizontal/dovi_test.h"

namespace korvex::dovi {
namespace {

constexpr auto overwritten = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。",
               lastRunFailed = "当前项目上次运行总图没有成功，请先重新运行总图。";

/// t's general drawing, with its inlet pipes, has succeeded, and another program has run there since.
class DoviOtherRuns : public Dovi {
protected:
    void drawnThenAnotherProgramRuns() {
        installStandIns("Dovi");
        launchWith(inlets);
        drawGeneral();
        EXPECT_EQ(takeRuns(), (Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01", "Acad.exe"}));
        putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
    }

    void drawGeneral() const {
        main.choose("LBJ_dwg0");
        EXPECT_TRUE(contains(answer(Answer::Yes).text, "现在是否进入AutoCAD ?"));
    }

    /// The upper inlet pipe is refused, saying `said` (or, where that is empty, either of the refusals that
    /// a failed rerun allows), with nothing run or written.
    void expectRefused(const std::string& said) const {
        const std::string record = bytesOf("CLbjxx.Pub"), list = bytesOf("GPLink.txt"),
                          copy = bytesOf("$$$.01"), note = bytesOf("run.last");
        main.choose("LBJ_dwg(0)");
        const std::string told = hasMessage() ? answer().text : "";
        EXPECT_TRUE(said.empty() ? told == overwritten || told == lastRunFailed : told == said) << told;
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record && bytesOf("GPLink.txt") == list &&
                    bytesOf("$$$.01") == copy && bytesOf("run.last") == note);
        EXPECT_TRUE(main.enabled("LBJ_dwg(0)"));
    }

    const Records inlets{{13, row("0,0,0,0,0,0,0,1,0,1")}};
};

TEST_F(DoviOtherRuns, TheUpperInletPipeWaitsForAGeneralDrawingThatSucceedsWhateverRanBetween) {
    const auto failedGeneral = [this] {
        standIn("Dovi", "GeneralDrawing", {{"error", {"鞍座位置不对"}}});
        main.choose("LBJ_dwg0");
        EXPECT_FALSE(hasMessage()) << answer().text; // no question of AutoCAD
        EXPECT_EQ(takeRuns(), Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01"});
        standIn("Dovi", "GeneralDrawing");
    };
    // It takes the note, replacing the other program's, and then cannot write it again as it begins.
    const auto unnotedGeneral = [this] {
        withNoteUnwritableOnceRead([this] { main.choose("LBJ_dwg0"); });
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\run.last：没有写入权限。");
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_NE(linesOf("run.last").at(0), "Trayla");
    };
    const struct {
        const char* done;
        std::function<void()> between;
        /// What the inlet pipe then says; empty where either refusal of a failed rerun will do.
        std::string said;
    } ways[] = {
        {"nothing", [] {}, overwritten},
        {"a refused follow-on", [this] { expectRefused(overwritten); }, overwritten},
        {"a general drawing that fails", failedGeneral, ""},
        {"a refused follow-on, then a general drawing that fails",
         [&] {
             expectRefused(overwritten);
             failedGeneral();
         },
         ""},
        {"a general drawing whose run cannot be noted as it begins", unnotedGeneral, ""},
    };
    for (const auto& [done, between, said] : ways) {
        SCOPED_TRACE(done);
        drawnThenAnotherProgramRuns();
        between();
        expectRefused(said);

        drawGeneral();
        main.choose("LBJ_dwg(0)");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(),
                  (Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01", "Acad.exe", "DoviInletPipe.exe", "Acad.exe"}));
    }
}

} // namespace
} // namespace korvex::dovi
