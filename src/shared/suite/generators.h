#pragma once

#include "platform/failure.h"
#include "platform/file_lock.h"
#include "shared/suite/installation.h"

#include <optional>

namespace korvex {

/// The outside programs of one of our programs, as its section of Programs.ini names them. Everything
/// runs in the working directory. What is not named, not found or cannot start fails, saying which.
class Generators {
public:
    Generators(const Installation& installation, std::string section)
        : installation_(installation), section_(std::move(section)) {}

    /// Before the first file that a command writes for its generators: the run lock of the working
    /// directory, until the last generator has ended. Fails while another program runs there.
    [[nodiscard]] RunLock holdForRun(std::string_view project = {}) const {
        return RunLock::take(installation_.WorkDir, project);
    }
    /// `holdForRun` for a command that goes on from what the generators of this program's last run left:
    /// nothing, and the note of the last run as it is, once another program has run there since. Fails as
    /// `holdForRun` does, naming a file that is in the way of the lock or of its note.
    [[nodiscard]] std::optional<RunLock> holdForResumedRun(std::string_view project = {}) const {
        return RunLock::resume(installation_.WorkDir, project);
    }

    /// The value of a key of the section: a program's file name, or some other name.
    std::string setting(std::string_view key) const;

    /// Runs the program of this key hidden, and waits for it. Each argument that is a path with a drive is
    /// refused first where it holds no file's bytes (refuseToHandOver). Fails with `KilledGenerator` where
    /// a signal ended the program.
    void run(std::string_view key, const Texts& arguments = {}) const;
    /// Starts AutoCAD without waiting.
    void startAcad() const;

    /// The lines that a failed generator has left; nothing if there is no such file.
    std::optional<Texts> errorLines(std::string_view name = "Error") const;
    /// Before a run that will look for it, because a stale one would pass for a new failure.
    void removeErrorFile(std::string_view name = "Error") const;

private:
    const Installation& installation_;
    std::string section_;
};

/// A generator that a signal ended, or that crashed: its run has failed, whatever it left. The message
/// names the program, as Programs.ini does.
class KilledGenerator : public Failure {
public:
    explicit KilledGenerator(std::string program);
    const std::string program;
};

/// Why a command that goes on from what this program's last run left cannot, since another program or copy
/// has run there since: the run `rerun` must be made again first.
Failure rerunNeeded(std::string_view rerun = "总图");

/// The value of a key in a section of the installation's Programs.ini.
std::string programSetting(const Installation& installation, std::string_view section, std::string_view key);

} // namespace korvex
