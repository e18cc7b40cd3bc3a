#include "shared/supports/support_editor.h"

#include "support/driver.h"

namespace korvex::supports {
namespace {

const PadProposals vessel{"16MnR", "20R", 9};

struct SupportEditor : WindowTest {
    auto edit(const SupportRec& support, const SupportForm& form) {
        return start([=, this] { return editSupport(installation, support, form); });
    }
};

TEST_F(SupportEditor, AsksForOneChoiceAfterAnother) {
    const auto editing = edit({.SupportViewSide = 7}, verticalVesselSupportForm(vessel));
    const Shown dialog = window("Jsupport_Form");
    const auto refusal = [&] { return dialog.click("Command1"), answer().text; };
    EXPECT_FALSE(dialog.enabled("Text1"));

    EXPECT_EQ(refusal(), "支座类型未选，请选则支座类型！");
    dialog.click("Option1");
    EXPECT_EQ(refusal(), "支座主视图位置未选，请选则支座主视图位置！");
    dialog.pick("Combo1", "只画左面");
    EXPECT_EQ(refusal(), "耳式支座安装高度错，请正确填写支座安装高度！");
    dialog.type("Text1", "2.5").press("Up");
    EXPECT_EQ(dialog.text("Label9"), "至上环缝或设备法兰密封面的距离");
    dialog.type("Text3", "800");
    EXPECT_EQ(refusal(), "支座型号未选，请选则支座型号！");
    dialog.pick("Combo2", 1);
    EXPECT_EQ(refusal(), "支座号未选，请选则支座号！");

    dialog.pick("Combo3", "5(DN:1300~2600)").click("Command1");
    EXPECT_EQ(editing.result(), (SupportRec{1, 2, 0, 800, -1, 2, 5, 10, "16MnR"}));
}

TEST_F(SupportEditor, KeepsCodesThatItsListsLackUntilTheDesignerChooses) {
    const struct {
        std::int16_t category, view, model, size;
    } cases[] = {{1, 2, 1, 9}, {2, 5, 3, 1}, {3, -1, 1, 0}};
    for (const auto& [category, view, model, size] : cases) {
        const SupportRec support{category, 4, 45, 800, view, model, size, 10, "16MnR"};
        const auto keeping = edit(support, verticalVesselSupportForm(vessel));
        window("Jsupport_Form").click("Command1");
        if (size == 0) {
            EXPECT_EQ(answer().text, "支座号未选，请选则支座号！");
            window("Jsupport_Form").click("Command2");
            continue;
        }
        EXPECT_EQ(keeping.result(), support) << category;

        const auto choosing = edit(support, verticalVesselSupportForm(vessel));
        window("Jsupport_Form").click(category == 1 ? "Option2" : "Option1").click("Command1");
        EXPECT_EQ(answer().text, "支座型号未选，请选则支座型号！");
        window("Jsupport_Form").click("Command2");
    }
}

TEST_F(SupportEditor, ProposesThePad) {
    const struct {
        SupportForm form;
        const char* category;
        int model;
        Texts pad;
        bool editable;
    } cases[] = {
        {towerSupportForm(), "Option1", 2, {"", ""}, false},
        {towerSupportForm(), "Option2", 0, {"14", ""}, true},
        {exchangerSupportForm(""), "Option3", 1, {"", ""}, true},
        {agitatedVesselSupportForm(vessel), "Option2", 1, {"12", "20R"}, true},
        {agitatedVesselSupportForm(vessel), "Option3", 3, {"9", ""}, false},
    };
    for (const auto& [form, category, model, pad, editable] : cases) {
        const auto editing = edit({}, form);
        const Shown dialog = window(form.name).click(category).pick("Combo2", model).pick("Combo3", 4);
        EXPECT_EQ(dialog.texts({"Text4", "Combo4"}), pad) << category << model;
        EXPECT_EQ(dialog.enabled("Text4"), editable);
    }
}

TEST_F(SupportEditor, KeepsTheStoredPadOverTheProposedOne) {
    const SupportRec lug{1, 4, 45, 0, 1, 1, 3, 10, "Q235-B"};
    for (const SupportForm& form :
         {towerSupportForm(), agitatedVesselSupportForm(vessel), exchangerSupportForm("UHELP.HLP")}) {
        const auto editing = edit(lug, form);
        EXPECT_EQ(window(form.name).text("Text3"), "0");
        window(form.name).click("Command1");
        EXPECT_EQ(editing.result(), lug);
    }
}

} // namespace
} // namespace korvex::supports
