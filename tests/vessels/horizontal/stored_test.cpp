// What designers' files hold, left by Cancel, by the close box and by OK with nothing changed: each time the
// saved project must hold every field as it was.
#include "dovi_test.h"

namespace korvex::dovi {
namespace {

class DoviStored : public Dovi {
protected:
    struct State {
        const char* what;
        const char *item, *window, *cancel, *ok;
        Records stored;
    };

    Texts fieldsOfProject() const {
        const RecordFile file{installation.WorkDir / "t.01", 200};
        Texts all;
        for (int record = 1; record <= 200; ++record)
            for (int field = 1; field <= ProjRec::fieldCount; ++field)
                all.push_back(numberText(record) + '.' + numberText(field) + ' ' +
                              trimRight(file.read(record).padded(field)));
        return all;
    }

    void expectKept(const State& state) {
        for (const char* leave : {state.cancel, "close box", state.ok}) {
            SCOPED_TRACE(std::string(state.what) + ", " + leave);
            // A save writes every count.
            Records records = state.stored;
            records.try_emplace(11, row("0,0,0,0,0,0,0,0"));
            records.try_emplace(12, row("0,0,0,0,0,0,0,0"));
            records.try_emplace(13, row("0,0,0,0,0,0,0,0,0,0"));
            launchWith(records);
            const Texts before = fieldsOfProject();
            const Shown dialog = enter(state.item, state.window);
            if (leave == std::string_view{"close box"})
                dialog.closeBox();
            else
                dialog.click(leave);
            ASSERT_FALSE(hasMessage()) << answer(Answer::Ok).text;
            main.choose("SaveFile");
            const Texts after = fieldsOfProject();
            for (std::size_t field = 0; field < before.size(); ++field) EXPECT_EQ(after[field], before[field]);
        }
    }
};

TEST_F(DoviStored, TheHorizontalVesselKeepsWhatItsCommandsRead) {
    const State states[] = {
        {"an equipment flange with choices that its lists lack",
         "zt_1(6)",
         "Flange_Form",
         "CmCancel",
         "CmOk",
         // JB/T4701 gives .6 only up to DN 1200. Its numbers are stored in the form that OK writes.
         {{9, row(" .6, 1, 1,16MnR,铝,GB901,35,GB41,25,JB4704,石棉橡胶,3,3")}}},
        {"a shell with codes that its options lack",
         "zt_1(3)",
         "ztcsfrm",
         "Command2",
         "Command1",
         // The flange record repeats where the flanges are.
         {{10, row("1600,6000,10,16MnR,12,20R,0,0,0,0,0,0,0,0,,,0,5,7,0,1,1,1,1")}, {9, row(",,,,,,,,,,,,7")}}},
        // Numbers are stored in the form that the command writes back.
        {"weld details",
         "zt_1(7)",
         "CDug",
         "Dug_Cancel",
         "Dug_Ok",
         {{10, row("1600,6000,10,16MnR,12,20R,0,0,0,0,0,0,0,0,,,1,0,3,0,1,1,1,1")},
          {160, row("G1, 8, 6, 0,a")}}},
        {"saddles",
         "zt_1(4)",
         "gsupport_form",
         "Command2",
         "Command1",
         {{10, row("1600,6000,10,16MnR,12,20R,1,250,700,3600,200,10,1,2,Q235-A,16MnR,0,0,3,0,1,1,1,1")}}},
    };
    for (const State& state : states) expectKept(state);
}

} // namespace
} // namespace korvex::dovi
