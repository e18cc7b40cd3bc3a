#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// Chooses the types of column, cover, turnbuckle, groove and pipe flange.
DialogPtr makeComponentTypesDialog(const Host& host);

} // namespace korvex::sphere
