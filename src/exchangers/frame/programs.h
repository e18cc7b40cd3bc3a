#pragma once

#include "exchangers/frame/profile.h"

namespace korvex::exchangers {

/// One of the six programs for a whole exchanger.
void runExchangerProgram(const Profile& profile);

/// The views of a U-tube bundle, which has one fixed project in the working directory.
void runBundlook();

} // namespace korvex::exchangers
