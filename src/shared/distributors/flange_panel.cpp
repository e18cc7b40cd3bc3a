#include "shared/distributors/flange_panel.h"

#include "formats/numbers.h"
#include "shared/distributors/size_tables.h"

#include <utility>

namespace korvex::distributors {

FlangePanel::FlangePanel(Window* window, catalogue::Catalogue& catalogue, const PipeForm& form, int ShellDN)
    : catalogue_(catalogue), form_(form), ShellDN_(ShellDN), standard(window, "Cmb1"), pressure(window, "Cmb2"),
      dn(window, "Cmb3"), facing(window, "Cmb4"), material(window, "Cmb5") {
    Creat_FaLanCmd(catalogue, standard, material);
    listFacings();
    Creat_YaLiCmd(catalogue, pressure, facing);
    if (form.dnList == DnList::WholeStandard) listDns();

    standard.onChange = standard.onClick = unlessQuiet([this] { listFacings(); });
    facing.onChange = facing.onClick = unlessQuiet([this] { Creat_YaLiCmd(catalogue_, pressure, facing); });
    pressure.onChange = pressure.onClick = unlessQuiet([this] { listDns(); });
    dn.onClick = unlessQuiet([this] { onDnChosen(); });
    if (form.typedDnProposes) dn.onChange = dn.onClick;
}

Item FlangePanel::item() {
    return Group{"法兰",
                 Fields{{"标准号", standard},
                        {"公称压力", pressure},
                        {"公称直径", dn},
                        {"密封面形式", facing},
                        {"法兰材料", material}},
                 "Frame1"};
}

void FlangePanel::clear() {
    quietly([this] {
        for (ComboBox* box : {&standard, &pressure, &dn, &facing, &material}) box->setText("");
        listFacings();
        Creat_YaLiCmd(catalogue_, pressure, facing);
    });
}

void FlangePanel::show(const PipeEntry& entry) {
    // Each text is set after its list has been refilled, so it stays even if the list does not offer it.
    quietly([&] {
        standard.setText(trim(entry.standard));
        listFacings();
        const bool assumed = form_.assumesFacing && roundedValue(entry.facing) == 0;
        FaceCodeToCombo(assumed ? "1" : entry.facing, facing);
        Creat_YaLiCmd(catalogue_, pressure, facing);
        pressure.setText(trim(entry.pressure));
        listDns();
        dn.setText(trim(entry.dn));
        material.setText(trim(entry.flangeMaterial));
    });
}

void FlangePanel::readTyped(PipeEntry& entry) const {
    entry.standard = standard.trimmed();
    entry.pressure = pressure.trimmed();
    entry.dn = dn.trimmed();
    entry.facing = facing.trimmed();
    entry.flangeMaterial = material.trimmed();
}

void FlangePanel::encode(PipeEntry& entry) const {
    entry.facing = ComboToFaceCode(facing);
}

void FlangePanel::listFacings() {
    // By its text, because a standard that was stored or typed has no position in the list.
    catalogue_.loadStandard(standard.find(standard.trimmed()));
    facing.setItems(catalogue_.standard().facings());
}

void FlangePanel::listDns() {
    const Installation& installation = catalogue_.installation();
    const auto listSeries = [&](const DnSeries& series) {
        quietly([&] { FillDgCmb(installation, standard.trimmed(), pressure.trimmed(), dn, series); });
    };
    switch (form_.dnList) {
    case DnList::Common: return listSeries(commonDns);
    case DnList::NotchedPipe: return listSeries(notchedPipeDns);
    case DnList::Tee: return listSeries(teeDns(ShellDN_));
    case DnList::StraightSprayer:
        return quietly([&] {
            Creat_DGCmd(catalogue_, pressure, dn, facing);
            fillStraightSprayerDns(installation, dn);
        });
    case DnList::WholeStandard:
        // Not quietly: here the pipe's size depends on the standard, so a DN that stays is chosen anew.
        return Creat_DGCmd(catalogue_, pressure, dn, facing);
    }
}

void FlangePanel::quietly(const Handler& change) {
    const bool before = std::exchange(quiet_, true);
    change();
    quiet_ = before;
}

Handler FlangePanel::unlessQuiet(Handler reaction) {
    return [this, reaction = std::move(reaction)] {
        if (!quiet_) reaction();
    };
}

} // namespace korvex::distributors
