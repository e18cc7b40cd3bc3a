#include "shared/documents/blank_part_list_dialog.h"

namespace korvex::documents {
namespace {

class RegionPartsEditor final : public BlankPartListDialog<RegionPart> {
public:
    RegionPartsEditor(const Installation& installation, const std::vector<RegionPart>& parts,
                      const RegionPartOptions& options)
        : BlankPartListDialog(installation, "空件号", {"ComName", "Weight", "Number", "Material"},
                              "OrderNumber") {
        arrange("第       个空件号数据",
                Fields{{named("Label3", "零件名"), boxes.name},
                       {named("Label2", "该空件号图面布置部位"), region},
                       {named("Label4", "定位尺寸 c"), distance},
                       {named("Label5", "缺口宽度 d"), notchWidth},
                       {named("Label6", "单重 (kg)"), boxes.weight},
                       {named("Label7", "数量"), boxes.quantity},
                       {named("Label8", "材料"), boxes.material},
                       {named("Label9", "图号"), boxes.drawingNumber},
                       {named("Label10", "备注"), boxes.remark}},
                figure, {});

        const auto regions = drawingRegions(options.kind);
        for (const DrawingRegion& choice : regions) region.add(choice.name);
        region.onClick = [this, &installation, regions] {
            if (region.index() >= 0) figure.load(installation.picture(regions.at(region.index()).picture));
        };
        open(parts, options.limit, false);
    }

private:
    void showPlace(const RegionPart& entry) override {
        // A code that no region has selects none, and stays until the designer chooses one.
        region.select(entry.region >= 1 && entry.region <= region.count() ? entry.region - 1 : -1);
        distance.setText(positiveText(entry.distance));
        notchWidth.setText(positiveText(entry.notchWidth));
    }

    void gatherPlace(RegionPart& entry) const override {
        if (region.index() >= 0) entry.region = region.index() + 1;
        entry.distance = positiveValue(distance, entry.distance);
        entry.notchWidth = positiveValue(notchWidth, entry.notchWidth);
    }

    PickList region{this, "layout"};
    TextBox distance{this, "distc"}, notchWidth{this, "width1"};
};

} // namespace

std::optional<std::vector<RegionPart>> editRegionParts(const Installation& installation,
                                                       const std::vector<RegionPart>& parts,
                                                       const RegionPartOptions& options) {
    return runEditor<RegionPartsEditor>(installation, parts, options);
}

} // namespace korvex::documents
