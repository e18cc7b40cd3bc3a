#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::towers {

/// The lifting davit on top of a tower, as typed.
struct DavitRec {
    std::string azimuth, arm, load;

    bool operator==(const DavitRec&) const = default;
};

/// The message for an arm and a load that the davit standard does not have.
std::optional<std::string> checkDavit(const DavitRec& davit);

std::optional<DavitRec> editDavit(const Installation& installation, const DavitRec& davit);

} // namespace korvex::towers
