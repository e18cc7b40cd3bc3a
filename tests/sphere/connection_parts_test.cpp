#include "sphere/record_map.h"
#include "sphere_test.h"
#include "support/failing_calls.h"

namespace korvex::sphere {
namespace {

using SphereConnectionParts = SphereTest;

TEST_F(SphereConnectionParts, AreStoredListedAndShownAgainWhole) {
    RecordFile records{68};
    records.write(21, ProjRec{}.set(1, "1").set(2, "1").set(3, "1").set(6, "0"));
    records.write(68, ProjRec{}.set(14, " 1").set(19, "0"));
    open(records);
    main.choose("JoinPartItem");
    EXPECT_EQ(answer().text, "没有连接件!");
    edit("ComponentFormItem", "ComponentForm").click("Option8").click("Command1");
    EXPECT_EQ(answer().text, "有连接件,进入连接件输入对话框");

    const Shown parts = window("DPlink");
    EXPECT_TRUE(parts.checked("Op1(2)") && parts.text("Text(1)").empty());
    parts.click("Op1(1)").pick("LCmd(1)", 1).type("LCmd(2)", "a material of 28 characters.");
    parts.pick("LCmd(4)", "HG20610-97").pick("LCmd(5)", "带内外环型").type("Text(1)", "4.5");
    parts.pick("CmbCL(0)", "碳钢").pick("CmbCL(1)", 4).pick("CmbCL(3)", 2);
    for (int opening = 0; opening < 2; ++opening) {
        parts.click("SSCommand1");
        EXPECT_EQ(linesOf("GPLink.txt"),
                  (Texts{"1", "'GB/T5782-2000','双头螺栓','a material of 28 characters.'",
                         "'GB/T6171-2000','01272100','Q235-A'",
                         "'HG20610-97','缠绕式垫片','1/2/3/5','D','01273000',4.5"}));
        EXPECT_EQ(stored(68),
                  "a material of 28 characters.|GB/T5782-2000|Q235-A|GB/T6171-2000|碳钢|HG20610-97|4.5|"
                  "缠绕式垫片|双头螺栓|带内外环型|00Cr17Ni14Mo2|0Cr18Ni9|聚四氟乙烯带|1|01272100|1/2/3/5|D|"
                  "01273000|0");
        main.choose("JoinPartItem");
    }

    parts.type("LCmd(1)", "Q/1").click("SSCommand1");
    EXPECT_EQ(workFile().text({68, 4}) + ' ' + workFile().text({68, 15}), "Q/1 01272000");
}

TEST_F(SphereConnectionParts, RefuseAThicknessThatTheFastenerListCannotTake) {
    RecordFile records{68};
    records.set({21, 6}, "1");
    open(records);
    const std::pair<const char*, const char*> refusals[] = {{"40000", "数值 40000 超出范围（-32768～32767）！"},
                                                            {"12abc", "厚度(mm)应为数值型数据，请重新输入！"}};
    for (const auto& [thickness, message] : refusals) {
        const Shown parts = edit("JoinPartItem", "DPlink");
        parts.type("Text(1)", thickness).click("SSCommand1");
        EXPECT_EQ(answer().text, message);
        EXPECT_TRUE(parts.isOpen());
        parts.click("SSCommand2");
    }
    EXPECT_FALSE(exists("GPLink.txt"));
    EXPECT_EQ(stored(68), "");
}

TEST_F(SphereConnectionParts, KeepAStoredChoiceThatTheTablesDoNotOffer) {
    const std::string choice =
        "35|GB/T5782-2000|25|GB/T6170-2000|石棉橡胶板|JB/T4704-2000|3|非金属软垫片|双头螺栓|"
        "QQ型||||0|01272000|石棉橡胶板|QQ|01273000|0";
    for (const char* leaving : {"SSCommand2", "close box", "SSCommand1"}) {
        SCOPED_TRACE(leaving);
        RecordFile records{68};
        records.set({21, 6}, "1");
        int field = 0;
        for (const std::string& text : split(choice, '|')) records.set({68, ++field}, text);
        open(records);
        const Shown parts = edit("JoinPartItem", "DPlink");
        EXPECT_EQ(parts.texts({"LCmd(4)", "LCmd(5)"}), (Texts{"JB/T4704-2000", "QQ型"}));
        if (leaving == std::string{"close box"})
            parts.closeBox();
        else
            parts.click(leaving);
        main.choose("mnuFileItem(2)");
        EXPECT_EQ(stored(68), choice);
    }
}

TEST_F(SphereConnectionParts, ThatADiskFillsWhileTheFastenerListIsWrittenLeaveTheListThatWasThereWhole) {
    const Texts others{"1", "'another program''s connection parts'"};
    const std::string refusal = "无法写入文件 C:\\ZqTemp\\GPLink.txt：磁盘已满。";
    RecordFile records = complete();
    records.set(at::hasConnectionParts, "1");
    for (int field = 1; field <= 18; ++field) records.set({at::connectionParts, field}, "1");
    putLines("GPLink.txt", others);
    open(records);

    // The general run writes the list that the project stores.
    withDiskFillingAt(installation.WorkDir / "GPLink.txt", 10,
                      [this] { edit("Assemble", "CheckForm").click("Command1"); });
    EXPECT_EQ(answer().text, refusal);
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(linesOf("GPLink.txt"), others);

    // The connection parts' OK writes it outside a run.
    const Shown parts = edit("JoinPartItem", "DPlink");
    withDiskFillingAt(installation.WorkDir / "GPLink.txt", 10, [&] { parts.click("SSCommand1"); });
    EXPECT_EQ(answer().text, refusal);
    EXPECT_EQ(linesOf("GPLink.txt"), others);
}

} // namespace
} // namespace korvex::sphere
