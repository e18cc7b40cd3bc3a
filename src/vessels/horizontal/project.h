#pragma once

#include "formats/record_list.h"
#include "shared/suite/project_run.h"
#include "vessels/horizontal/main_data.h"

namespace korvex::dovi {

/// Where the components lie. Records 11, 12 and 13 hold the counts of the left head, the right head and
/// the shell.
namespace at {

/// The lists of one kind of component.
struct Zones {
    RoundedList leftHead, rightHead, shell;
};

constexpr Zones nozzles{{{11, 1}, {20, 10}}, {{12, 1}, {50, 11}}, {{13, 1}, {80, 20}}};
constexpr Zones manholes{{{11, 2}, {31, 2}}, {{12, 2}, {61, 2}}, {{13, 2}, {100, 10}}};
constexpr Zones handholes{{{11, 3}, {33, 2}}, {{12, 3}, {63, 2}}, {{13, 3}, {110, 10}}};
/// On the shell these are the pipes of type one.
constexpr Zones outlets{{{11, 4}, {35, 2}}, {{12, 4}, {65, 2}}, {{13, 4}, {120, 5}}};
constexpr Zones sightGlasses{{{11, 5}, {37, 2}}, {{12, 5}, {67, 2}}, {{13, 7}, {135, 5}}};
constexpr Zones blankParts{{{11, 7}, {41, 2}}, {{12, 7}, {71, 2}}, {{13, 9}, {145, 5}}};
constexpr RoundedList leftCoil{{11, 6}, {39, 1}}, rightCoil{{12, 6}, {69, 1}};
constexpr RoundedList leftGauges{{11, 8}, {43, 7}}, rightGauges{{12, 8}, {73, 7}};
constexpr RoundedList outletsNearHeads{{13, 5}, {125, 5}}, vortexBreakers{{13, 6}, {130, 5}};
constexpr RoundedList rings{{13, 8}, {140, 5}}, inlets{{13, 10}, {170, 31}};

} // namespace at

/// How many components there are. The records hear of a change only when the project is saved.
class ZoneCounts {
public:
    /// Within the list's room.
    int of(const RecordList& list) const;
    int of(const at::Zones& zones) const { return of(zones.leftHead) + of(zones.rightHead) + of(zones.shell); }
    void set(const RecordList& list, int count);

    void LoadZoneCounts(const RecordFile& records);
    void StoreZoneCounts(RecordFile& records) const;

private:
    std::array<std::vector<int>, 3> counts_{std::vector<int>(8), std::vector<int>(8), std::vector<int>(10)};
};

/// The completion flags, in the order of the data-input menus. From Nozzles on they are counts.
enum Flag {
    TitleBlock,
    Requirements,
    ShellAndHeads,
    Saddles,
    ConnectionParts,
    EquipmentFlanges,
    WeldDetails,
    Nozzles,
    Manholes,
    Handholes,
    SightGlasses,
    Gauges,
    Inlets,
    Rings,
    Outlets,
    Coils,
    BlankParts,
    VortexBreakers,
    FlagCount
};
using Flags = std::array<int, FlagCount>;

enum class FileState { None, New, Opened };

struct Project {
    const Installation& installation;
    FileState state = FileState::None;
    Path ProjectFileName;
    /// Written through to the working copy.
    RecordFile records{0};
    ZoneCounts counts;
    Flags DoneFlags{};
    /// The project of this copy's last general drawing that succeeded, from whose files the component
    /// drawings go on, since their generators are named no project; also after a drawing of the same project
    /// whose generator has reported a failure.
    ProjectRun drawn{installation.WorkDir};

    MainData main() const { return GetMainData(records); }
    /// Sets all flags but the three that only the list of recent files remembers.
    void deriveFlags();
    /// The records of the shell's nozzles that point down, among those counted at the last save.
    std::vector<ProjRec> bottomNozzles() const;
    /// Replaces the file whole or not at all.
    void saveTo(const Path& file);
};

} // namespace korvex::dovi
