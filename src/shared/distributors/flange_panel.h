#pragma once

#include "forms/layout.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/distributors/pipe_form.h"

namespace korvex::distributors {

/// The flange's lists. Each of standard, facing and pressure refills the next when it changes.
class FlangePanel {
public:
    FlangePanel(Window* window, catalogue::Catalogue& catalogue, const PipeForm& form, int ShellDN);

    /// The designer has chosen a DN. It never runs for an entry that is being shown.
    Handler onDnChosen;

    Item item();
    ControlRefs controls() { return {standard, pressure, dn, facing, material}; }
    const Input& dnBox() const { return dn; }

    void clear();
    void show(const PipeEntry& entry);
    /// With the facing's name.
    void readTyped(PipeEntry& entry) const;
    void encode(PipeEntry& entry) const;

private:
    void listFacings();
    void listDns();
    /// Runs `change` with the lists' handlers switched off.
    void quietly(const Handler& change);
    Handler unlessQuiet(Handler reaction);

    catalogue::Catalogue& catalogue_;
    const PipeForm& form_;
    int ShellDN_;
    bool quiet_ = false;
    ComboBox standard, pressure, dn, facing, material;
};

} // namespace korvex::distributors
