#include "editor_test.h"

namespace korvex::exchangers {
namespace {

using Shell = EditorTest;

TEST_F(Shell, RefusesAThinWallAndTooManyWelds) {
    const auto editing = open(openShell);
    const Shown dialog = window("frm_shell").shoot("shell-fixed");
    dialog.type("shell_thick", "1.99")
        .type("cmd_shell_material", "20R")
        .type("pqgbianhao", "v")
        .click("cmd_ok");
    EXPECT_EQ(answer().text, "筒体壁厚太小");
    dialog.type("shell_thick", "2").type("weld_joint_numbers", "4").click("cmd_ok");
    EXPECT_EQ(answer().text, "焊接节点数应为 0 到 3 的整数。");
    EXPECT_EQ(project.shell.ShellThickness, 10);

    dialog.click("spb_weld_numbers/down").click("spb_weld_numbers/up");
    EXPECT_EQ(dialog.text("Label6"), "焊接节点为总装图上节点,焊接节点数不得大于 3");
    EXPECT_FALSE(dialog.click("opt_pqyjg(0)").enabled("pqgbianhao"));
    dialog.click("cmd_ok");
    EXPECT_EQ(project.shell, (ShellData{2, "20R", 0, "v", ""}));
    EXPECT_EQ(project.params.ShellWeldDetailCount, 3);
    EXPECT_EQ(project.saddles.SaddlePadMaterial.text(), "20R");
    EXPECT_EQ(takeRequests(), "changed update");
}

TEST_F(Shell, RefusesAWeldCountBeyondSixteenBitsAsBeyondRange) {
    const auto editing = open(openShell);
    const Shown dialog = window("frm_shell");
    const Project before = project;
    for (const auto& [typed, shown] : numbersBeyondRange) {
        dialog.type("weld_joint_numbers", typed).click("cmd_ok");
        EXPECT_EQ(answer().text, beyondInt16(shown));
        EXPECT_EQ(project, before);
    }
}

TEST_F(Shell, AVerticalUTubeExchangerHasAHeadAndNoSaddlePad) {
    use(bendup);
    Project expected = project;
    const auto editing = open(openShell);
    window("frm_shell").shoot("shell-u").type("feng_houdu", ".5").type("feng_cailiao", "16MnR").click("cmd_ok");
    expected.shell.HeadThickness = 0.5;
    expected.shell.HeadMaterial = "16MnR";
    EXPECT_EQ(project, expected);
}

using Channels = EditorTest;

TEST_F(Channels, ReportsTheFirstFaultStepByStep) {
    project.params.TubePassCode = 41;
    project.feedChannel = project.nonFeedChannel = {.StubLength = 100};
    const auto editing = start([this] { editChannels(host); });
    const Shown dialog = window("frm_guanxiang").shoot("channel-plain");
    for (const auto& [box, fault] : {std::pair{"guanjie_thickth", "进料管箱短节壁厚应大于0"},
                                     {"cmb_dj_material", "输入进料管箱短节材料"},
                                     {"guanjie_thickthf", "非进料管箱短节壁厚应大于0"},
                                     {"cmb_dj_materialf", "输入非进料管箱短节材料"},
                                     {"head_thickth", "进料管箱平盖厚度应大于0"},
                                     {"head_thickthf", "非进料管箱平盖厚度应大于0"},
                                     {"cmb_head_material", "输入进料管箱平盖材料"},
                                     {"cmb_head_materialf", "输入非进料管箱平盖材料"},
                                     {"plate_thickth", "进料管箱隔板厚度不应为0"},
                                     {"plate_thickthf", "非进料管箱隔板厚度不应为0"}}) {
        dialog.click("cmd_ok");
        EXPECT_EQ(answer().text, fault);
        dialog.type(box, "20");
    }
    dialog.click("spb_weld_numberf/up").click("cmd_ok");
    EXPECT_EQ(project.feedChannel, (ChannelData{0, 100, 20, 20, 20, "20", "20", 0}));
    EXPECT_EQ(project.nonFeedChannel, (ChannelData{0, 100, 20, 20, 20, "20", "20", 1}));
    EXPECT_EQ(takeRequests(), "changed update");
}

TEST_F(Channels, EachSideHasItsHeadStyleButTheFeedSideWordsTheMessages) {
    use(fixup);
    project.params.TubePassCode = 2;
    putLines("C:\\Korvex\\Com\\MatName6.Txt", {"35"});
    const auto editing = start([this] { editChannels(host); });
    const Shown dialog = window("frm_guanxiang").shoot("channel-flanged");
    EXPECT_FALSE(dialog.enabled("guanjie_thickth"));
    EXPECT_FALSE(dialog.enabled("plate_thickthf"));

    dialog.click("opt_head_style(2)").type("head_thickthf", "0").click("cmd_ok");
    EXPECT_EQ(answer().text, "非进料管箱平盖厚度应大于0");
    EXPECT_EQ(dialog.texts({"lbl_head_material", "lbl_head_materialf", "cmb_head_material"}),
              (Texts{"平盖材料", "封头材料", ""}));
    dialog.pick("cmb_head_material", 0).type("duangjie_lenghth", "120.6");
    dialog.fill({{"guanjie_thickth", "8.5"},
                 {"cmb_dj_material", "20"},
                 {"plate_thickth", "6"},
                 {"head_thickthf", "9"}});
    dialog.click("cmd_ok");
    EXPECT_EQ(project.feedChannel, (ChannelData{2, 121, 8.5, 10, 6, "20", "35"}));
    EXPECT_EQ(project.nonFeedChannel, (ChannelData{1, 0, 0, 9, 0, "", "Q235-A"}));
}

TEST_F(Channels, UTubesAlwaysNeedAPartition) {
    use(bendlev);
    const auto editing = start([this] { editChannels(host); });
    const Shown dialog = window("frm_guanxiang").click("spb_weld_number/up").shoot("channel-u");
    EXPECT_TRUE(dialog.text("lbl_prompt").ends_with("菜单项中输入"));
    dialog.click("cmd_ok");
    const Message message = answer();
    EXPECT_EQ(message.text, "进料管箱隔板厚度不应为0");
    EXPECT_EQ(message.icon, Icon::None);
}

} // namespace
} // namespace korvex::exchangers
