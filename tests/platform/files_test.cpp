#include "platform/files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/gbk.h"
#include "support/office.h"

#include <fstream>

namespace korvex {
namespace {

TEST(Paths, TakeTheExtensionFromTheNameAlone) {
    const Path file{"C:\\a.091\\b"};
    EXPECT_EQ(file.extension(), "");
    EXPECT_EQ(file.withExtension(".pat").text(), "C:\\a.091\\b.pat");
    EXPECT_EQ(file.directory().directory().text(), "C:\\");
    EXPECT_EQ((Path{"C:\\"} / "x").text(), "C:\\x");
    EXPECT_EQ(file, Path{"c:\\A.091\\B"});
}

TEST(Gbk, NeverCutsInsideACharacter) {
    EXPECT_EQ(toGbk("a塔φ"), "a\xCB\xFE\xA6\xD5");
    EXPECT_EQ(toGbk("a塔φ", 4), "a\xCB\xFE");
    EXPECT_EQ(fromGbk("a\xCB\xFE\xA6"), "a塔");
    EXPECT_FALSE(fitsGbk("한"));
}

using Files = OfficeTest;

TEST_F(Files, MatchInAnyCaseTheExactSpellingFirst) {
    writeBytes(Path{"Name.Txt"}, "first");
    EXPECT_EQ(readBytes(Path{"c:\\zqtemp\\..\\ZQTEMP\\NAME.TXT"}), "first");

    std::ofstream{hostPath(installation.WorkDir) + "/name.txt"} << "second";
    EXPECT_EQ(readBytes(Path{"name.txt"}), "second");
    EXPECT_THROW(readBytes(Path{"NAME.TXT"}), Failure);
}

TEST_F(Files, HostPathsComeBackOnTheirDrive) {
    EXPECT_EQ(currentDirectory().text(), "C:\\ZqTemp");
    EXPECT_EQ(fromHostPath(hostPath(Path{"C:\\"})).text(), "C:\\");
    EXPECT_EQ(fromHostPath("/usr/lib").text(), "Z:\\usr\\lib");
}

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const Path file{"Project"};
    writeBytes(file, "old");
    for (const std::size_t size : {200, 551'000}) { // within Qt's buffer, and beyond it
        withFileSizeLimit(100, [&] { EXPECT_THROW(replaceFile(file, std::string(size, 'x')), Failure); });
        EXPECT_EQ(readBytes(file), "old");
        EXPECT_EQ(listFiles(installation.WorkDir), Texts{"Project"});
    }
}

} // namespace
} // namespace korvex
