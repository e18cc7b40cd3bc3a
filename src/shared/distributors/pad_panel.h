#pragma once

#include "forms/layout.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/distributors/pipe_form.h"

namespace korvex::distributors {

/// The reinforcing pad of the DN that `dn` shows.
class PadPanel {
public:
    PadPanel(Window* window, const catalogue::Catalogue& catalogue, const PipeForm& form, const Input& dn);

    Item item();
    ControlRefs sizeBoxes() { return {diameter, thickness}; }
    ControlRefs lists() { return {material, type}; }

    void clear();
    /// Starts again from the DN's standard pad.
    void propose();
    /// After the DN.
    void show(const PipeEntry& entry);
    /// With the diameter in the place of any code.
    void readTyped(PipeEntry& entry) const;
    void encode(PipeEntry& entry) const;

private:
    /// A stored pad, and the texts that it was shown as.
    struct Shown {
        PipeEntry entry;
        Texts texts;
    };

    Texts texts() const;
    std::string standardDiameter() const;
    void diameterChanged();
    void setStandard(bool standard);
    void clearSizes();
    /// What the first of the types is stored as, negated.
    int firstCode() const { return rules_.typesStandardPadsOnly ? 1 : 0; }

    const Installation& installation_;
    PadRules rules_;
    std::string unit_;
    const Input& dn_;
    bool isStandard_ = false;
    std::optional<Shown> shown_;
    TextBox diameter, thickness;
    ComboBox material, type;
    Label typeLabel;
};

} // namespace korvex::distributors
