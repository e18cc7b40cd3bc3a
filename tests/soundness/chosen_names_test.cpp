#include "platform/files.h"
#include "platform/gbk.h"
#include "soundness/program_test.h"
#include "support/walk.h"

namespace korvex::soundness {
namespace {

std::string refusal(const Path& file) {
    return "文件名 " + file.text() + " 含有不能保存的字符，请换一个。";
}

TEST_P(EveryProgramWithFiles, ANameThatGbkLacksIsRefusedInTheFileDialogAndNothingChanges) {
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string caption = main.caption(), saved = readBytes(project);
    const Texts files = listFiles(installation.WorkDir);

    const Path elsewhere{"C:\\Names"};
    makeDirectory(elsewhere);
    for (const std::string stem : {"项目😀", "项目한"}) {
        const Path named = elsewhere / (stem + project.extension());
        writeBytes(named, saved); // so that Open finds it
        for (const std::string& item : {program.newItem, program.openItem, program.saveAsItem}) {
            if (item.empty()) continue;
            SCOPED_TRACE(stem + " " + item);
            main.choose(item);
            dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
            answerFileDialog(named.text());
            EXPECT_EQ(dismissMessages(Answer::No), Texts{refusal(named)});
            cancelFileDialog(); // it has come again
            dismissMessages(Answer::No);
            EXPECT_EQ(main.caption(), caption);
        }
        EXPECT_EQ(listFiles(elsewhere), Texts{named.name()});
        removeFile(named);
    }

    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) == saved);
    EXPECT_EQ(listFiles(installation.WorkDir), files);
}

/// The rows whose recent items come from a list that another program, or a hand, may have written.
class EveryProgramWithRecentList : public EveryProgram {};

TEST_P(EveryProgramWithRecentList, ARecentItemThatNamesWhatGbkLacksIsRefused) {
    // "项目😀" as a program that writes GB18030 lists it, which GBK reads with characters that it lacks.
    const std::string entry =
        toGbk((installation.WorkDir / "项目").text()) + "\x94\x39\xfc\x36" + toGbk(project.extension());
    const Path listed{fromGbk(entry)};
    ASSERT_FALSE(fitsGbk(listed.text()));
    writeBytes(listed, sample());
    program.writeRecentList(entry);
    start();
    const std::string caption = main.caption();
    const Texts files = listFiles(installation.WorkDir);

    main.choose(program.recentItem);
    const Texts said = dismissMessages(Answer::No);
    ASSERT_EQ(said.size(), 1U);
    EXPECT_TRUE(said[0] == refusal(listed) || said[0] == refusal(listed.upper()) ||
                said[0] == refusal(listed.lower()))
        << said[0];
    EXPECT_EQ(main.caption(), caption);
    EXPECT_EQ(listFiles(installation.WorkDir), files);
    open(project); // the program goes on as before
    EXPECT_EQ(save(), Texts{});
}

std::vector<Program> programsWithRecentLists() {
    std::vector<Program> rows = programsWithFiles();
    std::erase_if(rows, [](const Program& row) { return row.recentItem.empty(); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, EveryProgramWithRecentList, testing::ValuesIn(programsWithRecentLists()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
