#pragma once

#include "shared/flanges/flange_joint.h"
#include "shared/flanges/flange_tables.h"

namespace korvex::flanges {

/// The body flanges of a tower or a vessel. A number that is 0 has not been entered.
struct FlangeData {
    /// 1 JB/T4701, 2 JB/T4702, 3 JB/T4703.
    std::int16_t StdIndex = 0;
    /// In MPa.
    float PN = 0;
    /// The equipment's diameter, which the caller gives and the editor only reads.
    int DN = 0;
    /// In the FacingScheme of the form.
    std::int16_t FacingCode = 0;
    FlangeJoint joint;
    /// 1 horizontal, 2 vertical. Only where the form has the box; so too the count.
    std::int16_t Angle = 0;
    std::int16_t PairCount = 0;
    /// Above the tower bottom. A form that steps through the pairs hands back one for each pair.
    std::vector<float> Height;

    bool operator==(const FlangeData&) const = default;
};

/// The message that lists what has not been entered, each line ended; nothing for complete data.
std::optional<std::string> Flange_Check_Data(const FlangeData& flange);

/// The last three boxes are left out where they have no label.
struct FlangeLabels {
    std::string standard, pressure, facing;
    std::string gasketStandard, gasketThickness, gasketMaterial, flangeMaterial, ringMaterial;
    std::string studStandard, nutStandard, studMaterial, nutMaterial;
    std::string diameter, count, angle;
};

/// Which of the lists that are not of materials also take a typed text.
struct TypedLists {
    bool standard = false, facing = false, fastenerStandards = false;
};

/// What the lists offer with the standards of equipment flanges.
struct FlangeOffers {
    /// The first is the asbestos sheet, the only gasket of JB/T4701.
    Texts gasketMaterials{"石棉橡胶", "聚四氟乙烯", "铝", "铜", "低碳钢", "1Cr18Ni9Ti"};
    /// Whether the flange materials of JB/T4701 are the installation's, or the five usual steels.
    bool materialsFromTable = false;
};

enum class GasketThickness { AsStored, ProposedForFirstStandard, AlwaysThree };

/// How the dialog looks and what it offers. Take one of the four below.
struct FlangeForm {
    std::string caption = "设备法兰输入数据";
    FlangeLabels labels;
    TypedLists typed;
    FacingScheme facings = FacingScheme::Graded;
    FlangeOffers offers;
    GasketThickness thickness = GasketThickness::ProposedForFirstStandard;
    /// The diameter's box shows DN; otherwise it is a list that stays empty.
    bool showsDiameter = false;
    /// Above 0, the dialog steps through up to so many pairs and their heights, and its angle is locked.
    int pairLimit = 0;
    /// OK lists what is missing, and offers to give up.
    bool checksCompleteness = false;
    /// Without one, there is no help button.
    std::string helpFile;
};

FlangeForm towerFlangeForm();
FlangeForm agitatedVesselFlangeForm();
FlangeForm verticalVesselFlangeForm();
FlangeForm horizontalVesselFlangeForm();

/// The dialog `Flange_Form`. Texts come back as their boxes show them.
std::optional<FlangeData> editEquipmentFlange(const Installation& installation, const FlangeData& flange,
                                              const FlangeForm& form);

} // namespace korvex::flanges
