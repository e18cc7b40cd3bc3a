#pragma once

#include "exchangers/inputs/generator_inputs.h"

namespace korvex::exchangers {

/// "shuru.da": the exchanger part by part. One step of WriteGeneratorInputs.
void writeMainInput(const Path& workDir, Project& project, const InputOptions& options);

} // namespace korvex::exchangers
