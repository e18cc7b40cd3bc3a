#pragma once

#include "forms/window.h"
#include "shared/flanges/flange_joint.h"
#include "shared/suite/installation.h"

#include <cstdint>

namespace korvex::flanges {

/// The flange of an exchanger's channel. Its mounting angle and its count are not the designer's to edit.
struct ChannelFlange {
    /// "HG20593-97", "JB/T4702-2000" and the like.
    std::string FlangeStandard;
    /// In MPa.
    float NominalPressure = 0;
    /// 1 to 7 with a pipe flange standard, 1 to 14 with one of equipment flanges; 0 is none.
    std::int16_t FacingCode = 0;
    FlangeJoint joint;

    bool operator==(const ChannelFlange&) const = default;
};

struct ChannelFlangeOptions {
    /// Asked whenever the lists are filled, because it may change while the dialog is open.
    std::function<int()> FlangeNominalDiameter;
    /// Without one, the help button does nothing.
    std::string helpFile;
};

/// The modeless dialog `Flange_Form`. OK gives `store` the texts as their boxes show them.
std::unique_ptr<Window> openChannelFlange(const Installation& installation, const ChannelFlange& flange,
                                          const ChannelFlangeOptions& options,
                                          std::function<void(const ChannelFlange&)> store);

} // namespace korvex::flanges
