#pragma once

#include "forms/forms.h"
#include "shared/flanges/fastener_tables.h"

#include <optional>

namespace korvex::flanges {

/// Refuses a gasket thickness that the shared component record cannot take as its whole number, one beyond
/// int16, with the suite's message; and, naming the box, one that the fastener list cannot take as its number,
/// anything but a plain decimal. A blank is none.
void refuseThickness(std::string_view label, std::string_view text);

/// The bolt, nut and gasket controls of a connection-parts dialog. It starts on the first entry of every
/// list, and shows the types and materials of whichever gasket standard is selected.
class FastenerPanel {
public:
    FastenerPanel(Window* window, const Installation& installation);

    // For the layout.
    Item boltFrame();
    Item gasketFrame();
    Item materialFrame();

    /// Runs after another gasket standard has been shown. The custom entry changes nothing in the panel.
    Handler onGasketStandard;

    bool isCustomGasket() const { return gasketStandard.index() == customGasketPosition; }
    /// Selects a stored standard. One that the table lacks joins the list, with its stored kind, and shows
    /// no types or materials of its own.
    void showStoredStandard(std::string_view name, int kind);
    /// The number of material lists that the table gives the selected standard.
    int gasketKind() const;
    /// Of four lists, the codes of the chosen materials, with `betweenCodes` between them; of fewer lists,
    /// their texts joined by "/".
    std::string materialText(std::string_view betweenCodes) const;
    /// Empty while no type is selected.
    std::string typeCode() const;
    /// A code that no type on offer has joins the list under its own name.
    void selectTypeCode(std::string_view code);
    /// That of the entry which the nut standard equals, or else the first entry's.
    std::string nutCode() const;
    const std::string& gasketCode() const { return gasket_.GasketCode; }
    /// Refuses, naming the box, a text of the bolts, the nuts or the standard gasket that holds one of them.
    void refuseMarks(std::string_view marks) const;

    ComboBox boltStandard, nutStandard, boltMaterial, nutMaterial;
    Options boltKind;
    PickList gasketStandard, gasketType;
    TextBox gasketName, gasketThickness;
    Frame materialBox;
    Controls<Label> materialCaptions;
    Controls<ComboBox> materials;

private:
    void FillStandardLists();
    void ShowGasketStandard();
    bool showsStoredStandard() const;
    GasketStandard selectedStandard() const;

    const Installation& installation_;
    FastenerTables tables_;
    GasketStandardFile gasket_;
    /// A stored standard and type code that the tables do not offer, while they are in the lists.
    std::optional<GasketStandard> storedStandard_;
    std::string storedTypeCode_;
};

} // namespace korvex::flanges
