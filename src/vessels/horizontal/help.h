#pragma once

#include "forms/desktop.h"
#include "shared/suite/installation.h"

namespace korvex::dovi {

inline void showVesselHelp(const Installation& installation) {
    showHelp(installation.help("卧式容器.HLP"));
}

} // namespace korvex::dovi
