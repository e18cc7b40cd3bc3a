#pragma once

#include "exchangers/project/project.h"

namespace korvex::exchangers {

/// Where the programs' new projects differ beyond their construction.
struct DefaultsOptions {
    const char* requirementsFile = "sb4.yq";
    std::int16_t blankPartKind = 2;
    /// Blank parts before this one keep texts of zero bytes.
    int firstBlankedPart = 1;
    bool proposesSupports = true;
};

/// A cleared project with the usual values. Fails if the name of its tube-layout file, which lies beside
/// `projectFile`, would be too long. The pipe series is the caller's to carry over.
Project SetNewFileDefaults(const Path& projectFile, Construction construction, const DefaultsOptions& options);

} // namespace korvex::exchangers
