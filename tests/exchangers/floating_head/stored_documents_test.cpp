#include "program_fixture.h"
#include "support/walk.h"

namespace korvex::floating_head {
namespace {

using StoredDocuments = FloatixTest;

TEST_F(StoredDocuments, TheTitleBlockAndTheRequirementsKeepWhatIsStoredUnlessTheyAreEdited) {
    FtHrqRecord data = sampleProject();
    data.titleBlock.sizeCode = 3;
    data.titleBlock.equipName = "浮头式换热器";
    data.techData.paint = "红丹";
    data.techData.rodMaterials = {"", "20R", "", "16MnR"};
    data.techData.rodRows = 1;
    launchWith(data);
    // Each with its Cancel, then the close box, then OK.
    for (const char* leaving : {"Command2", "", "Command1"}) {
        SCOPED_TRACE(leaving);
        for (const char* item : {"Title", "tech"}) {
            frame.choose(item);
            const Shown dialog = window(modalWindowName());
            if (*leaving)
                dialog.click(leaving);
            else
                dialog.closeBox();
        }
        frame.choose("SaveFile");
        const FtHrqRecord stored = readProject(project);
        EXPECT_EQ(stored.titleBlock.sizeCode, 3);
        EXPECT_EQ(stored.titleBlock.equipName.text(), "浮头式换热器");
        EXPECT_EQ(stored.techData.paint.text(), "红丹");
        EXPECT_EQ(stored.techData.rodMaterials[3].text(), "16MnR");
    }
}

} // namespace
} // namespace korvex::floating_head
