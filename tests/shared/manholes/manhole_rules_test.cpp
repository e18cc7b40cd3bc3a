#include "shared/manholes/gaskets.h"
#include "shared/manholes/manhole_standards.h"

#include "platform/files.h"
#include "support/office.h"

namespace korvex::manholes {
namespace {

TEST(GasketDesignation, JoinsThePiecesAsEachProgramSpellsThem) {
    const GasketChoice graphite{"HG21531-95", "2.5", "250", "凹凸面", "V", "凹凸面法兰", "St", "A型盖"};
    const struct {
        GasketChoice choice;
        DesignationStyle style;
        Designation expected;
    } cases[] = {
        {{"HG21517-2005", "0.6", "450", "平面", "Ⅱ", "普通型", "-", "A型"},
         towerDesignation,
         {"RFⅡ(A.G)A 450-0.6$", "$"}},
        {{"HG21515-95", "常压", "450", "平面", "Ⅱ", "普通型", "-", "A型"},
         towerDesignation,
         {"Ⅱ(R.G) 450$", "$"}},
        {{"HG21518-95", "4.0", "500", "环连接面", "X", "基本型", "304", "B型盖"},
         vesselDesignation,
         {"RJX(W.A-304)B 500-4.0$", "$"}},
        {{"HG21515-95", "常压", "450", "平面", "组合件", "基本型", "-"}, towerDesignation, {") 450$", "$"}},
        {graphite, towerDesignation, {"MfmV(F.Mfm-St) 250-2.5$", "$"}},
        {graphite, vesselDesignation, {"MFMV(F.MFM-St) 250-2.5$", "$"}},
        {graphite, agitatedDesignation, {"MFMV-St) 250-2.5$", "$"}},
        {{"HG21535-95", "1.0", "500", "平面", "不锈钢", "普通型", "12", "B型盖"},
         sphereDesignation,
         {"FS 500-1.0$", "不锈钢(A.G-12)$"}},
        {{"HG21518-95", "2.5", "450", "榫槽面", "碳钢", "带内环型", "-", "B型盖"},
         sphereDesignation,
         {"TGB 450-2.5$", "碳钢(W.B)$"}},
    };
    for (const auto& [choice, style, expected] : cases) {
        const Designation built = GasketDesignation(choice, style).value();
        EXPECT_EQ(built.first, expected.first);
        EXPECT_EQ(built.second, expected.second);
    }
    for (const char* standard : {" HG21515-95", "HG 21602-1999", "JB577-79"})
        EXPECT_FALSE(GasketDesignation({standard}, towerDesignation)) << standard;
}

TEST(Gaskets, FollowTheSerialOfTheStandard) {
    const GasketCatalogue catalogue;
    EXPECT_EQ(catalogue.names("HG21532-95").size(), 5);
    EXPECT_EQ(sphereGaskets.names("HG21532-95").size(), 3);
    EXPECT_EQ(catalogue.types("HG21535-95", ""), (Texts{"普通型", "耐油型"}));
    EXPECT_EQ(catalogue.types("HG21518-95", "金属垫片"), (Texts{"八角型", "椭圆型"}));
    EXPECT_EQ(catalogue.types("HG21520-95", "金属垫片"), Texts{});

    const struct {
        const char *standard, *type, *shown, *expected;
    } codes[] = {{"HG21526-95", "耐油型", "12", "- locked"},    {"HG21515-95", "耐热型", "12", "12"},
                 {"HG21519-95", "榫槽面法兰", "", "St locked"}, {"HG21518-95", "八角型", " St", ""},
                 {"HG21518-95", "八角型", "304", "304"},        {"HG21531-95", "普通型", "St", "unchanged"}};
    for (const auto& [standard, type, shown, expected] : codes) {
        const MaterialCode code = materialCodeFor(standard, type, shown).value_or(MaterialCode{"unchanged"});
        EXPECT_EQ(code.text + (code.enabled ? "" : " locked"), expected) << standard << type;
    }
}

using ManholeTables = OfficeTest;

TEST_F(ManholeTables, LookForEachPressureInTheColumnOfItsClass) {
    putLines("C:\\Korvex\\Com\\yrskch.dat",
             {"JB581-79,0,0,.6,16,0,0,0,0,0,0,400,450,0,0,平面,凹凸面,0,0",
              "JB581-79,0,0,.6,0,16,0,0,0,0,0,0,450,500,0,平面,榫槽面,0,0", "JB581-79,0,0"});
    ManholeSizes sizes{installation, {}}, moved{installation, {.movedClasses = {{"JB581-79", 5, 4}}}};
    EXPECT_EQ(takeTableFaults().size(), 2);

    EXPECT_EQ(sizes.pressures("JB581-79"), (Texts{"0.6", "16"}));
    EXPECT_EQ(sizes.diameters("JB581-79", "0.6"), (Texts{"400", "450", "500"}));
    EXPECT_EQ(sizes.facings("JB581-79", "0.6", "500"), (Texts{"平面", "榫槽面"}));
    EXPECT_EQ(sizes.diameters("JB581-79", "16"), (Texts{"450", "500"}));
    EXPECT_EQ(moved.diameters("JB581-79", "16"), (Texts{"400", "450"}));
}

TEST_F(ManholeTables, LetEveryListedStandardBeFilledIn) {
    const StandardRules rules{.movedClasses = {{"JB590-79", 6, 2}}};
    ManholeSizes sizes{installation, rules};
    for (const char* list : {"com\\ymanst.txt", "com\\yhandst.txt", "com\\ytmanst.txt"}) {
        for (const std::string& standard : installation.list(list)) {
            EXPECT_TRUE(isPlain(standard, rules) || !materialClasses(standard, rules).items.empty())
                << standard;
            EXPECT_NE(sizes.pressures(standard), Texts{}) << standard;
            for (const std::string& pressure : sizes.pressures(standard)) {
                const std::string diameter = entryAt(sizes.diameters(standard, pressure), 0);
                EXPECT_NE(sizes.facings(standard, pressure, diameter), Texts{}) << standard << ' ' << pressure;
            }
        }
    }
}

TEST_F(ManholeTables, KnowThePicturesOfRenumberedStandards) {
    makeDirectory(installation.file("Bmp"));
    putBytes("C:\\Korvex\\Bmp\\HGJ513.bmp", "");
    EXPECT_EQ(StandardPicture(installation, "HG 21604-1999", {}).name(), "HGJ513.bmp");
    for (const char* standard : {"HG21518-95", "JB", ""})
        EXPECT_EQ(StandardPicture(installation, standard, {}).name(), "ymanpic.bmp");
}

} // namespace
} // namespace korvex::manholes
