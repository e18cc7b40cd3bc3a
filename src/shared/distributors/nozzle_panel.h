#pragma once

#include "forms/buttons.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/distributors/pipe_form.h"

namespace korvex::distributors {

/// The boxes that a form lists for its nozzle frame.
class NozzlePanel {
public:
    NozzlePanel(Window* window, const catalogue::Catalogue& catalogue, const PipeForm& form);

    /// The check box has changed.
    Handler onTick;

    Item item() const { return item_; }
    const std::vector<HintPanel::Hint>& hints() const { return hints_; }
    /// The form must have this member.
    Input& box(Member member) const;
    bool ticked() const { return checkBox_ && checkBox_->checked(); }

    /// Leaves the check box and a typed coefficient.
    void clear();
    void show(const PipeEntry& entry);
    void readTyped(PipeEntry& entry) const;
    /// Adds what the check box says.
    void encode(PipeEntry& entry) const;

private:
    struct Bound {
        Member member;
        Input& box;
    };

    CheckBox& addCheckBox(Window* window, const NozzleBox& row);
    Input& addInput(Window* window, const catalogue::Catalogue& catalogue, const NozzleBox& row);

    const PipeForm& form_;
    std::deque<TextBox> textBoxes_;
    std::deque<ComboBox> lists_;
    std::optional<CheckBox> checkBox_;
    std::vector<Bound> bound_;
    std::vector<HintPanel::Hint> hints_;
    Item item_;
};

} // namespace korvex::distributors
