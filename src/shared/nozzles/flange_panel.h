#pragma once

#include "forms/lists.h"
#include "shared/nozzles/nozzle_form.h"
#include "shared/record_bar/record_bar.h"

namespace korvex::nozzles {

/// A nozzle's flange, pipe and pad. A choice of standard, facing, pressure or DN refills the lists after it,
/// and at last proposes the pipe's sizes and the pad's diameter.
class FlangePanel {
public:
    /// Opens on the first entry of every list. `page` and `table` must outlive the panel.
    FlangePanel(Window* window, HintPanel& prompt, const Installation& installation, PipeSeries series,
                const FlangePage& page, const record_bar::RecordBar<NozzleRow>& table);

    Item item();
    ControlRefs fields();

    /// Proposes nothing but a standard pad's diameter, which no row holds.
    void show(const NozzleRow& nozzle);
    void store(NozzleRow& nozzle) const;

    Fault checkPipeSizes() const;
    Fault checkPad() const;

private:
    void fillLists();
    void standardChosen();
    void facingChosen();
    void pressureChosen();
    void chooseFirstIfDue(List& list) const;
    void proposePipe();
    void proposePad();
    void showFlange(const NozzleRow& nozzle);
    void showPad(const NozzleRow& nozzle);
    /// A stored code that names no facing stays until the designer chooses one.
    void storeFacing(std::string& code) const;

    const FlangePage& page_;
    const record_bar::RecordBar<NozzleRow>& table_;
    catalogue::Catalogue catalogue_;
    /// The lists are being set to a stored nozzle, which is no choice.
    bool showing_ = false;

    PickList standard_, pressure_, facing_, padType_;
    std::unique_ptr<DropDownList> dn_, pairing_;
    ComboBox flangeMaterial_, pipeMaterial_, padMaterial_;
    TextBox outsideDiameter_, wall_, padDiameter_, padWall_;
};

} // namespace korvex::nozzles
