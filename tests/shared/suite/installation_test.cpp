#include "platform/failure.h"
#include "shared/suite/generators.h"
#include "support/driver.h"

namespace korvex {
namespace {

using Suite = WindowTest;

TEST_F(Suite, TheStartUpFileNamesTheDirectories) {
    putLines("C:\\ZqDrive", {"  d:\\work ", "E:\\INST", "C:\\ACAD"});
    const Installation office = readDriveConfig();
    EXPECT_EQ(office.WorkDir.text(), "d:\\ZqTemp\\");
    EXPECT_EQ(office.help("a").text(), "E:\\INSTHelp\\a");
    EXPECT_EQ(office.AcadDir.text(), "C:\\ACAD\\");

    for (const Texts& damaged : {Texts{"C:\\", "C:\\Korvex\\"}, Texts{"work", "a", "b"}}) {
        putLines("C:\\ZqDrive", damaged);
        EXPECT_THROW(readDriveConfig(), Failure);
    }
}

TEST_F(Suite, AMissingTableGivesOneMessage) {
    const Installation office = readDriveConfig();
    perform([&] { EXPECT_EQ(office.list("Com\\None.Txt"), office.lines("Com\\None.Txt")); });
    EXPECT_EQ(answer().text, "无法读取文件 C:\\Korvex\\Com\\None.Txt：文件不存在。");
    EXPECT_FALSE(hasMessage());
}

TEST_F(Suite, AGeneratorGetsItsArgumentsWithoutAShell) {
    putLines("C:\\Korvex\\Programs.ini", {"[Other]", "Key=Wrong.exe", "[塔]", " key = Right"});
    standIn("塔", "KEY");
    perform([&] { Generators{installation, "塔"}.run("Key", {"a b; $(c)", ""}); });
    EXPECT_EQ(takeRuns(), Texts{"Right|a b; $(c)|"});

    EXPECT_THROW(Generators(installation, "塔").setting("Missing"), Failure);
    perform([&] { EXPECT_THROW(Generators(installation, "塔").startAcad(), Failure); });
}

} // namespace
} // namespace korvex
