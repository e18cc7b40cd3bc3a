#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// What the designer enters in one dialog, or in one of a pair.
enum class Subject {
    TitleBlock,
    Requirements,
    Shell,
    Petals,
    ShellWelds,
    ShellExtras,
    ComponentTypes,
    Cover,
    UpperLug,
    LowerLug,
    SupportPlate,
    RibPlate,
    BasePlate,
    Column,
    ColumnExtras,
    TieRods,
    WingPlate,
    Pin,
    Turnbuckle,
    Nozzles,
    NozzleWelds,
    Manholes,
    ConnectionParts
};

/// How a subject is opened, from its menu item, from the data check or after a change of type.
struct Opener {
    using Make = DialogPtr (*)(const Host&);

    Subject subject;
    const char* menuItem;
    const char* caption;
    Make make;
    /// For a pair of dialogs: `make` serves while this field is "1", and `makeOther` otherwise.
    FieldAt type{};
    Make makeOther = nullptr;
};

const Opener& openerOf(Subject subject);

} // namespace korvex::sphere
