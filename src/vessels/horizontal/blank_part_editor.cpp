#include "vessels/horizontal/blank_part_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/record_bar/record_bar.h"
#include "vessels/editing/showing.h"
#include "vessels/horizontal/bound_boxes.h"
#include "vessels/horizontal/help.h"

namespace korvex::dovi {
namespace {

struct Region {
    std::string name, picture;
    bool onHead = false;
};

const Region regions[] = {
    {"左封头上半部分", "void23.bmp", true}, {"左封头下半部分", "void24.bmp", true},
    {"筒体上半部分", "void21.bmp"},         {"筒体下半部分", "void22.bmp"},
    {"右封头上半部分", "void25.bmp", true}, {"右封头下半部分", "void26.bmp", true},
};

const std::string distanceLabel = "定位尺寸 c ";
constexpr int mostParts = 10;

class BlankPartEditor : public Dialog {
public:
    BlankPartEditor(const Installation& installation, const std::vector<BlankPart>& parts,
                    const BlankPartOptions& options)
        : Dialog("FrmKJH", parts.empty() ? "输入空件号数据" : "修改空件号数据"),
          bar(*this, prompt, installation,
              {.texts = record_bar::blankPartTexts,
               .frameName = "Frame1",
               .deleted = record_bar::brightRed,
               .mostRecords = mostParts,
               .newRecordsStartEmpty = true},
              parts) {
        arrange();
        prompt.showOnPointer({{placeFrame, ""}, {partFrame, ""}});
        help.onClick = [&installation] { showVesselHelp(installation); };

        for (const Region& offered : regions) region.add(offered.name);
        region.onClick = [this, &installation] {
            picture.load(installation.file("Tube") / chosenRegion().picture);
        };
        material.addAll(vessels::tableItems(installation, "com\\MATNAME1.TXT"));

        bar.colourWithRecord(boxes.with({region}));
        bar.onShow = [this](const BlankPart& part) { showPart(part); };
        bar.onStore = [this](BlankPart& part) {
            boxes.store(part);
            part.region = numberText(region.index());
            lastStored = bar.position();
        };
        bar.check = [this, radius = options.shellDn / 2] { return check(radius); };
        bar.checkAll = [this, checkRoom = options.checkRoom] { return checkRoom(bar.kept()), true; };
        bar.start();
    }

    std::vector<BlankPart> entered() const { return bar.kept(); }

private:
    Region chosenRegion() const { return entryAt(regions, region.index()); }

    void arrange() {
        const Fields place{{"空件号部位 ", region}, {distanceLabel, distance}, {"缺口宽度 d ", notchWidth}};
        const Row part{Fields{{"名称 ", name}, {"单重(kg) ", unitWeight}, {"材料 ", material}},
                       Fields{{"图号 ", drawingNumber}, {"数量 ", quantity}, {"备注 ", remark}}};
        layout(Column{bar.item(), placeFrame.holding(Row{Column{place, stretch()}, picture}),
                      partFrame.holding(part), prompt, Buttons{help}});
        region.setFocus();
    }

    void showPart(const BlankPart& part) {
        boxes.show(part);
        const int stored = roundedValue(part.region);
        region.select(stored >= 0 && stored < region.count() ? stored : 0);
        if (bar.position() == lastStored) zeroMissingNotch();
    }

    /// For a record that stays on screen after a button of the bar.
    void zeroMissingNotch() {
        if (roundedValue(notchWidth.text()) < 1) notchWidth.setText("0");
    }

    bool check(float radius) {
        // The place's sizes are numbers: one that a single cannot hold fails with its message before the
        // check reads it, and nothing is stored.
        for (const TextBox* size : {&distance, &notchWidth}) toSingle(size->trimmed());
        if (!chosenRegion().onHead || static_cast<float>(roundedValue(distance.text())) <= radius) return true;
        zeroMissingNotch();
        tell(distanceLabel + "\n数据错误! 输入的尺寸>筒体的半径");
        return false;
    }

    int lastStored = -1;

    Frame placeFrame{this, "Frame2", "空件号参数"}, partFrame{this, "Frame3", "当前空件号的零件参数"};
    PickList region{this, "Cmb1", 18};
    TextBox distance{this, "LJ1(0)"}, notchWidth{this, "LJ1(1)"}, name{this, "LJ1(2)", 22},
        drawingNumber{this, "LJ1(3)", 22}, unitWeight{this, "LJ1(4)"}, quantity{this, "LJ1(5)"},
        remark{this, "LJ1(7)"};
    ComboBox material{this, "Cmb2"};
    PictureBox picture{this, "Fpicture", 340, 170};
    HintPanel prompt{this, "Prompt", 1};
    Button help{this, "HELP2", "帮助"};
    const BoundBoxes<BlankPart> boxes{{distance, &BlankPart::distance},
                                      {notchWidth, &BlankPart::notchWidth},
                                      {name, &BlankPart::name},
                                      {drawingNumber, &BlankPart::drawingNumber},
                                      {unitWeight, &BlankPart::unitWeight},
                                      {quantity, &BlankPart::quantity},
                                      {material, &BlankPart::material},
                                      {remark, &BlankPart::remark}};
    record_bar::RecordBar<BlankPart> bar;
};

} // namespace

std::optional<std::vector<BlankPart>> editBlankParts(const Installation& installation,
                                                     const std::vector<BlankPart>& parts,
                                                     const BlankPartOptions& options) {
    return runEditor<BlankPartEditor>(installation, parts, options);
}

} // namespace korvex::dovi
