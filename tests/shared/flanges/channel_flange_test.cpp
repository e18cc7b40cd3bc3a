#include "shared/flanges/channel_flange_editor.h"

#include "support/driver.h"

namespace korvex::flanges {
namespace {

struct ChannelFlangeEditor : WindowTest {
    std::optional<ChannelFlange> stored;

    auto edit(const ChannelFlange& flange, int dn) {
        return start([=, this] {
            const auto store = [this](const ChannelFlange& entered) { stored = entered; };
            openChannelFlange(installation, flange, {[dn] { return dn; }}, store)->showAndWait();
        });
    }
};

TEST_F(ChannelFlangeEditor, OffersPipeFlangesForASmallChannel) {
    putLines("C:\\Korvex\\Com\\vflang1.txt", {"HG20595-971.0     10  600", "HG20595-976.3     10  300",
                                              "HG20593-971.0     10  600", "HG20595-974.0     10  600"});
    const auto editing = edit({.FlangeStandard = "JB/T4701-2000", .joint = {.RingMat = "铝"}}, 399);
    const Shown dialog = window("Flange_Form");
    EXPECT_EQ(dialog.items("Combo1"), (Texts{"HG20593-97", "HG20594-97", "HG20595-97"}));
    EXPECT_EQ(dialog.text("Combo1"), "JB/T4701-2000");

    dialog.pick("Combo1", "HG20595-97");
    EXPECT_EQ(dialog.items("Combo2"), Texts{"1.0"});
    EXPECT_FALSE(dialog.visible("Combo8"));
    dialog.pick("Combo2", 0).pick("Combo4", "榫面带颈对焊").pick("Combo13", "HG20606-97");
    EXPECT_EQ(dialog.picture("VFPicture"), "hgj52.bmp");
    EXPECT_EQ(dialog.items("Combo13"), (Texts{"HG20606-97", "HG20607-97", "HG20608-97"}));
    dialog.click("CmOk");
    EXPECT_EQ(stored, (ChannelFlange{"HG20595-97", 1, 7, {.GasketStd = "HG20606-97", .GasketMat = "橡胶板"}}));
}

TEST_F(ChannelFlangeEditor, ShowsStoredDataAgainUnchanged) {
    const FlangeJoint joint{"20R", "铝", "HG20613-97", "35", "HG20613-97", "25", "JB/T4705-2000", "铜", 2.5};
    const FlangeJoint oldJoint{"A3", "", "GB901", "A3", "GB41", "A3", "JB4704", "石棉", 3};
    // The last two are standards, and a pressure, that the diameter does not offer.
    for (const auto& [flange, dn] : {std::pair{ChannelFlange{"JB/T4702-2000", 2.5, 14, joint}, 400},
                                     {ChannelFlange{"HG20594-97", 1.6F, 3, joint}, 400},
                                     {ChannelFlange{"HG20593-97", 1.6F, 1, joint}, 550},
                                     {ChannelFlange{"JB/T4703-2000", 0.25F, 7, joint}, 300},
                                     {ChannelFlange{"JB/T4701-2000", 0.6F, 4, oldJoint}, 800}}) {
        SCOPED_TRACE(dn);
        const auto editing = edit(flange, dn);
        window("Flange_Form").click("CmOk");
        EXPECT_EQ(stored, flange);
    }
}

TEST_F(ChannelFlangeEditor, TakesATypedFacingAsNoneOnlyOnAnEquipmentFlange) {
    for (const auto& [standard, code] : {std::pair{"JB/T4702-2000", 0}, {"HG20594-97", 3}}) {
        const auto editing = edit({standard, 0, 3}, 400);
        window("Flange_Form").type("Combo4", "别的").click("CmOk");
        EXPECT_EQ(stored->FacingCode, code);
    }
}

} // namespace
} // namespace korvex::flanges
