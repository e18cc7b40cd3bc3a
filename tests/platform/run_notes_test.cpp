#include "platform/run_notes.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

const std::vector<std::string> programNames{
    "Trayla", "Valvin1",  "Packon1", "Devarude", "Erecta", "Dovi",     "ZUVUZ",  "Floatix", "Fixlev",
    "Fixup",  "Plainlev", "Plainup", "Bendlev",  "Bendup", "Bundlook", "Partek", "Partova", "塔 设计"};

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
            // With the token of the process that wrote it, and without, as an earlier build wrote it.
            for (const std::uint64_t token :
                 {std::uint64_t{0x0123456789abcdef}, std::uint64_t{1}, std::uint64_t{0}}) {
                const RunNote note{program, 4194304, project, token};
                // The last is a program of another name, which reads its own note.
                const auto read = readNote(noteText(note), program == "塔 设计" ? program : "Other");
                ASSERT_TRUE(read);
                EXPECT_EQ(read->program, program);
                EXPECT_EQ(read->process, 4194304);
                EXPECT_EQ(read->project, project);
                EXPECT_EQ(read->token, token);
            }
        }
    }
}

TEST(RunNotes, EndTheProjectsLineWithTheTokenSoThatAnEarlierBuildTakesItForARunOnAnotherProject) {
    EXPECT_EQ(noteText({"Floatix", 12, "C:\\E1.w07", 0xfedcba9876543210}),
              "Floatix\r\n12\r\nC:\\E1.w07\tfedcba9876543210\r\n");
    EXPECT_EQ(noteText({"Floatix", 12, "", 0x2a}), "Floatix\r\n12\r\n\t000000000000002a\r\n");
    EXPECT_EQ(noteText({"Floatix", 12, "C:\\E1.w07"}), "Floatix\r\n12\r\nC:\\E1.w07\r\n");
    // A line that ends otherwise is the project's name alone, as an earlier build wrote it.
    for (const std::string project :
         {"C:\\E1.w07\t", "C:\\E1.w07\tFEDCBA9876543210", "C:\\E1.w07\tfedcba987654321",
          "C:\\E1.w07\t0000000000000000", "C:\\E1.w07 fedcba9876543210", "\tfedcba987654321x"}) {
        const auto read = readNote("Floatix\r\n12\r\n" + project + "\r\n");
        ASSERT_TRUE(read) << project;
        EXPECT_EQ(read->project, project);
        EXPECT_EQ(read->token, 0U) << project;
    }
}

TEST(RunNotes, WriteALineBreakInANameAsAQuestionMarkSoThatTheFormHolds) {
    const auto note = readNote(noteText({"Tray\nla", 1, "C:\\a\r\nb\rc\\T.091"}), "Tray\nla");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->program, "Tray?la");
    EXPECT_EQ(note->project, "C:\\a??b?c\\T.091");
}

TEST(RunNotes, TakeWhatAPowerLossLeavesOfTheirsForANoteOfNobodysAndNothingElseForTheirs) {
    // The note cut at every length, also inside its token, then also filled with NUL bytes to the length it
    // had.
    for (const std::uint64_t token : {std::uint64_t{0}, std::uint64_t{0x0123456789abcdef}}) {
        const std::string whole = noteText({"Valvin1", 4194300, "C:\\ZqTemp\\VALVE.09", token});
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::string cut = whole.substr(0, length);
            for (const std::string& left : {cut, cut + std::string(whole.size() - length, '\0'), cut + '\0'}) {
                const auto note = readNote(left);
                ASSERT_TRUE(note) << length;
                EXPECT_EQ(note->program, "");
                EXPECT_EQ(note->process, 0);
                EXPECT_EQ(note->token, 0U);
            }
        }
        EXPECT_EQ(readNote(whole + std::string(8, '\0'))->process, 0);
    }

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

TEST(RunNotes, AreTheSuitesOnlyWhereTheyNameOneOfItsProgramsOrBeginAsSuchANote) {
    // What a designer may keep at the name: GBK text from an editor, one line or three.
    const std::string list = "\xc9\xe8\xb1\xb8\xc7\xe5\xb5\xa5 T-101"; // 设备清单 T-101
    for (const std::string& text :
         {list + "\r\n", list, std::string{"T-101 revised 2026-12-30"}, std::string{"1200"},
          std::string{"to do\r\n12"}, std::string{"塔 T-101 设计\r\n2026\r\n修改\r\n"},
          std::string{"T-101\r\n2026"}, std::string{"Traylax\r\n12\r\nA\r\n"}, std::string{"Traylax"},
          std::string{"Tray\r\n12"}, std::string{"\r\n12\r\nA\r\n"}, std::string{"\r\n"},
          std::string{"Other\r\n12\r\nA\r\n"}})
        EXPECT_FALSE(readNote(text, "Floatix")) << text;

    // Every program's note, cut inside its name, with NUL bytes after or none; in any letter case, as names
    // on Windows are.
    for (const std::string& text :
         {std::string{"T"}, std::string{"Tray"}, std::string{"Trayla"}, std::string{"Trayla\r"},
          std::string{"Trayla\r\n"}, std::string{"Partov"} + std::string(30, '\0'), std::string{"ZUVUZ\r\n41"},
          std::string{"Oth"}, std::string{"Other\r\n"}})
        EXPECT_TRUE(readNote(text, "Other")) << text;
    EXPECT_EQ(readNote("TRAYLA\r\n12\r\nC:\\T.091\r\n")->process, 12);
    EXPECT_EQ(readNote("Other\r\n12\r\nC:\\T.091\r\n", "Other")->process, 12);
}

} // namespace
} // namespace korvex
