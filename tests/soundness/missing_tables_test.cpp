#include "soundness/program_test.h"
#include "support/walk.h"

#include <fmt/core.h>

#include <map>

namespace korvex::soundness {
namespace {

class EveryProgramWithRequirements : public EveryProgram {};

TEST_P(EveryProgramWithRequirements, ItsListsMissingGiveOneMessageAndTheDialogOpens) {
    const std::map<std::string, int> listsOf{{"Trayla", 24}, {"Plainlev", 21}};
    constexpr std::size_t mostNamed = 10;
    sample();
    for (int list = 1; list <= 34; ++list) remove(fmt::format("C:\\Korvex\\Com\\vbmtwo{}", list));
    launch();
    main.choose(program.requirementsItem);

    const Message said = answer();
    EXPECT_TRUE(said.fits);
    const Texts lines = split(said.text, '\n');
    ASSERT_EQ(lines.size(), mostNamed + 2) << said.text;
    EXPECT_EQ(lines.front(), "找不到下列数据文件：");
    for (std::size_t named = 1; named <= mostNamed; ++named)
        EXPECT_TRUE(lines[named].starts_with("C:\\Korvex\\Com\\vbmtwo")) << lines[named];
    if (const auto known = listsOf.find(program.name); known != listsOf.end())
        EXPECT_EQ(lines.back(), fmt::format("等 {} 个文件。", known->second));
    else
        EXPECT_TRUE(lines.back().starts_with("等 ")) << lines.back();

    EXPECT_FALSE(hasMessage());
    EXPECT_NE(windowBefore(main), "");
}

std::vector<Program> programsWithRequirements() {
    std::vector<Program> rows = programs();
    std::erase_if(rows, [](const Program& row) { return row.requirementsItem.empty(); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, EveryProgramWithRequirements, testing::ValuesIn(programsWithRequirements()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
