#pragma once

#include "shared/internals/list_editor.h"

namespace korvex::internals {

/// The usual tray spacings; none for a diameter between the ranges of the table.
Texts traySpacings(TrayKind kind, int ShellDN);

ListProfile trayProfile(const std::string& name, std::string caption, Refusal refusal);
std::string trayLine(int number, std::string_view coefficient, std::string_view height);

/// What the editors of tray groups share: the placing of a group, its material and its valves or holes.
template <class TrayGroup>
class TrayEditor : public ListEditor<TrayGroup> {
protected:
    TrayEditor(const Installation& installation, ListProfile profile, const Context& context)
        : ListEditor<TrayGroup>(std::move(profile), context) {
        spacing.setItems(traySpacings(context.trayKind, context.ShellDN));
        valveType.setItems(filledEntries(installation, "Btq\\FFXH.Txt"));
        material.setItems(filledEntries(installation, plateMaterials));

        // Only the table's coefficients make trays that the generators can draw.
        this->bind({{&TrayGroup::coefficient, coefficient, Counts::IfNotZero, Shows::OfferedOnly},
                    {&TrayGroup::height, height},
                    {&TrayGroup::trays, trays},
                    {&TrayGroup::spacing, spacing},
                    {&TrayGroup::material, material, Counts::IfNotBlank}});
        if (sieve())
            this->bind({{&TrayGroup::holeDiameter, holeDiameter}, {&TrayGroup::holePitch, holePitch}});
        else
            this->bind({{&TrayGroup::triangleHeight, triangleHeight},
                        {&TrayGroup::valveType, valveType, Counts::IfNotBlank}});
        setEnabled({valves, triangleHeight, valveType}, !sieve());
        setEnabled({holes, holeDiameter, holePitch}, sieve());
    }

    bool sieve() const { return this->context.trayKind == TrayKind::Sieve; }

    Item valveFrame() {
        return valves.holding(Fields{{named("T1Label", "板长方向三角形高"), triangleHeight},
                                     {named("FTLabel", "浮阀型号"), valveType}});
    }

    Item holeFields() {
        return Fields{{named("DSLabel", "直径"), holeDiameter}, {named("T2Label", "间距"), holePitch}};
    }

    /// The hints that all tray editors give, and `more`.
    void explainTrays(const std::vector<HintPanel::Hint>& more) {
        this->explain(hint, {{coefficient, "系数C = 出口堰长/塔盘圈内径 "},
                             {spacing, "相邻两块塔盘之间的距离"},
                             {holePitch, "取筛孔直径的2～5倍"}});
        hint.showOnFocus(more);
    }

    std::string line(int number, const TrayGroup& group) const override {
        return trayLine(number, group.coefficient, group.height);
    }

    PickList coefficient{this, "Ctp"};
    TextBox height{this, "H"}, holePitch{this, "T2"};
    ComboBox trays{this, "TPn"}, spacing{this, "HT"}, material{this, "TPMat"}, valveType{this, "FType"};
    ComboBox triangleHeight{this, "T1", Texts{"65", "70", "75", "80", "85", "90", "100", "110"}};
    ComboBox holeDiameter{this, "DS", Texts{"4", "6", "8", "10", "13"}};
    Frame valves{this, "FFrame", "浮阀"}, holes{this, "SFrame", "筛孔"};
    HintPanel hint{this, "myHelp", 1};
};

/// The valves or the holes, whichever the trays have.
template <class TrayGroup>
void checkPerforation(FaultList& faults, const TrayGroup& group, TrayKind kind) {
    if (kind == TrayKind::Valve) return faults.needPositive(group.triangleHeight, ". 板长方向三角形高");
    faults.needPositive(group.holeDiameter, ". 筛孔直径");
    faults.needPositive(group.holePitch, ". 筛孔间距");
}

} // namespace korvex::internals
