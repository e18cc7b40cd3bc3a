#pragma once

#include "forms/lists.h"
#include "forms/picture_box.h"
#include "shared/nozzles/nozzle_form.h"
#include "shared/record_bar/record_bar.h"

namespace korvex::nozzles {

/// A nozzle's mark, purpose and place, and the sizes that say where it stands there.
class PlacementPanel {
public:
    /// `installation`, `page` and `table` must outlive the panel.
    PlacementPanel(Window* window, HintPanel& prompt, const Installation& installation,
                   const PlacementPage& page, const record_bar::RecordBar<NozzleRow>& table);

    Item item();
    ControlRefs fields();

    void show(const NozzleRow& nozzle);
    void store(NozzleRow& nozzle) const;

    Fault checkBoxes() const;

private:
    Place currentPlace() const;
    void placeChosen();
    void pointedAt(Box box, HintPanel& prompt);
    void showPicture(const std::string& name);
    void computeAngleIfAsked();

    const Installation& installation_;
    const PlacementPage& page_;
    const record_bar::RecordBar<NozzleRow>& table_;
    bool angleTyped_ = false;

    Controls<Label> labels_;
    Controls<TextBox> boxes_;
    PickList place_;
    std::unique_ptr<DropDownList> view_;
    ComboBox purpose_;
    PictureBox picture_;
};

} // namespace korvex::nozzles
