#include "program_test.h"

namespace korvex::exchangers {
namespace {

using EndedTexts = ExchangerProgram;

/// A dialog of the data-input menu, what the designer types into it, and what OK says of it.
struct Refusal {
    std::string item, window;
    std::function<void(const Shown&)> enter;
    std::string ok, message;
};

const std::string refused = "中不能有字符“$”，请重新输入！";

const Refusal refusals[] = {
    {"shell0", "frm_shell", [](const Shown& d) { d.type("cmd_shell_material", "16Mn$R"); }, "cmd_ok",
     "筒体材料" + refused},
    {"nozzle", "Gpipe",
     [](const Shown& d) {
         d.pick("GCmb(0)", 0).fill({{"GText(0)", "N$1"}, {"GText(1)", "150"}, {"GText(2)", "400"}});
     },
     "ARW(6)", "第1个接管的接管编号" + refused},
    {"can_falang", "Flange_Form",
     [](const Shown& d) {
         d.fill({{"Combo1", "JB/T4702-2000"}, {"Combo9", "35$"}});
     },
     "CmOk", "螺柱材料" + refused},
    {"anshi", "gsupport_form",
     [](const Shown& d) {
         d.fill({{"Text2", "450"}, {"Text3", "2100"}, {"Combo1", "Q235-A$"}});
     },
     "Command1", "支座材料" + refused},
    {"shellweld", "CDug",
     [](const Shown& d) {
         d.typeCell("DugGrid", {1, 5}, "节点$A");
     },
     "Dug_Ok", "焊接节点图名称" + refused},
    {"kjh", "Empty_Form",
     [](const Shown& d) {
         d.fill({{"comName", "铭牌"}, {"material", "20$R"}});
     },
     "CmOk", "第1个空件号的材料" + refused},
    {"join", "DPLink", [](const Shown& d) { d.type("LCmd(0)", "GB$5782"); }, "SSCommand1",
     "螺栓标准号" + refused},
};

TEST_F(EndedTexts, ADollarThatWouldEndATextOfTheInputFileIsRefusedAndTheDialogKeepsIt) {
    launch(plainlevProfile);
    const std::string file = "E1" + profile.files.extension;
    put(file, profile.data, [](Project& project) {
        project.params.SupportFlag = 1;
        project.params.ConnectionPartsFlag = 1;
        project.params.ShellWeldDetailCount = 1;
    });
    open("C:\\ZqTemp\\" + file);
    const Project stored = load(file);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.item);
        frame.choose(refusal.item);
        const Shown dialog = window(refusal.window);
        refusal.enter(dialog);
        dialog.click(refusal.ok);
        EXPECT_EQ(hasMessage() ? answer().text : "taken", refusal.message);
        EXPECT_TRUE(dialog.isOpen());
        if (dialog.isOpen()) dialog.closeBox();
    }
    frame.choose("SaveFile");
    const auto typedInto = [](const Project& p) {
        return std::tuple(p.shell.ShellMaterial.text(), p.nozzles.size(), p.channelFlange.StudMaterial.text(),
                          p.saddles.SaddleMaterial.text(), p.blankParts.entries[0].Material,
                          p.pipeLink.BoltStandard);
    };
    EXPECT_EQ(typedInto(load(file)), typedInto(stored));
}

TEST_F(EndedTexts, AStoredDollarIsShownAndRefusedOnlyWhenOkWouldStoreIt) {
    launch(plainlevProfile);
    put("E1" + profile.files.extension, profile.data,
        [](Project& project) { project.shell.ShellMaterial = "16Mn$R"; });
    open("C:\\ZqTemp\\E1" + profile.files.extension);

    frame.choose("shell0");
    const Shown shell = window("frm_shell");
    EXPECT_EQ(trim(shell.text("cmd_shell_material")), "16Mn$R");
    shell.click("cmd_ok");
    EXPECT_EQ(answer().text, "筒体材料" + refused);
    EXPECT_EQ(shell.focused(), "cmd_shell_material");
    shell.type("cmd_shell_material", "16MnR").click("cmd_ok");
    EXPECT_FALSE(shell.isOpen());
}

} // namespace
} // namespace korvex::exchangers
