#pragma once

#include "platform/path.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Within the platform: what the run lock and the note of the last run have in common, and the note itself,
// which is judged and replaced through one opening.

namespace korvex::run_files {

#ifdef _WIN32
using Handle = void*;
#else
using Handle = int;
#endif

/// What a file in the way of each is not.
inline constexpr std::string_view lockRole = "运行锁", noteRole = "运行记录";

/// This program, as the lock and the note name it.
std::string ourProgram();

/// Why a file of the lock's cannot be read or written (`action`), in the words of every other such file.
std::string faultOf(const Path& file, std::string_view action, std::string_view why);
/// Why, for the system's error `code`; "原因不明" where there is none.
std::string cause(std::error_code code, std::string_view action);
/// Why a file that is in the way of the lock or of the note of the last run (`role`) stays where it is:
/// whatever is there may be a designer's, which no run may take. `host` is its name on this machine.
std::string inTheWay(const std::string& host, std::string_view role);

/// What an open lock or note holds, read through that opening. Nothing where it is longer than any of
/// ours, which is not read; and where a read fails, why, for a file that could not be read is no empty one.
struct Contents {
    std::optional<std::string> text;
    std::error_code fault;
};

/// What `file`, which is open, holds.
Contents contentsOf(Handle file);

#ifndef _WIN32
/// Whether `file`, which is open, is still the file at the name `host`.
bool named(int file, const std::string& host);
#endif

/// Notes this run on `project` in the note of the last run at `file`, which replaces only a note of ours,
/// and tells whether the run before was this program's, as `lastRunWasOurs` does. Nothing, and the note
/// stays as it is, where it was not and `onlyAfterOurs` says so. Fails, naming the file, where something
/// else is at its name.
std::optional<bool> noteRun(const Path& file, std::string_view project, bool onlyAfterOurs);
/// Whether the note at `file` is of this program's run: of this process, or, for a named `project`, of an
/// earlier one on the same project. True where there is none.
bool lastRunWasOurs(const Path& file, std::string_view project);
/// What would keep a run from noting itself at `file`, in the words of `noteRun`; empty where nothing would.
std::string noteObstacle(const Path& file);

} // namespace korvex::run_files
