#include "platform/run_notes.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

const std::vector<std::string> programNames{
    "Trayla",   "Valvin1", "Packon1", "Devarude", "Erecta",   "Dovi",   "ZUVUZ",   "Floatix", "Fixlev", "Fixup",
    "Plainlev", "Plainup", "Bendlev", "Bendup",   "Bundlook", "Partek", "Partova", "塔 设计", ""};

TEST(RunNotes, ReadBackWhatTheyWriteForEveryProgramAndProject) {
    // Every path that a host lets a folder take, however unusual.
    const std::vector<std::string> projects{"",
                                            "C:\\ZqTemp\\T.091",
                                            "C:\\ZqTemp\\a\tb\\T.091",
                                            "D:\\设计 一\\塔,1;'\"%\x7f\\T.091",
                                            "Z:\\home\\x\\\x01\x1b[0m\\T.091",
                                            "C:\\" + std::string(4000, 'a') + "\\T.091"};
    for (const std::string& program : programNames) {
        SCOPED_TRACE(program);
        for (const std::string& project : projects) {
            SCOPED_TRACE(project);
            const RunNote note{program, 4194304, project};
            const auto read = readNote(noteText(note));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->program, program);
            EXPECT_EQ(read->process, 4194304);
            EXPECT_EQ(read->project, project);
        }

        std::string lock = lockText(12, program);
        char line[24];
        for (const long long group : {1234LL, 4194303LL, 9223372036854775807LL})
            lock.append(line, groupLine(group, line));
        const auto holder = readLock(lock);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->process, 12);
        EXPECT_EQ(holder->program, program);
        EXPECT_EQ(holder->groups, (std::vector<long long>{1234, 4194303, 9223372036854775807LL}));
    }
}

TEST(RunNotes, WriteALineBreakInANameAsAQuestionMarkSoThatTheFormHolds) {
    const auto note = readNote(noteText({"Tray\nla", 1, "C:\\a\r\nb\rc\\T.091"}));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->program, "Tray?la");
    EXPECT_EQ(note->project, "C:\\a??b?c\\T.091");
    const auto holder = readLock(lockText(1, "Tray\r\nla"));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->program, "Tray??la");
}

TEST(RunNotes, TakeNothingElseForTheirs) {
    const std::string nuls(20, '\0');
    // Nothing, or what a power loss leaves of a file being written, names nobody.
    for (const std::string& nothing : {std::string{}, nuls}) {
        EXPECT_EQ(readLock(nothing)->process, 0);
        EXPECT_EQ(readNote(nothing)->program, "");
    }
    for (const std::string& text :
         {std::string{"12\n"}, std::string{"12\nTrayla"}, std::string{"12\nTrayla\nthirteen\n"},
          std::string{"Trayla\r\n12\r\nA\r\n"}, std::string{"12\r\nTrayla\r\n"}, std::string{"-1\nTrayla\n"},
          std::string{"12\nTrayla\n99999999999999999999\n"}, nuls + "12\nTrayla\n",
          std::string{"12\nTray\rla\n"}, std::string{"12\nTrayla\n"} + std::string(mostOfARunNote, '\0')})
        EXPECT_FALSE(readLock(text)) << text;
    for (const std::string& text :
         {std::string{"12\nTrayla\n"}, std::string{"Trayla\r\n12\r\nA\r\nB\r\n"},
          std::string{"Trayla\r\n12\r\n"}, std::string{"Trayla\r\nx\r\nA\r\n"},
          std::string{"Trayla\r\n12\r\nA\nB\r\n"},
          std::string{"Trayla\r\n12\r\n"} + std::string(mostOfARunNote, 'a') + "\r\n"})
        EXPECT_FALSE(readNote(text)) << text;
}

} // namespace
} // namespace korvex
