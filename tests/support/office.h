#pragma once

#include "platform/file_lock.h"
#include "platform/run_notes.h"
#include "shared/suite/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

namespace korvex {

/// A test on fresh drives with the starter installation, `C:\ZqTemp` being current. Files are named by
/// their drive paths; a bare name is taken in the working directory.
class OfficeTest : public testing::Test {
protected:
    OfficeTest();
    ~OfficeTest() override;

    /// Its table faults are gathered; one that the test has not taken fails the test.
    Installation installation;
    Texts takeTableFaults() { return std::exchange(tableFaults_, {}); }

    bool exists(std::string_view file) const;
    std::string bytesOf(std::string_view file) const;
    /// Fails unless every line ends in CR LF.
    Texts linesOf(std::string_view file) const;
    void putBytes(std::string_view file, std::string_view bytes) const;
    void putLines(std::string_view file, const Texts& lines) const;
    void remove(std::string_view file) const;

    /// Whether `holds` has come true, checked until it does or for half a minute: how a test waits for
    /// another program to get somewhere, since no fixed time is enough on a busy machine.
    static bool soon(const std::function<bool()>& holds);
    /// Whether the process `pid` is still there, and not only as a zombie that nobody has reaped.
    static bool lives(const std::string& pid);
    /// Whether the process waits, within a few seconds, to open a FIFO that nobody has opened at its other
    /// end.
    static bool waitsAtFifo(const std::string& pid);
    /// Whether `file` is there, once another program has made it.
    bool awaitFile(std::string_view file) const;
    /// Whether the run that another program has under way in the working directory has ended, and every
    /// program that it waits for with it: nobody then holds its lock. This asks by taking the lock for an
    /// instant, so a program that tried it at that very instant without waiting would find it held.
    bool awaitEndOfRun() const;
    /// Whether a run holds the lock of the working directory now, so that this test cannot take it.
    bool runUnderWay() const;
    /// The names of the files in the working directory that this process holds open: none once a command
    /// has ended, however it ended.
    Texts heldOpen() const;
    /// Shell commands for a stand-in that hold its run open until the test has written `file`, a plain
    /// name in the working directory, or for half a minute, so that a test that fails does not hang. They
    /// quote nothing, so they may stand within quotes.
    static std::string untilWritten(std::string_view file);

    /// The files that a stand-in leaves in the working directory: name and UTF-8 lines.
    using Leaves = std::map<std::string, Texts>;

    /// Stand-ins for AutoCAD and for every program of a section of Programs.ini. They leave nothing, and
    /// those of the section run `script` as `standIn` does.
    void installStandIns(std::string_view section, std::string_view script = {}) const;
    /// The stand-in of one key. `script` is further shell commands, run in the working directory.
    void standIn(std::string_view section, std::string_view key, const Leaves& leaves = {},
                 std::string_view script = {}) const;
    void standInAcad(const Leaves& leaves = {}, std::string_view script = {}) const;
    /// The stand-ins that have run since the last call: "Acad.exe", "Convert.exe|c:\a b.col|.091".
    Texts takeRuns() const;

    /// While it lives, another program's run holds the working directory.
    static FileLock otherProgramsRun();
    /// What a run says of a file of the designer's at the name of the note of the last run (`name`, in the
    /// letters it has on disk), and of a link there.
    static std::string inTheWay(std::string_view name);
    static std::string linkInTheWay(std::string_view name);
    /// What the note of the last run says, as this process reads it; fails the test where it is none of
    /// ours.
    RunNote lastRunNote() const;
    /// Writes the note of the last run, one of this process's, again as an earlier copy of the program would
    /// have left it under the same process number, as a restart may hand the number out again; as an
    /// earlier build wrote it, without the token that tells the two apart, where `earlierBuild`.
    void noteAsAnEarlierCopysUnderThisProcessNumber(bool earlierBuild = false) const;

    /// Makes a FIFO named `file`, which stays, and runs `action`. What waits there to open it, to read or
    /// to write, is let go after a few seconds, and fails the test, so that a program that waits on it does
    /// not stall it.
    void withFifo(std::string_view file, const std::function<void()>& action) const;
    /// A socket, or a device that takes what is written and holds nothing, named `file`: names at which
    /// nothing holds a file's bytes. False where the system lets only its administrator make a device.
    bool makeSocket(std::string_view file) const;
    bool makeDevice(std::string_view file) const;
    /// Runs `use` with every one of `files` a FIFO, then a socket, then a symbolic link to a device; `before`
    /// each time before they are made. They are removed afterwards.
    void withNodesOfEachKind(const Texts& files, const std::function<void()>& before,
                             const std::function<void()>& use) const;
    /// Runs `action` while no file can grow beyond `bytes`, as on a disk that is full.
    static void withFileSizeLimit(std::size_t bytes, const std::function<void()>& action);
    /// Runs `action` while a file or directory has only the permissions `allowed`, and with the rights of
    /// an ordinary user, so that they bind root too.
    static void withPermissions(const Path& path, std::filesystem::perms allowed,
                                const std::function<void()>& action);
    /// Runs `action` while the note of the last run, from the first time that something has read it on, can
    /// be opened only to be read, with the rights of an ordinary user: a run takes the note, and its next
    /// opening of it to write it fails (EACCES).
    void withNoteUnwritableOnceRead(const std::function<void()>& action) const;

private:
    Path pathOf(std::string_view file) const;
    void writeStandIn(const Path& program, const Leaves& leaves, std::string_view script) const;

    std::string root_;
    Texts tableFaults_;
};

} // namespace korvex
