#pragma once

#include <string_view>
#include <vector>

namespace korvex::openings {

/// Shows the opening editors' warning box.
void refuse(std::string_view message);

struct Check {
    bool failed = false;
    std::string_view message;
};

/// Refuses with the message of the first check that has failed.
bool allPass(const std::vector<Check>& checks);

} // namespace korvex::openings
