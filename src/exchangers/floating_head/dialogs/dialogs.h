#pragma once

#include "exchangers/floating_head/record/record.h"
#include "shared/suite/installation.h"

#include <optional>

namespace korvex::floating_head {

struct Host {
    const Installation& installation;
    Path projectFile;
    /// Hears of changes that the tube layout rests on. Each reason ends in "\n".
    std::function<void(const std::string&)> requireTubeLayout;
};

/// A component dialog takes the project, and after OK hands it back with its own fields changed.
using Edited = std::optional<FtHrqRecord>;
using ComponentEditor = Edited(const Host&, const FtHrqRecord&);

ComponentEditor editMainParameters;
/// Hands back nothing after an OK that changed nothing.
ComponentEditor editChannel;
ComponentEditor editChannelFlange, editChannelLug, editFlatCover, editChannelHead, editChannelPlugs;
ComponentEditor editShell, editChannelSideFlange, editCoverSideFlange;
ComponentEditor editShellCover, editShellCoverFlange, editShellCoverHead, editShellCoverLug,
    editShellCoverPlugs, editJackBolts;
ComponentEditor editAccessoryChoice, editImpingementPlate, editFlowGuide, editGuideSupport, editSlideRails,
    editBypassBaffles, editDummyTubes, editLockLugs;
ComponentEditor editTubes, editTubesheets, editBaffles, editTieRods;
ComponentEditor editFloatCover, editSplitRing;

Edited editJoint(const Host& host, const FtHrqRecord& data, Joint joint, std::string_view caption);

} // namespace korvex::floating_head
