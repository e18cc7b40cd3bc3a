#pragma once

#include "exchangers/project/project.h"

namespace korvex::exchangers {

/// Where the programs' generator inputs differ beyond their construction.
struct InputOptions {
    /// What closes the gasket standard of the channel flange. Every other text ends in '$'.
    char gasketStandardEnd = 's';
    /// Texts that are written lose their leading blanks in the project too.
    bool leftAlignsTexts = false;
    /// The shell's length is first set to the straight length of the tubes.
    bool shellFollowsTubes = false;
};

/// Writes every input file of the generators into `workDir`, which is made if it is missing.
///
/// On the way it brings the project up to date: the nozzle counts, the azimuth of nozzles in the middle of
/// a head, the tube-joint text of the requirements, and what the bolt list completes. None of that counts as
/// a change by the designer.
void WriteGeneratorInputs(const Path& workDir, Project& project, const InputOptions& options);

} // namespace korvex::exchangers
