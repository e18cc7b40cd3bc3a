#include "shared/suite/pub_data.h"

#include "platform/failure.h"
#include "support/failing_calls.h"
#include "support/office.h"

namespace korvex {
namespace {

using namespace std::string_literals;
using PubData = OfficeTest;

TEST_F(PubData, ARecordWhoseDiskFillsAsItIsWrittenLeavesAnotherProgramsWholeAndOneThatIsWrittenKeepsTheRest) {
    // A tower's DN 2600, and what the file holds beyond its record.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0') + "the rest";
    putBytes("CLbjxx.Pub", tower);
    withDiskFillingAt(installation.WorkDir / "CLbjxx.Pub", 75, [&] {
        EXPECT_THROW(writePubData(installation.WorkDir, {.PubKind = 1, .PubDN = 1600}), Failure);
    });
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == tower);

    writePubData(installation.WorkDir, {.PubKind = 1, .PubDN = 1600});
    EXPECT_EQ(readPubData(installation.WorkDir), (PubDataRecord{.PubKind = 1, .PubDN = 1600}));
    EXPECT_TRUE(bytesOf("CLbjxx.Pub").ends_with("the rest"));
}

} // namespace
} // namespace korvex
