#include "shared/distributors/pipe_list_editor.h"

#include "support/walk.h"

#include <fmt/core.h>

namespace korvex::distributors {

void PrintTo(const PipeEntry& entry, std::ostream* out) {
    *out << join(textsOf(PipeKind::BentSprayer, entry), "|");
}

namespace {

using enum PipeKind;
using Entries = std::vector<PipeEntry>;

const std::pair<PipeKind, const char*> dialogs[] = {
    {BentSprayer, "AWgPlq"}, {NotchedSprayer, "AQkPlq"},  {StraightDistributor, "AZgFpq"},
    {Tee4, "ATxf4Plq"},      {Tee5, "ATxf5Plq"},          {Tee6, "ATxf6Plq"},
    {ShowerHead, "ALptPlq"}, {StraightSprayer, "AZgPlq"}, {BottomPipe, "Dtdwg_F"}};

/// Its sizes are not those that the tables propose.
PipeEntry stored(std::string number, std::string pad = "310") {
    return {.number = number,
            .azimuth = "90",
            .height = "3000",
            .outsideDiameter = "160",
            .wall = "7",
            .purpose = "回流",
            .pipeMaterial = "10",
            .distance = "450",
            .projection = "220",
            .standard = "HG20595-97",
            .pressure = "1.6",
            .dn = "150",
            .facing = "3",
            .flangeMaterial = "16Mn",
            .pad = pad,
            .padThickness = "8",
            .padMaterial = "Q235-A",
            .coefficient = "0.575",
            .holeDiameter = "4",
            .holeCount = "24",
            .holeSpacing = "30",
            .inletPressure = "0.2",
            .sprayAngle = "80",
            .innerJoint = "2",
            .bendRadius = "260",
            .mountingRadius = "100",
            .spare = "kept"};
}

Entries numbered(int count) {
    Entries entries;
    for (int i = 1; i <= count; ++i) entries.push_back(stored("N" + std::to_string(i)));
    return entries;
}

class PipeListEditor : public WindowTest {
protected:
    auto edit(PipeKind kind, Entries entries = {}) {
        return start([=, this] { return editPipes(installation, kind, context, entries); });
    }

    static const Shown& chooseFlange(const Shown& dialog, std::string_view dn) {
        return dialog.pick("Cmb1", "HG20594-97").pick("Cmb4", "凹面").pick("Cmb2", "1.6").pick("Cmb3", dn);
    }

    PipeContext context{.ShellDN = 2000, .ShellHeight = 9000};
};

TEST_F(PipeListEditor, ShowsStoredEntriesWithoutChangingThem) {
    Entries entries{stored("a", "-3"), stored("b"), stored("c", "300"), stored("d", "-2")};
    entries[1].projection = "-180";
    entries[1].innerJoint = "1";
    entries[3].standard = "HGJ46-91";
    entries[3].pressure = "7";
    entries[3].dn = "33";
    for (const auto& [kind, name] : dialogs) {
        SCOPED_TRACE(name);
        const auto editing = edit(kind, entries);
        const Shown dialog = window(name);
        EXPECT_EQ(dialog.texts({"Cmb4", "Text4", "Text8"}), (Texts{"榫面", "160", "300"}));
        EXPECT_EQ(dialog.items("List1").front(), "a      1.6      150");

        dialog.pick("List1", 1);
        EXPECT_EQ(dialog.texts({"Text8", "Cmb9"}), (Texts{"310", ""}));
        dialog.pick("List1", 2).pick("List1", 3).click("Command3");
        EXPECT_EQ(editing.result(), entries);
    }
}

TEST_F(PipeListEditor, EntersABentSprayerFromTheTables) {
    const auto editing = edit(BentSprayer);
    const Shown dialog = window("AWgPlq");
    EXPECT_EQ(dialog.picture("Picture1"), "awgplq2.Bmp");

    chooseFlange(dialog, "100").type("Text1", " N1 ").click("Command3");
    const Message fault = answer();
    EXPECT_EQ(fault.text, "请您正确输入安装高度");
    EXPECT_EQ(fault.title, "警告信息");
    EXPECT_EQ(fault.icon, Icon::Critical);

    dialog.type("Text3", "800").type("Text9", "6").pick("Cmb9", "坡口形式 B").click("Command3");
    EXPECT_EQ(textsOf(BentSprayer, editing.result()->at(0)),
              (Texts{"N1", "", "800", "108", "4", "", "", "1000", "-150", "", "HG20594-97", "1.6", "100", "2",
                     "", "-2", "6", ""}));
}

TEST_F(PipeListEditor, OffersEachKindsDiametersUpToTheFlangesLimit) {
    putLines("C:\\Korvex\\Com\\Hgj45_65.Txt", {"HG20595-97  1.6   10  600", "HG20595-97  4.0   10  100"});
    const struct {
        PipeKind kind;
        const char* name;
        Texts dns;
    } cases[] = {{BentSprayer, "AWgPlq", {"15", "20", "25", "32", "40", "50", "65", "80", "100"}},
                 {NotchedSprayer, "AQkPlq", {"20", "25", "32", "40", "50", "70", "80", "100"}},
                 {Tee4, "ATxf4Plq", {"80", "100"}}};
    for (const auto& [kind, name, dns] : cases) {
        const auto editing = edit(kind, numbered(1));
        const Shown dialog = window(name);
        dialog.pick("Cmb2", "4");
        EXPECT_EQ(dialog.items("Cmb3"), dns);
        EXPECT_EQ(dialog.text("Cmb3"), "");
        dialog.type("Cmb3", "65").pick("Cmb2", "1.6");
        EXPECT_EQ(dialog.texts({"Cmb3", "Text4"}), (Texts{"65", "160"}));
    }
}

TEST_F(PipeListEditor, AddsUpToTenEntriesWithDifferentNumbers) {
    const auto editing = edit(Tee4, numbered(9));
    const Shown dialog = window("ATxf4Plq");
    dialog.click("Command6");
    EXPECT_EQ(dialog.texts({"Text1", "Text2", "Text3", "Text4"}), (Texts{"", "", "", "160"}));

    dialog.type("Text1", "N2").type("Text3", "500").click("Command3");
    EXPECT_EQ(answer().text, " 已经存在相同编号的直管型分配器");
    dialog.pick("List1", 4);
    EXPECT_EQ(answer().text, " 已经存在相同编号的喷淋器");
    dialog.type("Text1", "n2").click("Command6");
    EXPECT_EQ(answer().text, "您所需的喷淋器超出了额定数量");

    dialog.pick("List1", 2).type("Text1", "third").click("Command6");
    answer();
    dialog.click("Command3");
    ASSERT_EQ(editing.result()->size(), 10U);
    EXPECT_EQ(editing.result()->at(2).number, "third");
    EXPECT_EQ(editing.result()->at(9).number, "n2");
}

TEST_F(PipeListEditor, DeletesByTheWholeNumberAndShowsTheFollowingOrTheLastEntry) {
    const Entries entries{stored("N1"), stored("N12"), stored("N3")};
    for (const auto& [kind, name] : dialogs) {
        SCOPED_TRACE(name);
        const auto editing = edit(kind, entries);
        const Shown dialog = window(name);
        dialog.click("Command5");
        EXPECT_EQ(answer(Answer::No).defaultAnswer, Answer::No);
        dialog.click("Command5");
        answer(Answer::Yes);
        const bool showsLast = kind == StraightDistributor || kind == Tee5 || kind == Tee6;
        EXPECT_EQ(dialog.text("Text1"), showsLast ? "N3" : "N12");

        dialog.type("Text1", "N13").click("Command5");
        answer(Answer::Yes);
        EXPECT_EQ(dialog.text("Text1"), "N3");
        dialog.click("Command3");
        EXPECT_EQ(editing.result(), (Entries{entries[1], entries[2]}));
    }
}

TEST_F(PipeListEditor, DeletingTheOnlyEntryClosesOrLeavesAnEmptyForm) {
    const auto closing = edit(Tee4, numbered(1));
    window("ATxf4Plq").click("Command5");
    EXPECT_EQ(answer(Answer::Yes).text, "您要删除全部分配器吗？");
    EXPECT_EQ(closing.result(), Entries{});

    const auto staying = edit(StraightDistributor, numbered(1));
    const Shown dialog = window("AZgFpq");
    dialog.click("Command5");
    EXPECT_EQ(answer(Answer::Yes).text, "您要删除这个喷淋器吗？");
    EXPECT_EQ(dialog.texts({"Text1", "Cmb3", "Text8", "Text10"}), (Texts{"", "", "", "0.575"}));
    dialog.click("Command3");
    EXPECT_EQ(answer().text, "请您正确输入编号");
    dialog.click("Command5");
    EXPECT_EQ(answer(Answer::No).text, "您要删除全部喷淋器？");
    dialog.type("Text10", "").click("Command3");
    EXPECT_EQ(staying.result(), Entries{});
}

TEST_F(PipeListEditor, TakesAnEmptyFormAsNoEntryOrRefusesIt) {
    context.singleEntry = true;
    for (const auto& [kind, name] : dialogs) {
        SCOPED_TRACE(name);
        const auto editing = edit(kind);
        const Shown dialog = window(name);
        EXPECT_FALSE(dialog.enabled("Command5") || dialog.enabled("Command6"));
        dialog.type("Text2", "45").click("Command3");
        if (kind < ShowerHead) {
            EXPECT_EQ(editing.result(), Entries{});
            continue;
        }
        EXPECT_EQ(answer().text, "请您正确输入编号");
        dialog.click("Command2");
        if (kind != ShowerHead) {
            EXPECT_EQ(answer(Answer::Yes).text, "您要取消这次数据输入吗？");
        }
        EXPECT_EQ(editing.result(), std::nullopt);
    }
}

TEST_F(PipeListEditor, TypesOnlyATeesStandardPad) {
    const auto editing = edit(Tee6, numbered(4));
    const Shown dialog = window("ATxf6Plq");
    EXPECT_EQ(dialog.items("Cmb10").size(), 9U);
    EXPECT_FALSE(dialog.visible("Cmb9"));

    dialog.pick("Cmb3", "100").pick("Cmb9", "坡口形式 B").pick("List1", 1);
    dialog.pick("Cmb3", "100").type("Text9", "6").pick("List1", 2);
    dialog.pick("Cmb3", "100").pick("List1", 3);
    dialog.pick("Cmb3", "100").pick("Cmb9", "坡口形式 B").type("Text8", "210");
    EXPECT_FALSE(dialog.visible("Label18"));
    dialog.click("Command3");

    Texts pads;
    for (const PipeEntry& entry : *editing.result()) pads.push_back(entry.pad);
    EXPECT_EQ(pads, (Texts{"-3", "200", " 0", "210"}));
}

TEST_F(PipeListEditor, ShowerHeadFollowsATypedDiameter) {
    const auto editing = edit(ShowerHead, numbered(1));
    const Shown dialog = window("ALptPlq");
    dialog.pick("Cmb2", "2.5");
    EXPECT_EQ(dialog.texts({"Text4", "Text9"}), (Texts{"160", "8"}));

    dialog.type("Cmb3", "125");
    EXPECT_EQ(dialog.texts({"Text4", "Text5", "Text7", "Text8", "Text9"}),
              (Texts{"133", "4", "150", "250", ""}));
    dialog.type("Text9", "6").pick("Cmb9", "坡口形式 E").click("Check1").click("Command3");
    EXPECT_EQ(editing.result()->at(0).pad, "-6");
    EXPECT_EQ(editing.result()->at(0).innerJoint, "1");
}

TEST_F(PipeListEditor, StraightSprayerHasItsOwnDiametersAndKeepsBlanksExceptAtAdd) {
    putLines("C:\\Korvex\\Tq\\ZG.DAT", {" 507", "100"});
    const auto editing = edit(StraightSprayer, numbered(1));
    const Shown dialog = window("AZgPlq");
    EXPECT_EQ(dialog.picture("Picture1"), "azgplq.Bmp");
    dialog.pick("Cmb2", "2.5");
    EXPECT_EQ(dialog.items("Cmb3"), (Texts{"50", "100"}));
    EXPECT_EQ(dialog.text("Cmb3"), "");

    dialog.pick("Cmb3", "50").type("Text6", " 12").click("Command6");
    dialog.type("Text1", "N2").type("Text3", "1").click("Check1");
    EXPECT_EQ(dialog.picture("Picture1"), "azgplq2.Bmp");
    dialog.click("Command3");
    const Entries entries = *editing.result();
    EXPECT_EQ((Texts{entries[0].holeCount, entries[1].holeCount, entries[1].projection}),
              (Texts{"12", " 12", "-150"}));
}

TEST_F(PipeListEditor, BottomPipeTakesItsSizesFromTheStandard) {
    context.series = PipeSeries::Imperial;
    PipeEntry pipe = stored("N1", "-3");
    pipe.outsideDiameter = "114.3";
    const auto editing = edit(BottomPipe, {pipe});
    const Shown dialog = window("Dtdwg_F");
    EXPECT_FALSE(dialog.enabled("Command6"));
    EXPECT_EQ(dialog.text("Cmb9"), "坡口形式 C");

    dialog.pick("Cmb3", "100");
    EXPECT_EQ(dialog.texts({"Text4", "Text5", "Text7", "Text8", "Text9"}),
              (Texts{"114.3", "7", "260", "200", ""}));
    dialog.type("Text7", "0").type("Cmb3", "25");
    EXPECT_EQ(dialog.texts({"Text4", "Text7", "Text8", "Cmb8", "Cmb9"}), (Texts{"33.7", "150", "", "", ""}));
    EXPECT_NE(dialog.text("Text5"), "7");
}

TEST_F(PipeListEditor, RefusesANumberBeyondItsRangeInEveryBoxAndKeepsTheEntry) {
    const Texts texts{"Text1", "Cmb1", "Cmb4", "Cmb5", "Cmb6", "Cmb7", "Cmb8", "Cmb9"};
    using Typed = std::pair<std::string, std::string>;
    const std::vector<Typed> everywhere{{"1e40", "1E+40"}, {"1e400", "1E+400"}},
        inTheDiameter{{"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const auto& [kind, name] : dialogs) {
        const auto editing = edit(kind, numbered(1));
        const Shown dialog = window(name);
        for (const std::string& box : typingBoxes(name)) {
            if (indexOf(texts, box) >= 0) continue;
            const bool whole =
                (kind == StraightSprayer && box == "Text6") || (kind == ShowerHead && box == "Text13");
            std::vector<Typed> typed = everywhere;
            if (box == "Text4") typed.insert(typed.end(), inTheDiameter.begin(), inTheDiameter.end());
            const std::string before = dialog.text(box);
            for (const auto& [number, shown] : typed) {
                SCOPED_TRACE(std::string{name} + " " + box + " " + number.substr(0, 10));
                dialog.type(box, number).click("Command3");
                EXPECT_EQ(hasMessage() ? answer().text : "",
                          "数值 " + shown + " 超出范围" +
                              (whole ? "（-32768～32767）！" : "（-3.402823E+38～3.402823E+38）！"));
                ASSERT_FALSE(editing.ended());
            }
            dialog.type(box, before);
        }
        dialog.click("Command2");
        if (hasMessage()) answer(Answer::Yes);
        EXPECT_EQ(editing.result(), std::nullopt);
    }
}

// Its callers stop a list of these at an entry without a pipe, which would leave those after it uncounted. A
// tee has no pipe where its outside diameter is 0, a bottom pipe also where it is below 0.
TEST_F(PipeListEditor, RefusesAtOkAnEntryWithoutAPipeBeforeOneWithAPipeWhereItsCallerAsks) {
    const auto withDiameters = [](const Texts& diameters) {
        Entries entries = numbered(static_cast<int>(diameters.size()));
        for (std::size_t i = 0; i < diameters.size(); ++i) entries[i].outsideDiameter = diameters[i];
        return entries;
    };
    const struct {
        Texts diameters;
        /// The number of the entry that OK shows with its refusal, of a tee and of a bottom pipe; none where it
        /// takes the list.
        std::string refused, refusedBottomPipe;
    } lists[] = {{{"0", "160"}, "N1", "N1"},
                 {{"160", "0", "160"}, "N2", "N2"},
                 {{"160", "0"}, "", ""},
                 {{"-5", "160"}, "", "N1"},
                 {{"0", "-5"}, "N1", ""}};
    for (const auto& [kind, name] :
         {std::pair{Tee4, "ATxf4Plq"}, {Tee5, "ATxf5Plq"}, {Tee6, "ATxf6Plq"}, {BottomPipe, "Dtdwg_F"}}) {
        for (const auto& list : lists) {
            const Texts& diameters = list.diameters;
            if (kind == BottomPipe && diameters.size() > 2) continue;
            const std::string& refused = kind == BottomPipe ? list.refusedBottomPipe : list.refused;
            for (const bool asked : {true, false}) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, join(diameters, ","), asked));
                context.pipesFirst = !asked               ? Pipeless::Untold
                                     : kind == BottomPipe ? Pipeless::NotAboveZero
                                                          : Pipeless::Zero;
                const Entries entries = withDiameters(diameters);
                const auto editing = edit(kind, entries);
                const Shown dialog = window(name);
                dialog.click("Command3");
                if (asked && !refused.empty()) {
                    ASSERT_TRUE(hasMessage());
                    EXPECT_EQ(answer().text, "请您正确输入接管外径");
                    EXPECT_EQ(dialog.texts({"Text1", "Text4"}), (Texts{refused, diameters[refused[1] - '1']}));
                    ASSERT_FALSE(editing.ended());
                    dialog.type("Text4", "57").click("Command3");
                    Entries mended = entries;
                    mended[refused[1] - '1'].outsideDiameter = "57";
                    EXPECT_EQ(editing.result(), mended);
                } else {
                    EXPECT_EQ(editing.result(), entries);
                }
            }
        }
    }
}

TEST_F(PipeListEditor, HintsFollowTheFocusExceptWhereAControlHasNone) {
    const auto editing = edit(Tee5);
    const Shown dialog = window("ATxf5Plq");
    EXPECT_EQ(dialog.focused(), "List1");
    EXPECT_EQ(dialog.press("Tab").press("Tab").focused(), "Cmb4");
    EXPECT_EQ(dialog.focus("Text6").focus("Command3").text("Label19"), "喷淋口中心到筒体内壁的距离");
    EXPECT_EQ(dialog.focus("Text4").text("Label19"), "");
}

} // namespace
} // namespace korvex::distributors
