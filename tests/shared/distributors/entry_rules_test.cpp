#include "shared/distributors/pipe_form.h"
#include "shared/distributors/size_tables.h"

#include <gtest/gtest.h>

namespace korvex::distributors {
namespace {

using P = PipeEntry;
using enum PipeKind;

const PipeContext tower{.ShellDN = 1200, .ShellHeight = 9000};

/// The faults that an empty form meets, each mended in turn.
Texts faultsOfEmptyForm(PipeKind kind, const std::vector<Member>& mended) {
    Texts faults;
    PipeEntry entry;
    for (const Member member : mended) {
        faults.push_back(CheckEntry(formOf(kind), tower, entry).value_or(""));
        entry.*member = "1";
    }
    EXPECT_EQ(CheckEntry(formOf(kind), tower, entry), std::nullopt);
    return faults;
}

TEST(PipeRules, AskForTheMissingTextsInOrder) {
    EXPECT_EQ(faultsOfEmptyForm(BentSprayer, {&P::number, &P::standard, &P::pressure, &P::dn, &P::facing,
                                              &P::outsideDiameter, &P::distance, &P::height, &P::projection}),
              (Texts{"请您正确输入编号", "请您正确输入标准号", "请您正确输入公称压力", "请您正确输入公称直径",
                     "请您正确输入密封面形式", "请您正确输入接管外径", "请您正确输入内伸长度",
                     "请您正确输入安装高度", "请您输入的接管伸出长度"}));
    for (const PipeKind kind : {Tee4, ShowerHead, StraightSprayer})
        EXPECT_EQ(faultsOfEmptyForm(kind, {&P::number, &P::standard, &P::pressure, &P::dn, &P::facing,
                                           &P::outsideDiameter, &P::height, &P::projection})[6],
                  "请您正确输入安装高度");
}

TEST(PipeRules, CompareWithTheShellAndThePad) {
    const struct {
        PipeKind kind;
        Member member;
        const char *text, *fault;
    } cases[] = {
        {NotchedSprayer, &P::distance, "1200", ""},
        {StraightDistributor, &P::distance, "1200.5", "您所输入的内伸长度超出了筒体直径"},
        {Tee5, &P::distance, "5000", ""},
        {Tee5, &P::height, "9000", ""},
        {Tee5, &P::height, "9001", "您所输入的安装高度超出了筒体高度"},
        {ShowerHead, &P::pad, "0", ""},
        {ShowerHead, &P::pad, "320", "请检查补强圈数据"},
        {StraightSprayer, &P::pad, "320", ""},
        {StraightSprayer, &P::holeCount, "5000", ""},
        {BottomPipe, &P::pad, "0", "请检查补强圈数据"},
        {BottomPipe, &P::padThickness, "8", "请检查补强圈数据"},
        {BottomPipe, &P::distance, "1201", "您所输入的弯管长度超出了筒体直径"},
        {BottomPipe, &P::bendRadius, " ", "请您正确输入弯曲半径"},
    };
    for (const auto& [kind, member, text, fault] : cases) {
        PipeEntry entry = entryOf(kind, Texts(21, "1"));
        entry.pad = entry.padThickness = "";
        entry.*member = text;
        EXPECT_EQ(CheckEntry(formOf(kind), tower, entry).value_or(""), fault) << text;
    }
}

TEST(PipeEntries, KeepTheOrderOfTheirDataFiles) {
    const struct {
        PipeKind kind;
        std::size_t members;
        int outsideDiameter, projection, standard;
    } cases[] = {
        {BentSprayer, 18, 4, 9, 11}, {NotchedSprayer, 17, 4, 9, 10}, {StraightDistributor, 18, 4, 10, 11},
        {Tee6, 18, 5, 10, 11},       {ShowerHead, 21, 4, 8, 14},     {StraightSprayer, 19, 4, 8, 12},
        {BottomPipe, 18, 4, 0, 11}};
    for (const auto& row : cases) {
        const Texts texts = textsOf(row.kind, {.outsideDiameter = "d", .projection = "p", .standard = "s"});
        EXPECT_EQ(texts.size(), row.members);
        EXPECT_EQ(indexOf(texts, "d") + 1, row.outsideDiameter);
        EXPECT_EQ(indexOf(texts, "p") + 1, row.projection);
        EXPECT_EQ(indexOf(texts, "s") + 1, row.standard);
    }
}

TEST(PipeSizes, ProposeAWallAndKnowTheShellsOfTheTees) {
    const std::pair<double, const char*> walls[] = {{20, "3"},   {25, "3.5"}, {125, "4"},   {150, "4.5"},
                                                    {175, "12"}, {300, "8"},  {1400, "11"}, {0, "12"}};
    for (const auto& [dn, wall] : walls) EXPECT_EQ(proposedWall(dn), wall) << dn;
    EXPECT_EQ(teeDns(3400), (DnSeries{150, 200, 250, 300}));
    EXPECT_EQ(teeDns(2100), DnSeries{});
}

} // namespace
} // namespace korvex::distributors
