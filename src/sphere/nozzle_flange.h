#pragma once

#include "forms/forms.h"
#include "shared/catalogue/flange_standard.h"
#include "sphere/nozzle_slots.h"

namespace korvex::sphere {

/// Selects the equal item; a text that the list lacks shows as if it had been typed.
void showInList(ComboBox& list, const std::string& text);

/// The flange of a nozzle. Its standard fills the facings, the facing the pressures, the pressure the DNs.
class NozzleFlange {
public:
    NozzleFlange(Window* window, const Installation& installation);

    Item frame();
    ControlRefs inputs() { return {standard, pressure, dn, facing, arrangement, material}; }

    /// Lists the standards of this series, and selects none.
    void FillStdCombo(PipeSeries series);
    /// Of the pipe that fits the DN shown.
    float outsideDiameter() const { return loaded_.outsideDiameter(dn.text(), series_); }

    /// An entry without a facing gets the code 1.
    void show(const NozzleEntry& entry);
    void gather(NozzleEntry& entry) const;

    /// Its events are the owner's.
    ComboBox dn;
    PickList arrangement;

private:
    void SelectStandard();
    void FillClassCombo();
    void FillDnCombo();

    const Installation& installation_;
    PipeSeries series_ = PipeSeries::Metric;
    std::vector<catalogue::StandardEntry> StdIndex;
    catalogue::FlangeStandard loaded_;
    /// From then on, typing a facing leaves the pressures alone.
    bool FacingPicked = false;
    ComboBox standard, pressure, facing, material;
};

} // namespace korvex::sphere
