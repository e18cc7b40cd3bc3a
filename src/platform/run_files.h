#pragma once

#include "platform/path.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Within the platform: the words of the run lock's refusals, and the note of the last run, which is judged
// and replaced through one opening, in one place.

namespace korvex::run_files {

/// Why a file of the lock's cannot be read or written (`action`), in the words of every other such file.
std::string faultOf(const Path& file, std::string_view action, std::string_view why);
/// Why, for the system's error `code`; "原因不明" where there is none.
std::string cause(std::error_code code, std::string_view action);
#ifndef _WIN32
/// Whether `file`, which is open, is still the file at the name `host`; where that cannot be told, as where
/// the system cannot tell what the opening is, why.
struct Naming {
    bool same = false;
    std::error_code fault;
};
Naming namingOf(int file, const std::string& host);
#endif

/// Whose run the note of the last run told of, as a run replaced it.
struct RunBefore {
    /// This program's on the project, or of this process, as `lastRunWasOurs` tells; also where none was
    /// noted.
    bool ours = false;
    /// Of this process: a note that it wrote itself, or one of this program under its process number that
    /// tells no more, as an earlier build wrote it.
    bool thisProcess = false;
};
/// Notes this run, on no project yet, in the note of the last run at `file`, which replaces only a note of
/// ours, whole or as a power loss may leave it, and tells whose the run before was. Nothing, and the note
/// stays as it is, where it was not ours and `onlyAfterOurs` says so. Fails, naming the file and why, where
/// something else is at its name, a link among them, or where it cannot be read or written.
std::optional<RunBefore> noteRun(const Path& file, std::string_view project, bool onlyAfterOurs);
/// Where the note at `file` is of this process's run, names `project` in it, which may be empty: the project
/// whose results a copy of this program started again goes on from. Anything else there stays as it is.
/// Fails as `noteRun` does.
void renoteRun(const Path& file, std::string_view project);
/// Whether the note at `file` names this program, of whatever process and project. False where there is
/// none, or anything else is in its way.
bool lastRunWasThisPrograms(const Path& file);
/// Whether the note at `file` is of this program's run: of this process, or, for a named `project`, of an
/// earlier one on the same project. True where there is none; false where anything else is in its way.
bool lastRunWasOurs(const Path& file, std::string_view project);
/// What would keep a run from noting itself at `file`, in the words of `noteRun`; empty where nothing would.
std::string noteObstacle(const Path& file);

} // namespace korvex::run_files
