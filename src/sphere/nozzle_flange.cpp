#include "sphere/nozzle_flange.h"

#include "shared/catalogue/catalogue_lists.h"
#include "shared/suite/stored_choice.h"

namespace korvex::sphere {

void showInList(ComboBox& list, const std::string& text) {
    if (!list.selectText(text)) list.setText(text);
}

NozzleFlange::NozzleFlange(Window* window, const Installation& installation)
    : dn(window, "Cmb3"), arrangement(window, "Cmb5", Texts{"单个法兰", "配对法兰", "配法兰盖"}),
      installation_(installation), standard(window, "Cmb1", 16), pressure(window, "Cmb2"),
      facing(window, "Cmb4"), material(window, "Cmb6", installation.lines("com\\matname7.txt")) {
    standard.onClick = [this] {
        SelectStandard();
        facing.select(0);
        pressure.select(0);
    };
    facing.onClick = [this] {
        FacingPicked = true;
        FillClassCombo();
    };
    facing.onChange = [this] {
        if (!FacingPicked) FillClassCombo();
    };
    pressure.onClick = [this] {
        FillDnCombo();
        dn.select(0);
    };
    arrangement.onClick = [this] { material.select(0); };
}

Item NozzleFlange::frame() {
    return Group{"法兰",
                 Fields{{"标准号", standard},
                        {"密封面形式", facing},
                        {"公称压力", pressure},
                        {"公称直径 mm", dn},
                        {"配置方式", arrangement},
                        {"材料", material}},
                 "Frame1"};
}

void NozzleFlange::FillStdCombo(PipeSeries series) {
    series_ = series;
    StdIndex = catalogue::LoadStdIndex(installation_, series);
    standard.clear();
    for (const catalogue::StandardEntry& entry : StdIndex) standard.add(entry.name);
}

void NozzleFlange::SelectStandard() {
    if (standard.index() < 0) return;
    loaded_ = catalogue::loadFlangeStandard(installation_, StdIndex.at(standard.index()));
    facing.setItems(loaded_.facings());
}

void NozzleFlange::FillClassCombo() {
    pressure.setItems(loaded_.pressures(facing.item(std::max(facing.index(), 0))));
    dn.clear();
}

void NozzleFlange::FillDnCombo() {
    dn.setItems(loaded_.diameters(facing.text().empty() ? facing.item(0) : facing.text(), pressure.text()));
}

void NozzleFlange::show(const NozzleEntry& entry) {
    showInList(standard, entry.text(nozzle::standard));
    // A nozzle without a facing shows the first, which it takes only when it is stored again.
    if (facing.count() > 0 && entry.single(nozzle::facing) < 1) {
        facing.select(0);
    } else {
        showInList(facing, entryAt(FaceNames, entry.integer(nozzle::facing) - 1));
    }
    FacingPicked = false;

    const std::string storedPressure = entry.text(nozzle::pressure);
    if (!selectNumber(pressure, storedPressure)) pressure.setText(storedPressure);
    showInList(dn, entry.text(nozzle::dn));
    arrangement.select(entry.integer(nozzle::arrangement) - 1);
    showInList(material, entry.text(nozzle::flangeMaterial));
}

void NozzleFlange::gather(NozzleEntry& entry) const {
    entry.set(nozzle::standard, standard.trimmed())
        .set(nozzle::pressure, pressure.trimmed())
        .set(nozzle::dn, dn.trimmed())
        .set(nozzle::facing, GetFaceIndex(facing.text()))
        .set(nozzle::arrangement, arrangement.index() + 1)
        .set(nozzle::flangeMaterial, material.trimmed());
}

} // namespace korvex::sphere
