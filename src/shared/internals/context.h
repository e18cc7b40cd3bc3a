#pragma once

#include "shared/pipes/pipe_tables.h"

#include <optional>
#include <vector>

namespace korvex::internals {

enum class TrayKind { Valve = 1, Sieve };

/// What an editor of internals knows of the tower, and of the room that its caller has.
struct Context {
    /// The shell's nominal diameter in mm.
    int ShellDN = 0;
    /// Installation heights must stay below this; 0 sets no bound.
    float ShellHeight = 0;
    PipeSeries pipeSeries = PipeSeries::Metric;
    TrayKind trayKind = TrayKind::Valve;
    /// The most entries that a list may hold. Below 1 it is 20 for trays and 10 for the rest.
    int MaxItems = 0;
    /// One entry is edited, and the buttons that store, add, delete and restore are disabled.
    bool singleEntry = false;

    int capacity(int byDefault) const { return singleEntry ? 1 : MaxItems < 1 ? byDefault : MaxItems; }
};

/// What a list editor hands back: the entries after OK, and nothing after Cancel. An editor that refuses
/// the shell diameter closes and hands back an empty list.
template <class Entry>
using Edited = std::optional<std::vector<Entry>>;

} // namespace korvex::internals
