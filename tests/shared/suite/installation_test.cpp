#include "forms/window.h"
#include "platform/failure.h"
#include "shared/suite/generators.h"
#include "support/driver.h"

#include <fmt/core.h>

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

TEST_F(Suite, WhatOneStepCannotReadIsToldInOneMessage) {
    const Installation office = readDriveConfig();
    putLines("C:\\Korvex\\Com\\Short.Txt", {"1, 2"});
    const auto readAll = [&] {
        for (int table = 1; table <= 12; ++table) office.lines(fmt::format("Com\\L{}", table));
        office.lines("Com\\L1");
        office.readTable("Com\\Short.Txt", [](ItemReader& reader) { reader.skip(3); });
    };
    perform(readAll);
    EXPECT_EQ(answer().text,
              "找不到下列数据文件：\n"
              "C:\\Korvex\\Com\\L1\nC:\\Korvex\\Com\\L2\nC:\\Korvex\\Com\\L3\nC:\\Korvex\\Com\\L4\n"
              "C:\\Korvex\\Com\\L5\nC:\\Korvex\\Com\\L6\nC:\\Korvex\\Com\\L7\nC:\\Korvex\\Com\\L8\n"
              "C:\\Korvex\\Com\\L9\nC:\\Korvex\\Com\\L10\n等 12 个文件。\n\n"
              "文件 C:\\Korvex\\Com\\Short.Txt 的数据不完整。");
    EXPECT_FALSE(hasMessage());

    perform(readAll);
    EXPECT_FALSE(hasMessage()) << "told until a window closes";
    perform([&] { Window{"Other", ""}.close(); });
    perform([&] {
        office.lines("Com\\L1");
        office.lines("Com\\L2");
    });
    EXPECT_EQ(answer().text, "找不到下列数据文件：\nC:\\Korvex\\Com\\L1\nC:\\Korvex\\Com\\L2");
}

TEST_F(Suite, AGeneratorGetsItsArgumentsWithoutAShell) {
    putLines("C:\\Korvex\\Programs.ini", {"[Other]", "Key=Wrong.exe", "[塔]", " key = Right"});
    standIn("塔", "KEY");
    perform([&] { Generators{installation, "塔"}.run("Key", {"a b; $(c)", ""}); });
    EXPECT_EQ(takeRuns(), Texts{"Right|a b; $(c)|"});

    EXPECT_THROW(Generators(installation, "塔").setting("Missing"), Failure);
    perform([&] { EXPECT_THROW(Generators(installation, "塔").startAcad(), Failure); });
}

TEST_F(Suite, AGeneratorIsNotStartedOnAPathThatHoldsNoFilesBytes) {
    putLines("C:\\Korvex\\Programs.ini", {"[塔]", "Key=Right"});
    standIn("塔", "Key");
    const auto run = [&](const Texts& arguments) {
        std::string refusal;
        perform([&] {
            try {
                Generators{installation, "塔"}.run("Key", arguments);
            } catch (const Failure& refused) {
                refusal = refused.what();
            }
        });
        return refusal;
    };
    withFifo("C:\\ZqTemp\\T.pat", [&] {
        EXPECT_EQ(run({"f", "c:\\zqtemp\\t.pat"}), "无法读取文件 c:\\zqtemp\\t.pat：该名称不是一个普通文件。");
        EXPECT_EQ(takeRuns(), Texts{});
    });
    // A mode letter is no path, though a FIFO of that name is here; a missing file is for the program to make.
    withFifo("f", [&] {
        EXPECT_EQ(run({"C:\\ZqTemp\\New.pat", "f"}), "");
        EXPECT_EQ(takeRuns(), Texts{"Right|C:\\ZqTemp\\New.pat|f"});
    });
}

} // namespace
} // namespace korvex
