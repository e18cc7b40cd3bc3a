#include "sphere_test.h"

namespace korvex::sphere {
namespace {

using SphereDrawings = SphereTest;

TEST_F(SphereDrawings, TheAssemblyRunOffersWhatTheGeneratorLists) {
    standIn("ZUVUZ", "AssemblyGen",
            generalRunOf("tank", {"97 1", " 1001,rib", "9513 x", "9537 x", "9555 x", "9525 x"}));
    open(complete());
    putLines("error", {"stale"});
    edit("Assemble", "CheckForm").click("Command1");
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));

    EXPECT_EQ(main.enabledItems("Component"),
              (Texts{"Q1030", "Q1040", "Q9700", "Q96010", "Q96020", "Q1018", "Q1002"}));
    EXPECT_EQ(main.enabledItems("Q9700"), (Texts{"Q97", "Q10011"}));
    EXPECT_EQ(main.enabledItems("Q96010"), (Texts{"Q9601", "UpBlock(2)"}));
    EXPECT_EQ(main.texts({"UpBlock(2)", "DwThick(0)", "DwShort(5)"}),
              (Texts{"补强锻件（ 2）", "厚壁管（ 1）", "厚壁短管（ 6）"}));

    standIn("ZUVUZ", "PolePlateGen", {{"error", {"failed"}}});
    const std::pair<const char*, Texts> cases[] = {
        {"Q9602", {"SpherePolePlate.exe|-1"}},
        {"Q10011", {"SphereColumnParts.exe|1", "Acad.exe"}},
        {"UpBlock(2)", {"SphereOpeningParts.exe|1|3", "Acad.exe"}},
        {"DwThick(0)", {"SphereOpeningParts.exe|2|7", "Acad.exe"}},
        {"DwShort(5)", {"SphereOpeningParts.exe|3|12", "Acad.exe"}},
    };
    for (const auto& [item, runs] : cases) {
        main.choose(item);
        EXPECT_EQ(takeRuns(), runs) << item;
    }

    main.choose("mnuFileItem(5)");
    EXPECT_EQ(answer(Answer::Cancel).text, "是否保存当前进度?");
    EXPECT_FALSE(program.ended());

    open(complete(), "other.10");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    EXPECT_FALSE(main.visible("Component") || main.visible("UpBlock(2)"));
    main.choose("mnuFileItem(5)"); // with nothing run of it, there is no progress to ask about
    EXPECT_TRUE(program.ended());
}

TEST_F(SphereDrawings, TheCheckReportsEachBlankFieldAndOpensItsDialog) {
    RecordFile records = complete();
    records.set({21, 1}, "2");
    for (const FieldAt blank : {FieldAt{21, 5}, {23, 3}, {24, 5}, {24, 12}, {24, 13}, {22, 15}, {67, 14}})
        records.set(blank, "");
    open(records);

    main.choose("Assemble");
    EXPECT_EQ(answer().text, "下支耳出错");
    window("Dw_Ear").click("Command2");
    EXPECT_EQ(answer().text, "下支耳出错");
    window("Dw_Ear").type("Text(0)", "200").click("Command1");
    EXPECT_EQ(answer().text, "支柱出错");
    EXPECT_EQ(answer().text, "支柱出错");

    const Shown check = window("CheckForm");
    EXPECT_TRUE(isOpen("Support2") && check.checked("Check(3)") && check.checked("Check(13)"));
    EXPECT_FALSE(check.checked("Check(6)") || check.enabled("Command1"));

    main.click("RunButton");
    answer();
    answer();
    EXPECT_TRUE(check.enabled("Command1"));
    EXPECT_FALSE(main.checked("RunButton"));
}

} // namespace
} // namespace korvex::sphere
