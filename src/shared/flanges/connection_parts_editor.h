#pragma once

#include "shared/pipes/pipe_link.h"
#include "shared/suite/item_marks.h"

#include <optional>

namespace korvex::flanges {

struct ConnectionParts {
    PipeLinkRec link;
    PipeSeries series = PipeSeries::Metric;

    bool operator==(const ConnectionParts&) const = default;
};

struct ConnectionPartsOptions {
    /// Whether `link` is a stored choice, to be shown. Otherwise the lists open on their first entries.
    bool PipeLinkLoaded = false;
    std::string caption = "连接件";
    /// If this file exists, it takes the place of `link` and of PipeLinkLoaded. OK writes it.
    Path companionFile;
    /// What the texts may not hold: the fastener list separates its items by commas.
    std::string refusedMarks{fastenerListMarks};
    /// OK runs it for the working directory. What it changes in the record is handed back.
    std::function<void(const Path& workDir, PipeLinkRec&, PipeSeries)> writeBoltList =
        [](const Path& workDir, PipeLinkRec& link, PipeSeries series) { WriteBoltList(workDir, link, series); };
    /// Whether a blank text of a stored choice means that none was made: its box then shows what the lists
    /// propose, while the rest of the record shows as stored.
    bool blanksUnchosen = false;
};

/// Whether a stored record is to be shown: it has a bolt kind, or texts even without one. Some callers
/// store an empty thickness as 0.
bool holdsStoredChoice(const PipeLinkRec& link);

/// The companion file of an exchanger project: X.F51 for X.051. Empty for any other name.
Path PipeLinkFile(const Path& project);

/// The bolts, nuts and gaskets of the pipe flanges, and the pipe series. Needs no project.
std::optional<ConnectionParts> editConnectionParts(const Installation& installation,
                                                   const ConnectionParts& parts,
                                                   const ConnectionPartsOptions& options = {});

} // namespace korvex::flanges
