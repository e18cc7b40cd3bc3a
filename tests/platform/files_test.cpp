#include "platform/files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"
#include "support/failing_calls.h"
#include "support/office.h"
#include "support/stalled_save.h"

#include <QFile>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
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

TEST(Paths, NameAFileAsWindowsKeepsItWithoutTheDotsAndBlanksThatEndIt) {
    const std::pair<const char*, const char*> names[] = {
        {"run.lock", "run.lock"},
        {"run.lock.", "run.lock"},
        {"run.lock ", "run.lock"},
        {"RUN.LAST. . ", "RUN.LAST"},
        {" run.lock", " run.lock"},
        {"run. lock", "run. lock"},
        {"..", ".."},
        {". .", ". ."},
        {"", ""},
    };
    for (const auto& [given, kept] : names) EXPECT_EQ(nameAsWindowsKeepsIt(given), kept) << '"' << given << '"';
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

std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const Path file{"C:\\ZqTemp\\Project"};
    writeBytes(file, "old");
    for (const std::size_t size : {200, 551'000}) { // within Qt's buffer, and beyond it
        withFileSizeLimit(100, [&] {
            EXPECT_EQ(failureOf([&] { replaceFile(file, std::string(size, 'x')); }),
                      "无法写入文件 C:\\ZqTemp\\Project：文件超过系统允许的大小。");
        });
        EXPECT_EQ(readBytes(file), "old");
        EXPECT_EQ(listFiles(installation.WorkDir), Texts{"Project"});
    }
}

TEST_F(Files, AWriteThatTheDiskFailsAtItsEndFailsAndAReplacementLeavesTheOldFile) {
    const Path file{"C:\\ZqTemp\\Project"};
    const std::vector<std::pair<int, std::string>> errors{
        {EIO, "磁盘读写错误"}, {ENOSPC, "磁盘已满"}, {EDQUOT, "磁盘已满"}};
    for (const EndOfWrite call : {EndOfWrite::Sync, EndOfWrite::Close})
        for (const auto& [error, cause] : errors) {
            SCOPED_TRACE(testing::Message() << (call == EndOfWrite::Sync ? "sync " : "close ") << error);
            writeBytes(file, "old");
            const std::string said = "无法写入文件 C:\\ZqTemp\\Project：" + cause + "。";
            withFailingEnd(call, error, file, [&] {
                EXPECT_EQ(failureOf([&] { replaceFile(file, "new"); }), said);
                EXPECT_EQ(failureOf([&] { replaceFileStart(file, "new"); }), said);
                EXPECT_EQ(readBytes(file), "old");
                EXPECT_EQ(failureOf([&] { writeBytes(file, "new"); }), said);
                EXPECT_EQ(failureOf([&] { writeBytesAt(file, 1, "ew"); }), said);
                EXPECT_EQ(failureOf([&] { appendBytes(file, "new"); }), said);
            });
            EXPECT_EQ(listFiles(installation.WorkDir), Texts{"Project"});
        }
    replaceFile(file, "new");
    EXPECT_EQ(readBytes(file), "new");
}

TEST_F(Files, ASaveRemovesTheHalfFileThatAnEndedSaveLeftAndNotOneThatIsBeingWritten) {
    const Path file{"C:\\ZqTemp\\T.091"};
    replaceFile(file, "old");
    putBytes("~korvex-1xz0a9qp.tmp", "half"); // left by a save that ended before
    makeOld(installation.WorkDir / "~korvex-1xz0a9qp.tmp");
    // The designer's own, and names that only look like a save's.
    Texts kept{"T.091.~",
               "T.091.~1",
               "T.091.~1xz",
               "T.091.~backup",
               "T.091.~old",
               "~korvex-1xz0a9q.tmp",
               "~korvex-1xz0a9qpp.tmp",
               "~korvex-2XZ0A9QP.tmp",
               "~korvex-1xz0a9qp.txt",
               "~korvex-1xz0a9qp.tmp~",
               "~korvex-1xz0a9q~.tmp",
               "x~korvex-1xz0a9qp.tmp"};
    std::ranges::sort(kept);
    for (const std::string& name : kept) putBytes(name, "the designer's");
    StalledSave killed{file};
    killed.kill();
    ASSERT_EQ(bytesOf(killed.besideFile().text()), "half a file");
    StalledSave running{file};
    EXPECT_EQ(readBytes(file), "old");

    const auto others = [this] {
        Texts names = listFiles(installation.WorkDir);
        std::erase(names, "T.091");
        std::ranges::sort(names);
        return names;
    };
    replaceFile(file, "new");
    EXPECT_EQ(readBytes(file), "new");
    Texts beside = kept;
    beside.push_back(running.besideFile().name());
    std::ranges::sort(beside);
    EXPECT_EQ(others(), beside);

    running.kill();
    replaceFileStart(file, "newer");
    EXPECT_EQ(readBytes(file), "newer");
    EXPECT_EQ(others(), kept);
    for (const std::string& name : kept) EXPECT_EQ(bytesOf(name), "the designer's") << name;
}

TEST_F(Files, ASaveThatIsSlowToLockItsFileIsSavedWhileAnotherSaveRemovesLeftovers) {
    const Path file{"C:\\ZqTemp\\T.091"};
    replaceFile(file, "theirs");
    SlowLockingSave other{file};
    replaceFile(file, "ours");
    EXPECT_EQ(readBytes(file), "ours");
    EXPECT_TRUE(exists(other.besideFile().name())); // made a moment ago, and not yet locked
    EXPECT_EQ(other.finish(), "");
    EXPECT_EQ(readBytes(file), "theirs");
    EXPECT_EQ(listFiles(installation.WorkDir), Texts{"T.091"});

    // It comes to lock its file as another save holds it, to remove it for a leftover.
    replaceFile(file, "later");
    SlowLockingSave later{file};
    {
        QFile taken{toQt(hostPath(later.besideFile()))};
        ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(taken.handle(), LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(later.finish(), "");
    }
    makeOld(later.besideFile()); // which it left for another's
    EXPECT_EQ(readBytes(file), "later");
    replaceFile(file, "last");
    EXPECT_EQ(listFiles(installation.WorkDir), Texts{"T.091"});
}

TEST_F(Files, AFailureSaysWhyInTheDesignersWords) {
    using fs = std::filesystem::perms;
    const Path file{"C:\\ZqTemp\\Project"}, directory = installation.WorkDir;
    writeBytes(file, "old");
    const auto replacing = [&] { replaceFile(file, "new"); };
    const auto writing = [&] { writeBytes(file, "new"); };

    withPermissions(file, fs::owner_read | fs::group_read, [&] {
        EXPECT_EQ(failureOf(replacing), "无法写入文件 C:\\ZqTemp\\Project：文件只读。");
        EXPECT_EQ(failureOf(writing), "无法写入文件 C:\\ZqTemp\\Project：文件只读。");
    });
    withPermissions(file, fs::none, [&] {
        EXPECT_EQ(failureOf([&] { readBytes(file); }), "无法读取文件 C:\\ZqTemp\\Project：没有读取权限。");
    });
    withPermissions(directory, fs::owner_read | fs::owner_exec, [&] {
        EXPECT_EQ(failureOf(replacing), "无法写入文件 C:\\ZqTemp\\Project：没有写入权限。");
        EXPECT_EQ(failureOf([&] { removeFile(file); }), "无法删除文件 C:\\ZqTemp\\Project：没有删除权限。");
    });
    EXPECT_EQ(readBytes(file), "old");

    EXPECT_EQ(failureOf([] { replaceFile(Path{"C:\\None\\Project"}, "new"); }),
              "无法写入文件 C:\\None\\Project：目录不存在。");
    makeDirectory(Path{"C:\\ZqTemp\\Old"});
    for (const auto replace : {replaceFile, replaceFileStart})
        EXPECT_EQ(failureOf([replace] { replace(Path{"C:\\ZqTemp\\Old"}, "new"); }),
                  "无法写入文件 C:\\ZqTemp\\Old：该名称是一个目录。");
}

TEST_F(Files, ANameThatIsNoOrdinaryFileIsNeitherReadNorWrittenNorWaitedOnAndStays) {
    namespace fs = std::filesystem;
    const Path file{"C:\\ZqTemp\\Odd"};
    const std::string host = hostPath(file);
    const auto refused = [&](const char* action) {
        return fmt::format("无法{}文件 C:\\ZqTemp\\Odd：该名称不是一个普通文件。", action);
    };
    const auto tryEverything = [&] {
        EXPECT_EQ(failureOf([&] { refuseNoOrdinaryFile(file, "读取"); }), refused("读取"));
        EXPECT_EQ(failureOf([&] { readBytes(file); }), refused("读取"));
        EXPECT_EQ(failureOf([&] { readBytes(Path{"C:\\ZqTemp\\ODD"}); }), // in any case, as every name
                  "无法读取文件 C:\\ZqTemp\\ODD：该名称不是一个普通文件。");
        EXPECT_EQ(failureOf([&] { writeBytes(file, "new"); }), refused("写入"));
        EXPECT_EQ(failureOf([&] { writeBytesAt(file, 1, "ew"); }), refused("写入"));
        EXPECT_EQ(failureOf([&] { appendBytes(file, "new"); }), refused("写入"));
        EXPECT_EQ(failureOf([&] { replaceFile(file, "new"); }), refused("写入"));
        EXPECT_EQ(failureOf([&] { replaceFileStart(file, "new"); }), refused("写入"));
    };
    const auto kindOf = [](const fs::path& name) { return fs::symlink_status(name).type(); };

    const std::function<bool(const char*)> makers[] = {
        [&](const char*) { return true; }, // the FIFO that the watch makes
        [&](const char* name) { return makeSocket(name); },
        [&](const char* name) { return makeDevice(name); },
    };
    for (std::size_t kind = 0; kind < std::size(makers); ++kind)
        for (const char* name : {"Odd", "Node"}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << name);
            const bool linked = name != std::string_view{"Odd"};
            const std::string node = hostPath(Path{"C:\\ZqTemp"} / name);
            const auto everything = [&] {
                if (!makers[kind](name)) return; // a device, which only an administrator makes
                if (linked) fs::create_symlink(name, host);
                const fs::file_type before = kindOf(node);
                struct stat made {
                }, after{};
                lstat(node.c_str(), &made);
                tryEverything();
                lstat(node.c_str(), &after);
                EXPECT_EQ(kindOf(node), before);
                EXPECT_EQ(after.st_ino, made.st_ino);
                EXPECT_EQ(kindOf(host), linked ? fs::file_type::symlink : before);
                for (const std::string& left : listFiles(installation.WorkDir))
                    EXPECT_FALSE(isBesideName(left));
            };
            if (kind == 0)
                withFifo(name, everything);
            else
                everything();
            fs::remove(host);
            fs::remove(node);
        }

    // A link to a file is written through, and stays a link.
    putBytes("Aim", "old");
    fs::create_symlink("Aim", host);
    replaceFile(file, "new");
    appendBytes(file, "er");
    replaceFileStart(file, "N");
    EXPECT_EQ(readBytes(file), "Newer");
    EXPECT_TRUE(fs::is_symlink(host));
    EXPECT_EQ(bytesOf("Aim"), "Newer");
}

TEST_F(Files, ASaveThroughLinksWritesTheFileAtTheEndOfThemAndEveryLinkStays) {
    namespace fs = std::filesystem;
    const fs::path c = hostPath(Path{"C:\\"});
    const auto read = [](const fs::path& name) {
        std::ifstream in{name};
        return std::string{std::istreambuf_iterator<char>{in}, {}};
    };
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    struct Case {
        const char* name;
        const char* saved; ///< from C:\, as the designer names it
        /// Links from C:\, each to what it is written as; "@" stands for C:\ itself.
        std::vector<std::pair<const char*, const char*>> links;
        const char* end; ///< the file that the save writes; empty where it fails, saying `failure`
        const char* failure = "";
    };
    const Case cases[] = {
        {"one link", "ZqTemp\\B.091", {{"ZqTemp/B.091", "../real/R.091"}}, "real/R.091"},
        {"a chain", "ZqTemp\\B.091", {{"ZqTemp/B.091", "../l2.091"}, {"l2.091", "real/R.091"}}, "real/R.091"},
        {"a chain of absolute links",
         "ZqTemp\\B.091",
         {{"ZqTemp/B.091", "@l2.091"}, {"l2.091", "@l3.091"}, {"l3.091", "@real/R.091"}},
         "real/R.091"},
        // C:\PQ is C:\deep\P, where the link is read: C:\x\B.091 is another file.
        {"a relative link in a linked folder",
         "PQ\\B.091",
         {{"PQ", "@deep/P"}, {"deep/P/B.091", "../x/B.091"}},
         "deep/x/B.091"},
        {"a link that leads nowhere", "ZqTemp\\B.091", {{"ZqTemp/B.091", "../real/New.091"}}, "real/New.091"},
        {"a link whose folder is not there",
         "ZqTemp\\B.091",
         {{"ZqTemp/B.091", "../gone/R.091"}},
         "",
         "无法写入文件 C:\\ZqTemp\\B.091：路径不存在。"},
        {"links in a ring",
         "ZqTemp\\B.091",
         {{"ZqTemp/B.091", "../l2.091"}, {"l2.091", "ZqTemp/B.091"}},
         "",
         "无法写入文件 C:\\ZqTemp\\B.091：路径中的符号链接层数过多。"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const char* folder : {"real", "deep/P", "deep/x", "x"}) fs::create_directories(c / folder);
        for (const char* file : {"real/R.091", "deep/x/B.091", "x/B.091"}) {
            std::ofstream{c / file} << "old";
            fs::permissions(c / file, rights);
        }
        for (const auto& [link, aim] : row.links)
            fs::create_symlink(aim[0] == '@' ? c / (aim + 1) : fs::path{aim}, c / link);
        const Path saved = Path{"C:\\"} / row.saved;

        if (*row.end) {
            replaceFileStart(saved, "new");
            EXPECT_EQ(bytesOf(saved.text()), "new");
            EXPECT_EQ(read(c / row.end), "new");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c / row.end)));
            if (fs::exists(c / "real/R.091")) {
                EXPECT_EQ(fs::status(c / "real/R.091").permissions(), rights);
            }
            for (const char* other : {"real/R.091", "deep/x/B.091", "x/B.091"})
                if (other != std::string_view{row.end}) {
                    EXPECT_EQ(read(c / other), "old") << other;
                }
        } else {
            EXPECT_EQ(failureOf([&] { replaceFile(saved, "new"); }), row.failure);
            EXPECT_EQ(read(c / "real/R.091"), "old");
        }
        for (const auto& [link, aim] : row.links) EXPECT_TRUE(fs::is_symlink(c / link)) << link;
        for (const char* folder : {"C:\\real", "C:\\deep\\x", "C:\\ZqTemp"})
            for (const std::string& left : listFiles(Path{folder})) EXPECT_FALSE(isBesideName(left)) << left;
        for (const char* name : {"real", "deep", "x", "l2.091", "l3.091", "PQ", "ZqTemp/B.091"})
            fs::remove_all(c / name);
    }

    // A write in place goes through them as well.
    fs::create_directories(c / "real");
    std::ofstream{c / "real/R.091"} << "old";
    fs::create_symlink("real/R.091", c / "l2.091");
    fs::create_symlink("../l2.091", c / "ZqTemp/B.091");
    appendBytes(Path{"C:\\ZqTemp\\B.091"}, "er");
    EXPECT_EQ(read(c / "real/R.091"), "older");
    EXPECT_TRUE(fs::is_symlink(c / "l2.091"));

    // A hard link keeps the old bytes: the name saved gets a file of its own.
    fs::create_hard_link(c / "real/R.091", c / "ZqTemp/Hard.091");
    replaceFile(Path{"C:\\ZqTemp\\Hard.091"}, "new");
    EXPECT_EQ(bytesOf("Hard.091"), "new");
    EXPECT_EQ(read(c / "real/R.091"), "older");
}

TEST_F(Files, ANameExistsWhereSomethingIsOrWhereItsLinkLeadsAndADirectoryIsNoFile) {
    namespace fs = std::filesystem;
    const Path name{"C:\\ZqTemp\\Name"};
    const fs::path host = hostPath(name), aim = hostPath(Path{"C:\\ZqTemp\\Aim"});
    // Each makes its kind at a bare name in the working directory.
    const std::function<bool(const char*)> makers[] = {
        [&](const char* at) {
            putBytes(at, "bytes");
            return true;
        },
        [&](const char* at) { return mkfifo(hostPath(installation.WorkDir / at).c_str(), 0666) == 0; },
        [&](const char* at) { return makeSocket(at); },
        [&](const char* at) { return makeDevice(at); },
        [&](const char* at) { return fs::create_directory(hostPath(installation.WorkDir / at)); },
    };
    const char* kinds[] = {"a file", "a FIFO", "a socket", "a device", "a directory"};
    for (std::size_t kind = 0; kind < std::size(makers); ++kind)
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(testing::Message() << kinds[kind] << (linked ? " through a link" : ""));
            if (!makers[kind](linked ? "Aim" : "Name")) continue; // a device, which only an administrator makes
            if (linked) fs::create_symlink("Aim", host);
            const bool isDirectory = kind == std::size(makers) - 1;
            EXPECT_EQ(fileExists(name), !isDirectory);
            EXPECT_EQ(fileExists(Path{"C:\\ZqTemp\\NAME"}), !isDirectory); // in any case, as every name
            EXPECT_EQ(directoryExists(name), isDirectory);
            if (!isDirectory) {
                // Removing the name removes what is there, and never what a link leads to.
                removeFile(name);
                EXPECT_FALSE(fs::exists(fs::symlink_status(host)));
                EXPECT_EQ(fs::exists(fs::symlink_status(aim)), linked);
            }
            fs::remove_all(host);
            fs::remove_all(aim);
        }

    // A link that leads nowhere, and no entry at all, are names at which nothing is.
    fs::create_symlink("Aim", host);
    EXPECT_FALSE(fileExists(name));
    fs::remove(host);
    EXPECT_FALSE(fileExists(name));
    EXPECT_FALSE(fileExists(Path{"C:\\ZqTemp\\Nowhere\\Name"}));
}

TEST_F(Files, ADirectoryThatCannotBeMadeSaysWhy) {
    using fs = std::filesystem::perms;
    writeBytes(Path{"C:\\ZqTemp\\Old"}, "");
    EXPECT_EQ(failureOf([] { makeDirectory(Path{"C:\\ZqTemp\\Old\\"}); }),
              "无法建立目录 C:\\ZqTemp\\Old\\：C:\\ZqTemp\\Old 是一个文件。");
    EXPECT_EQ(failureOf([] { makeDirectory(Path{"C:\\ZqTemp\\Old\\New"}); }),
              "无法建立目录 C:\\ZqTemp\\Old\\New：C:\\ZqTemp\\Old 是一个文件。");
    withPermissions(Path{"C:\\"}, fs::owner_read | fs::owner_exec, [&] {
        EXPECT_EQ(failureOf([] { makeDirectory(Path{"C:\\New\\Deeper\\"}); }),
                  "无法建立目录 C:\\New\\Deeper\\：没有写入权限。");
    });
    makeDirectory(Path{"C:\\New\\Deeper\\"});
    EXPECT_TRUE(directoryExists(Path{"C:\\New\\Deeper"}));
}

TEST_F(Files, ADirectoryThatCannotBeEnteredSaysWhy) {
    using fs = std::filesystem::perms;
    writeBytes(Path{"C:\\ZqTemp\\Old"}, "");
    makeDirectory(Path{"C:\\ZqTemp\\Closed"});
    const auto entering = [](const char* directory) {
        return [directory] { setCurrentDirectory(Path{directory}); };
    };
    withPermissions(Path{"C:\\ZqTemp\\Closed"}, fs::owner_read | fs::owner_write, [&] {
        const std::pair<const char*, std::string> cases[] = {
            {"C:\\ZqTemp\\Old\\", "C:\\ZqTemp\\Old 是一个文件"},
            {"C:\\ZqTemp\\Old\\New", "C:\\ZqTemp\\Old 是一个文件"},
            {"C:\\ZqTemp\\None\\", "目录不存在"},
            {"C:\\ZqTemp\\Closed\\", "没有访问权限"}};
        for (const auto& [directory, cause] : cases)
            EXPECT_EQ(failureOf(entering(directory)), fmt::format("无法进入目录 {}：{}。", directory, cause));
    });
    EXPECT_EQ(currentDirectory().text(), "C:\\ZqTemp");
    setCurrentDirectory(Path{"C:\\ZqTemp\\Closed\\"});
    EXPECT_EQ(currentDirectory().text(), "C:\\ZqTemp\\Closed");
}

TEST(FileFailures, NameTheCauseByTheSystemsCode) {
    const std::vector<std::pair<int, std::string>> causes{{ENOSPC, "磁盘已满"},
                                                          {EDQUOT, "磁盘已满"},
                                                          {EIO, "磁盘读写错误"},
                                                          {EACCES, "没有写入权限"},
                                                          {EPERM, "没有写入权限"},
                                                          {EROFS, "磁盘只读"},
                                                          {EFBIG, "文件超过系统允许的大小"},
                                                          {ENOENT, "路径不存在"},
                                                          {ELOOP, "路径中的符号链接层数过多"},
                                                          {EMFILE, "打开的文件过多"},
                                                          {ENFILE, "打开的文件过多"},
                                                          {ENOMEM, "内存不足"},
                                                          {EOVERFLOW, "文件超过系统允许的大小"},
                                                          {EISDIR, "该名称是一个目录"},
                                                          {ESTALE, "网络上的文件已被移走或替换"},
                                                          {EBUSY, "文件正被使用"},
                                                          {ETXTBSY, "文件正被执行"},
                                                          {ENOLCK, "文件系统不允许锁定"},
                                                          {9999, "系统错误 9999"}};
    for (const auto& [code, cause] : causes)
        EXPECT_EQ(causeOf({code, std::generic_category()}, "写入"), cause) << code;
}

} // namespace
} // namespace korvex
