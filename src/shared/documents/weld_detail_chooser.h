#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::documents {

/// The picture that stands for no detail.
constexpr std::string_view neutralWeldDetail = "G0";

/// Shows the pictures of all weld-joint details, and hands back the number of the one that is clicked.
std::optional<std::string> chooseWeldDetail(const Installation& installation);

} // namespace korvex::documents
