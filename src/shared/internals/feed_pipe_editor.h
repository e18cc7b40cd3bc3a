#pragma once

#include "shared/catalogue/catalogue_lists.h"
#include "shared/distributors/size_tables.h"
#include "shared/internals/list_editor.h"
#include "shared/internals/pads.h"

namespace korvex::internals {

/// What the editors of internals that are fed through a flanged nozzle share: the chain from the flange's
/// standard over its facing and pressure to the DN and the pipe, and the reinforcing pad.
template <class Entry>
class FeedPipeEditor : public ListEditor<Entry> {
protected:
    /// `choices` tells whether a pressure, a DN or a groove type alone makes an entry.
    FeedPipeEditor(const Installation& installation, ListProfile profile, const Context& context,
                   Counts choices)
        : ListEditor<Entry>(std::move(profile), context),
          flanges(installation, context.pipeSeries, {.everyDn = true}) {
        catalogue::Creat_GGCL(flanges, pipeMaterial);
        catalogue::Creat_BQCL(flanges, grooveType, padMaterial);
        catalogue::Creat_FaLanCmd(flanges, standard, flangeMaterial);
        purpose.setItems(catalogue::nozzlePurposes(installation));

        this->bind({{&Entry::height, height},
                    {&Entry::mark, mark, Counts::IfNotBlank},
                    {&Entry::azimuth, azimuth},
                    {&Entry::projection, projection},
                    {&Entry::standard, standard, Counts::IfNotBlank},
                    {&Entry::facing, facing, Counts::IfNotBlank},
                    {&Entry::pressure, pressure, choices},
                    {&Entry::pipeMaterial, pipeMaterial, Counts::IfNotBlank},
                    {&Entry::flangeMaterial, flangeMaterial, Counts::IfNotBlank},
                    {&Entry::dn, dn, choices},
                    {&Entry::pipeDiameter, pipeDiameter},
                    {&Entry::pipeWall, pipeWall},
                    {&Entry::padDiameter, padDiameter},
                    {&Entry::padThickness, padThickness},
                    {&Entry::padMaterial, padMaterial, Counts::IfNotBlank},
                    {&Entry::grooveType, grooveType, choices},
                    {&Entry::purpose, purpose, Counts::IfNotBlank}});

        standard.onClick = byDesigner([this] { catalogue::Creat_MfmCmd(flanges, standard, facing); });
        facing.onClick = byDesigner([this] { catalogue::Creat_YaLiCmd(flanges, pressure, facing); });
        pressure.onClick = byDesigner([this] { offerDiameters(); });
    }

    /// Refills the DN lists. Each keeps its DN if it still has it.
    virtual void offerDiameters() = 0;
    /// Empty for a DN that has none.
    virtual std::string standardPad(std::string_view nozzleDn) const = 0;

    /// A handler that rests while a stored entry is being shown.
    Handler byDesigner(Handler handler) {
        return [this, handler = std::move(handler)] {
            if (!this->showing()) handler();
        };
    }

    void proposePipe(const List& chosenDn, TextBox& diameter, TextBox& wall) const {
        const float outside = flanges.outsideDiameter(chosenDn.text());
        diameter.setText(numberText(outside));
        wall.setText(numberText(flanges.GetPipeThick(outside)));
    }

    Item padGroup(std::string_view name = {}) {
        return Group{"补强圈",
                     Fields{{"外径", padDiameter, "mm"},
                            {"厚度", padThickness, "mm"},
                            {"材料", padMaterial},
                            {"坡口形式", grooveType}},
                     name};
    }

    /// The diameter of a standard pad is not stored, so it is looked up.
    std::vector<Entry> withPadDiameters(std::vector<Entry> entries) const {
        for (Entry& entry : entries)
            if (isGrooveCode(entry.padDiameter)) entry.padDiameter = standardPad(entry.dn);
        return entries;
    }

    void show(const Entry& entry) override {
        showStored(standard, entry.standard);
        catalogue::Creat_MfmCmd(flanges, standard, facing);
        showStored(facing, entry.facing);
        catalogue::Creat_YaLiCmd(flanges, pressure, facing);
        offerDiameters();
        offerPad(padDiameter, standardPad(entry.dn));
        ListEditor<Entry>::show(entry);
        EnableByFirstItem(grooveType);
    }

    /// The code of the facing shown; a stored facing that has none keeps the code stored with it.
    static std::string facingCodeOf(const List& facing, const std::string& stored) {
        const std::string shown = distributors::ComboToFaceCode(facing);
        return shown == "0" && !isBlank(facing.text()) ? stored : shown;
    }

    void finish(Entry& entry) const override {
        entry.padDiameter = storedPad(entry.padDiameter, entry.grooveType);
    }

    catalogue::Catalogue flanges;
    TextBox height{this, "HT"}, mark{this, "Bh"}, azimuth{this, "Alf"}, projection{this, "HL"};
    PickList standard{this, "St1"}, pressure{this, "Pg1"}, facing{this, "Mfm"}, dn{this, "Dg1"};
    TextBox pipeDiameter{this, "Dh1"}, pipeWall{this, "S1"}, padThickness{this, "BqqS"};
    ComboBox pipeMaterial{this, "JgMat"}, flangeMaterial{this, "FLMat"}, purpose{this, "JgYt"};
    ComboBox padDiameter{this, "BqqDg"}, padMaterial{this, "BqqMat"};
    PickList grooveType{this, "BqqXS", 14};
};

} // namespace korvex::internals
