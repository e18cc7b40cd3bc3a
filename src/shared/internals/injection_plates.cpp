#include "shared/internals/injection_plates.h"

#include "shared/internals/list_editor.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

using Rec = InjectPlateRec;

constexpr DiameterRange diameters{400, 4000};
constexpr const char* subject = "气体喷射填料支承板";

class InjectionPlateEditor final : public ListEditor<Rec> {
public:
    InjectionPlateEditor(const Installation& installation, const Context& context,
                         const std::vector<Rec>& plates)
        : ListEditor({.name = "CLbj24",
                      .caption = "气体喷射填料支承板 (波纹板)",
                      .numberLabel = "Lbj24Xh",
                      .listCaption = "已选波纹板",
                      .listHeading = "序号 H",
                      .faultSubject = subject,
                      .refusal = diameters.refusal(context.ShellDN, subject)},
                     context) {
        arrange(Column{Group{"", Fields{{"安装高度 H  (mm)", height},
                                        {"填料高度 (mm)", packingHeight},
                                        {"筋板数量", ribs},
                                        {"填料堆积重度(g/cm³)", packingDensity},
                                        {"液体重度 (g/cm³)", liquidDensity},
                                        {"卡子规格", clamp}}},
                       Group{"材料", Fields{{"波纹板材料", plateMaterial},
                                            {"支承圈材料", ringMaterial},
                                            {"工字钢材料", beamMaterial}}}});

        if (diameters.has(context.ShellDN)) picture.load(installation.picture("CLbj24.Bmp"));
        clamp.setItems(filledLines(installation, "Tq\\CLbj24.Dat"));
        clampsOffered = clamp.count();
        const Texts materials = filledLines(installation, plateMaterials);
        for (ComboBox* box : {&plateMaterial, &ringMaterial, &beamMaterial}) box->setItems(materials);

        bind({{&Rec::height, height},
              {&Rec::packingHeight, packingHeight},
              {&Rec::ribs, ribs},
              {&Rec::packingDensity, packingDensity},
              {&Rec::liquidDensity, liquidDensity},
              {&Rec::clampSize, clamp},
              {&Rec::plateMaterial, plateMaterial, Counts::IfNotBlank},
              {&Rec::ringMaterial, ringMaterial, Counts::IfNotBlank},
              {&Rec::beamMaterial, beamMaterial, Counts::IfNotBlank}});
        open(plates, {height});
    }

private:
    /// The clamp's line by its position, or else by its stored text, never that of the entry shown before.
    void show(const Rec& plate) override {
        ListEditor::show(plate);
        if (const int position = roundedValue(plate.clampPosition); position > 0 && position <= clampsOffered)
            clamp.select(position - 1);
    }

    /// A clamp that the table does not offer keeps its stored position.
    void derive(Rec& plate) const override {
        if (clamp.index() >= 0 && clamp.index() < clampsOffered)
            plate.clampPosition = numberText(clamp.index() + 1);
    }

    FaultList check(const Rec& plate) const override { return checkInjectionPlate(plate, context); }
    std::string line(int number, const Rec& plate) const override {
        return fmt::format("  {}   {}", number, trim(plate.height));
    }

    TextBox height{this, "H"}, packingHeight{this, "Tlgd"}, ribs{this, "Jbsl"};
    TextBox packingDensity{this, "Tlzd"}, liquidDensity{this, "Ytzd"};
    PickList clamp{this, "Kzgg"};
    int clampsOffered = 0;
    ComboBox plateMaterial{this, "BwbMat"}, ringMaterial{this, "ZcqMat"}, beamMaterial{this, "GzgMat"};
};

} // namespace

FaultList checkInjectionPlate(const InjectPlateRec& plate, const Context& context) {
    FaultList faults;
    faults.needHeight(plate.height, context.ShellHeight);
    faults.needPositive(plate.packingHeight, ". 填料高度");
    faults.needPositive(plate.ribs, ". 筋板数量");
    faults.needPositive(plate.packingDensity, ". 填料堆积重度");
    faults.needPositive(plate.liquidDensity, ". 液体重度");
    faults.needText(plate.clampSize, ". 卡子规格");
    return faults;
}

Edited<InjectPlateRec> editInjectionPlates(const Installation& installation, const Context& context,
                                           const std::vector<InjectPlateRec>& plates) {
    return runEditor<InjectionPlateEditor>(installation, context, plates);
}

} // namespace korvex::internals
