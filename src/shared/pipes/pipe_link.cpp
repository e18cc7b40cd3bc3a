#include "shared/pipes/pipe_link.h"

#include "platform/file_lock.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex {

void walk(BinaryFields& io, PipeLinkRec& link) {
    for (std::string* text :
         {&link.BoltStandard, &link.NutStandard, &link.GasketStandard, &link.BoltMaterial, &link.NutMaterial,
          &link.GasketMaterial, &link.GasketName, &link.GasketThickness, &link.GasketTypeCode})
        io.text(*text, 44);
    io(link.GasketKind, link.BoltKind);
}

std::string boltList(PipeLinkRec& link, PipeSeries series) {
    if (link.BoltKind < 1) link.BoltKind = 1;
    const char* bolt = link.BoltKind == 1 ? "六角螺栓" : link.BoltKind == 2 ? "双头螺栓" : "全螺纹螺栓";

    return encodeLines(
        {series == PipeSeries::Metric ? "0" : "1",
         fmt::format("'{}','{}','{}'", trim(link.BoltStandard), bolt, trim(link.BoltMaterial)),
         fmt::format("'{}','螺母','{}'", trim(link.NutStandard), trim(link.NutMaterial)),
         fmt::format("'{}','{}','{}','{}','01273000',{}", trim(link.GasketStandard), trim(link.GasketName),
                     trim(link.GasketMaterial), trim(link.GasketTypeCode), trim(link.GasketThickness))});
}

void WriteBoltList(const Path& workDir, PipeLinkRec& link, PipeSeries series, std::string_view name) {
    const std::string bytes = boltList(link, series);
    // Replaced whole, as later commands and other programs read it where they find it without writing it
    // again: a write that fails leaves the list that was there.
    RunLock::unlessOtherRun(workDir, [&] { replaceFile(workDir / name, bytes); });
}

void writeBoltListWithThickness(const Path& workDir, PipeLinkRec& link, PipeSeries series) {
    if (isBlank(link.GasketThickness)) link.GasketThickness = "0.0";
    WriteBoltList(workDir, link, series);
}

} // namespace korvex
