#pragma once

#include "forms/forms.h"
#include "shared/flanges/equipment_flange.h"

namespace korvex::flanges {

/// What the dialogs of equipment flanges and of channel flanges share: the lists of the joint, the picture,
/// the warning and the buttons.
class FlangeDialog : public Dialog {
protected:
    /// Of the form it takes the caption, the labels, the typed lists, the offers and the help file.
    FlangeDialog(const Installation& installation, FlangeForm form, bool typedPressure);

    /// Standard, pressure and facing.
    std::vector<Field> ratingFields();
    /// Lays the dialog out, with these fields above those of the gasket.
    void arrange(std::vector<Field> fields, bool withHelp);

    /// Warns if a standard has none.
    void offerPressures(const Texts& pressures);
    /// Gaskets, flange materials and picture of a standard of equipment flanges. Any other changes nothing.
    void offerJointsOf(std::string_view standardName);

    void showJoint(const FlangeJoint& joint);
    FlangeJoint enteredJoint() const;

    const Installation& installation;
    const FlangeForm form;

    std::unique_ptr<DropDownList> standard, pressure, facing, gasketStandard, studStandard, nutStandard;
    TextBox gasketThickness{this, "Text1"};
    ComboBox flangeMaterial{this, "Combo6"}, gasketMaterial{this, "Combo7"},
        ringMaterial{this, "Combo8", {"紫铜", "铝", "1Cr18Ni9Ti"}}, studMaterial{this, "Combo9"},
        nutMaterial{this, "Combo10"};
    PictureBox picture{this, "VFPicture", 260, 130};
    Label warning{this, "warn", "按本设备公称直径，该法兰标准不能选用。"};
    Button ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"}, help{this, "Help", "帮  助"};

private:
    std::unique_ptr<DropDownList> newList(std::string_view name, bool typed);
    void offerFlangeMaterials();
};

} // namespace korvex::flanges
