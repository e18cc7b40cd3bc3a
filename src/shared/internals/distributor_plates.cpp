#include "shared/internals/distributor_plates.h"

#include "shared/internals/list_editor.h"

namespace korvex::internals {
namespace {

using Rec = DistPlateRec;

constexpr DiameterRange diameters{1400, 4600};
constexpr float leastRiserGap = 50;

class DistributorPlateEditor final : public ListEditor<Rec> {
public:
    DistributorPlateEditor(const Installation& installation, const Context& context,
                           const std::vector<Rec>& plates)
        : ListEditor({.name = "CYtFpp",
                      .caption = "液体分配盘",
                      .numberLabel = "YtfppXh",
                      .listCaption = "已选液体分配盘",
                      .listHeading = "序号 DH   H",
                      .refusal = diameters.refusal(context.ShellDN, "液体分配盘")},
                     context) {
        arrange(Column{
            Group{"安装尺寸 (单位：mm)", Fields{{"安装高度 H ", height}}},
            Group{"升气管数据 (单位：mm)", Fields{{"升气管外径 DH", riserDiameter},
                                                  {"升气管壁厚 S", riserWall},
                                                  {"升气管间距 A", riserPitch}}},
            Group{"小孔数据 (单位：mm)", Fields{{"小孔直径", holeDiameter}, {"小孔排列间距", holePitch}}},
            Group{"材料", Fields{{"分配盘材料", plateMaterial}, {"升气管材料", riserMaterial}}}});

        if (diameters.has(context.ShellDN)) picture.load(installation.picture("CLbj22.Bmp"));
        plateMaterial.setItems(filledLines(installation, plateMaterials));
        riserMaterial.setItems(filledLines(installation, pipeMaterials));

        bind({{&Rec::height, height},
              {&Rec::riserDiameter, riserDiameter},
              {&Rec::riserWall, riserWall},
              {&Rec::riserPitch, riserPitch},
              {&Rec::holeDiameter, holeDiameter},
              {&Rec::holePitch, holePitch},
              {&Rec::plateMaterial, plateMaterial, Counts::IfNotBlank},
              {&Rec::riserMaterial, riserMaterial, Counts::IfNotBlank}});
        open(plates, {height});
    }

private:
    FaultList check(const Rec& plate) const override { return checkDistributorPlate(plate, context); }
    std::string line(int number, const Rec& plate) const override {
        return fit(BasicNumberText(number), 5) + fit(plate.riserDiameter, 5) + trim(plate.height);
    }

    TextBox height{this, "H"}, riserDiameter{this, "Dh"}, riserWall{this, "S"}, riserPitch{this, "A"};
    TextBox holeDiameter{this, "Phi"}, holePitch{this, "Dist"};
    ComboBox plateMaterial{this, "FppMat"}, riserMaterial{this, "PipeMat"};
};

} // namespace

FaultList checkDistributorPlate(const DistPlateRec& plate, const Context& context) {
    const float diameter = ParseNumberText(plate.riserDiameter), pitch = ParseNumberText(plate.riserPitch);
    FaultList faults;
    faults.needHeight(plate.height, context.ShellHeight);
    faults.addIf(diameter > 0 && pitch > 0 && diameter + leastRiserGap > pitch, ". 升气管间距 (太小)");
    faults.needPositive(plate.riserDiameter, ". 升气管外径");
    faults.needPositive(plate.riserWall, ". 升气管壁厚");
    faults.needPositive(plate.riserPitch, ". 升气管间距");
    faults.needPositive(plate.holeDiameter, ". 小孔外径");
    faults.needPositive(plate.holePitch, ". 小孔间距");
    return faults;
}

Edited<DistPlateRec> editDistributorPlates(const Installation& installation, const Context& context,
                                           const std::vector<DistPlateRec>& plates) {
    return runEditor<DistributorPlateEditor>(installation, context, plates);
}

} // namespace korvex::internals
