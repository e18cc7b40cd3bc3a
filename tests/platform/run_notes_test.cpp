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
    }
}

TEST(RunNotes, WriteALineBreakInANameAsAQuestionMarkSoThatTheFormHolds) {
    const auto note = readNote(noteText({"Tray\nla", 1, "C:\\a\r\nb\rc\\T.091"}));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->program, "Tray?la");
    EXPECT_EQ(note->project, "C:\\a??b?c\\T.091");
}

TEST(RunNotes, TakeWhatAPowerLossLeavesOfTheirsForANoteOfNobodysAndNothingElseForTheirs) {
    const std::string whole = noteText({"Valvin1", 4194300, "C:\\ZqTemp\\VALVE.09"});
    // The note cut at every length, then also filled with NUL bytes to the length it had.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        for (const std::string& left : {cut, cut + std::string(whole.size() - length, '\0'), cut + '\0'}) {
            const auto note = readNote(left);
            ASSERT_TRUE(note) << length;
            EXPECT_EQ(note->program, "");
            EXPECT_EQ(note->process, 0);
        }
    }
    EXPECT_EQ(readNote(whole + std::string(8, '\0'))->process, 0);

    const std::string nuls(20, '\0');
    for (const std::string& text :
         {std::string{"12\nTrayla\n"}, std::string{"Trayla\r\n12\r\nA\r\nB\r\n"},
          std::string{"Trayla\r\n12\r\nA\r\nB"}, std::string{"Trayla\r\nx\r\nA\r\n"},
          std::string{"Trayla\r\n1x"}, std::string{"Trayla\r\n\r\nA"}, std::string{"Trayla\r\n12\r\nA\nB\r\n"},
          std::string{"Tray\nla"}, nuls + "Trayla\r\n12\r\nA\r\n", std::string{"Trayla\r\n1\0\r\nA", 13},
          std::string(3 * 1102, ' '), std::string(1100, 'a') + "\r\n" + std::string(1100, 'b') + "\r\n",
          std::string{"Trayla\r\n12\r\n"} + std::string(mostOfARunNote, 'a') + "\r\n",
          std::string{"Trayla\r\n12\r\nA"} + std::string(mostOfARunNote, '\0')})
        EXPECT_FALSE(readNote(text)) << text;
}

} // namespace
} // namespace korvex
