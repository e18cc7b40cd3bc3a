#pragma once

#include "shared/suite/installation.h"
#include "vessels/stirring/devarude.h"

#include <optional>

namespace korvex::vessels {

/// The jacket around the shell and the lower head, in mm.
struct JacketVars {
    /// The top counts from the vessel flange's face or the upper girth weld.
    std::int16_t JacketDN = 0, JacketTop = 0;
    float JacketShellThick = 0;
    std::string JacketShellMat;
    float JacketHeadThick = 0;
    std::string JacketHeadMat;
    /// The height applies to a conical lower head, the flanging diameter to a dished one.
    float JacketHeadHeight = 0, JacketFlangingDia = 0;

    bool operator==(const JacketVars&) const = default;
};

std::optional<JacketVars> editJacket(const Installation& installation, const JacketVars& jacket,
                                     const StirredVessel& vessel);

} // namespace korvex::vessels
