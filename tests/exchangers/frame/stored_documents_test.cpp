#include "program_test.h"

namespace korvex::exchangers {
namespace {

using StoredDocuments = ExchangerProgram;

/// The six texts, the sheet and the scale. OK also writes the texts of the code and the scale.
std::tuple<Texts, int, float> entriesOf(const TitleBlock& title) {
    Texts texts;
    for (int text = 1; text <= TitleBlock::SheetCountText; ++text)
        texts.push_back(title.TitleTexts[text].text());
    return {texts, title.SheetSizeCode, title.ScaleDenominator};
}

void leave(const Shown& dialog, std::string_view button) {
    if (button.empty())
        dialog.closeBox();
    else
        dialog.click(button);
}

TEST_F(StoredDocuments, TheTitleBlockAndTheRequirementsKeepWhatIsStoredUnlessTheyAreEdited) {
    const auto change = [](Project& project) {
        project.title.SheetSizeCode = 3;
        project.title.TitleTexts[1] = "换热器";
        TechReqBlock& requirements = project.requirements;
        requirements.ExtraDesignTexts[12] = "红丹";
        requirements.WeldRodMaterials[1] = "20R";
        requirements.WeldRodMaterials[3] = "16MnR";
        requirements.WeldRodTable[1][1] = "J427";
        requirements.WeldRodCount = 1;
    };
    // Each with its Cancel, then the close box, then OK.
    const std::pair<std::string_view, std::string_view> leavings[] = {
        {"Command2", "Command2"}, {"", ""}, {"Command1", "Command1"}};
    for (Profile (*make)() : {fixlevProfile, bendlevProfile}) {
        for (const auto& [title, requirements] : leavings) {
            launch(make);
            SCOPED_TRACE(profile.name + " " + std::string{title});
            const std::string file = "E1" + profile.files.extension;
            put(file, profile.data, change);
            open("C:\\ZqTemp\\" + file);
            const Project stored = load(file);

            frame.choose("tuqiansj");
            EXPECT_EQ(window("gtuqian_form").text("Combo1"), "3");
            leave(window("gtuqian_form"), title);
            frame.choose("jishuyq");
            leave(window("ghjishu_form"), requirements);
            frame.choose("SaveFile");
            EXPECT_EQ(entriesOf(load(file).title), entriesOf(stored.title));
            EXPECT_EQ(load(file).requirements, stored.requirements);
        }
    }
}

TEST_F(StoredDocuments, ATitleThatWouldEndEarlyInTheGeneratorsFileIsRefused) {
    launchWithProject(fixlevProfile);
    frame.choose("tuqiansj");
    window("gtuqian_form").type("Text2", "PN1.0$DN1000").click("Command1");
    EXPECT_EQ(answer().text, "设备规格中不能有字符“$”，请重新输入！");
    window("gtuqian_form").type("Text2", "PN1.0 DN1000").click("Command1");
    frame.choose("SaveFile");
    EXPECT_EQ(load("E1.04").title.TitleTexts[2].text(), "PN1.0 DN1000");
}

} // namespace
} // namespace korvex::exchangers
