#pragma once

#include "formats/record_list.h"
#include "platform/file_lock.h"
#include "shared/pipes/pipe_tables.h"

namespace korvex::towers {

/// Where all three tower programs keep the body of the tower.
namespace at {
constexpr int connectionParts = 6, mainParameters = 7, davit = 130, skirt = 139;
constexpr FieldAt diameter{7, 1}, supportKind{7, 4}, davitFlag{8, 10};
constexpr FieldAt skirtHeight{139, 3}, baseRingType{139, 11}, coverType{139, 22};
constexpr RecordList courses{{7, 3}, {221, 15}};
} // namespace at

enum SupportKind { NoSupport, OnSkirt, OnLugs };

/// The open tower, as the data-input and drawing commands see it. Its dimensions and the counts of its
/// components are always read from the records, so they cannot fall behind.
struct Tower {
    const Installation& installation;
    RecordFile records{};
    PipeSeries pipeSeries = PipeSeries::Metric;
    /// The working copy in the working directory, which the generators read. After a recent-file command
    /// the records keep theirs beside the project.
    Path generatorsCopy{};
    /// The fastener list as this copy last wrote it for the open project, which each run hands over again.
    RunFile fastenerList{installation.WorkDir / "GPLink.Txt", RunFile::Kind::HandedOn};

    int ShellDN() const { return records.integer(at::diameter); }
    bool hasSkirt() const { return records.integer(at::supportKind) == OnSkirt; }
    /// The courses and any skirt.
    float ShellHeight() const;
};

} // namespace korvex::towers
