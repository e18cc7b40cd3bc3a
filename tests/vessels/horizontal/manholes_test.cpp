#include "dovi_test.h"

namespace korvex::dovi {
namespace {

// A designer's file may hold a manhole whose number is still to be given.
TEST_F(Dovi, AManholeWithoutNumberStaysThroughAnUnchangedOk) {
    const std::string manhole = ",.5,90,1200,HG21517-95,450,1,1,0,VIII,-3,10,20R,270,2,3,4"
                                ",RFVIII(A.O)B 450-1.0$,$,石棉橡胶板垫片,耐油型,-,B型盖";
    launchWith({{11, row("0,0")},
                {12, row("0,0")},
                {13, row("0,2")},
                {100, row("M1" + manhole)},
                {101, row(manhole)}});
    enter("LBJ_1(2)", "ymanhole_Form").click("Command3");

    EXPECT_EQ(saved(13, 2), "0,2");
    EXPECT_EQ(stored(100, 23), "M1" + manhole);
    EXPECT_EQ(stored(101, 23), manhole);
}

} // namespace
} // namespace korvex::dovi
