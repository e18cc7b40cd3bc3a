#include "formats/binary.h"
#include "formats/print_file.h"
#include "formats/record_list.h"
#include "platform/failure.h"
#include "support/office.h"

#include <tuple>

namespace korvex {
namespace {

using namespace std::string_literals;
using Formats = OfficeTest;

TEST_F(Formats, ItemsEndAtCommasAndLineEnds) {
    putLines("items", {" 钢 板 , \"a,b\" ,", " 1   2.5 ", "", "rest, whole "});
    ItemReader in{Path{"items"}};
    EXPECT_EQ((Texts{in.text(), in.text(), in.text()}), (Texts{"钢 板", "a,b", ""}));
    EXPECT_EQ(in.integer(), 1);
    EXPECT_EQ(in.single(), 2.5);
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.line(), "rest, whole ");
    EXPECT_TRUE(in.atEnd());
    EXPECT_THROW(in.text(), Failure);
}

TEST(PrintLines, ZonesCountBytes) {
    PrintFile out;
    out.line(1, -.5F, textItem(" 碳素结构钢x "), 2)
        .lineWith(Spacing::Joined, std::array{1, 2}, QuoteText("abc  d"));
    EXPECT_EQ(out.lines(),
              (Texts{" 1            -.5           '碳素结构钢x$'               2 ", " 1  2 'abc$'"}));
}

struct Block {
    std::int16_t count = 0;
    FixedText<4> name;
    std::string note;
};

void walk(BinaryFields& io, Block& block) {
    io(block.count).skip(1)(block.name).text(block.note, 2);
}

TEST(BinaryBlocks, KeepTheBytesThatNobodySet) {
    const std::string stored = "\1\2?\0\0\0\0\0\0"s;
    auto block = decodeBlock<Block>(stored);
    EXPECT_EQ(block.count, 513);
    EXPECT_EQ(encodeBlock(block, stored), stored);

    block.name = "a钢板";
    block.note = "n";
    EXPECT_EQ(encodeBlock(block, stored), "\1\2?a\xB8\xD6 n ");
}

TEST(Records, AWholeNumberIsRoundedOrCutAsItsReaderAsks) {
    // text, rounded (a half to the even one), rounded down
    const std::tuple<const char*, int, int> cases[] = {{"7.5", 8, 7},    {"8.5", 8, 8},   {"2.5", 2, 2},
                                                       {"3.5", 4, 3},    {"abc", 0, 0},   {"", 0, 0},
                                                       {"-2.5", -2, -3}, {"2 .6mm", 3, 2}};
    for (const auto& [text, rounded, cut] : cases) {
        RecordFile file{1};
        file.set({11, 7}, text);
        EXPECT_EQ(file.rounded({11, 7}), rounded) << text;
        EXPECT_EQ(file.read(11).rounded(7), rounded) << text;
        EXPECT_EQ(file.integer({11, 7}), cut) << text;
    }
}

TEST(Records, AListCountIsRoundedWhereItsListSaysSoAndKeptWithinTheRoom) {
    constexpr RecordList rounding{{1, 1}, {2, 3}, {}, true}, cutting{{1, 1}, {2, 3}};
    // stored count, rounded, rounded down
    const std::tuple<const char*, int, int> cases[] = {
        {"1.5", 2, 1}, {"2.5", 2, 2}, {"3.5", 3, 3}, {"-1", 0, 0}};
    for (const auto& [text, rounded, cut] : cases) {
        RecordFile file{4};
        file.set({1, 1}, text);
        EXPECT_EQ(rounding.count(file), rounded) << text;
        EXPECT_EQ(cutting.count(file), cut) << text;
    }
}

struct Ring {
    float height = 0;
    int zone = 0;
    std::array<std::string, 2> names;
    bool operator==(const Ring&) const = default;
};
constexpr auto ringFields = fields(field<&Ring::height>(1), field<&Ring::zone>(2, Rounded{}),
                                   field<&Ring::names>(4), constant(6, "450"));
constexpr RecordList zones[] = {{{1, 1}, {2, 1}, {5, 1}}, {{1, 2}, {3, 1}}};

TEST_F(Formats, AListGoesOnInItsSecondBlockAndKeepsOtherFields) {
    RecordFile file{4};
    file.keepWorkingCopy(Path{"copy"});
    file.set({2, 3}, "kept");
    const std::vector<Ring> rings{{.5, 0, {"a", "b"}}, {2, 0}, {3, 1}};
    storeZones(file, zones, ringFields, rings, [](const Ring& ring) { return ring.zone; });

    EXPECT_EQ(
        (Texts{file.text({2, 1}), file.text({2, 3}), file.text({2, 5}), file.text({2, 6}), file.text({5, 1})}),
        (Texts{".5", "kept", "b", "450", "2"}));
    EXPECT_EQ(bytesOf("copy"), file.bytes());
    file.set({1, 2}, 99);
    EXPECT_EQ(loadZones(file, zones, ringFields), rings);
}

TEST_F(Formats, AListThatDoesNotFitStoresNothing) {
    RecordFile file{5};
    const std::vector<Ring> rings{{1, 0}, {2, 1}, {3, 1}};
    EXPECT_THROW(storeZones(file, zones, ringFields, rings, [](const Ring& ring) { return ring.zone; }),
                 Failure);
    EXPECT_EQ(file.bytes(), RecordFile{5}.bytes());
}

TEST(Records, WhatIsWrittenBackChangesAFieldOnlyInTheFormOfItsNumber) {
    RecordFile records{2};
    const Texts stored{"1200.0", "", "abc", "3.9", "12", "3.14159265", "text"};
    const Texts written{"1200", "0", "0", "4", "", "3.141593", "other"};
    // Digits that a single cannot hold are kept too.
    const Texts kept{"1200", "0", "abc", "3.9", "12", "3.14159265", "text"};
    ProjRec record;
    for (int field = 1; field <= std::ssize(stored); ++field) record.set(field, stored[field - 1]);
    records.write(1, record);
    writeBackAsRead(records, [&] {
        ProjRec rewritten = records.read(1);
        for (int field = 1; field <= std::ssize(written); ++field) rewritten.set(field, written[field - 1]);
        records.write({{1, rewritten}, {2, ProjRec{}.set(1, "5")}});
    });
    Texts after;
    for (int field = 1; field <= std::ssize(kept); ++field) after.push_back(records.read(1).text(field));
    EXPECT_EQ(after, kept);
    EXPECT_EQ(records.text({2, 1}), ""); // a record that was blank stays blank but for number forms
}

} // namespace
} // namespace korvex
