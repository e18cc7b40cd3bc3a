#pragma once

#include "platform/path.h"

#include <optional>
#include <vector>

namespace korvex {

/// Where our own executable lies.
Path programDirectory();

/// A bare name is looked for beside our executable, in `directory`, then on PATH; ".exe" is optional.
std::optional<Path> findProgram(const std::string& name, const Path& directory);

/// How a program that we waited for ended. Its exit code means nothing: the generators report through
/// their files.
enum class Ending { ByItself, Killed };

/// Runs a program hidden and returns when it has ended: `Killed` where a signal ended it or it crashed.
/// Meanwhile our windows repaint and our timers run, but no input is taken. Fails if the program cannot be
/// started. The program ends with ours, also where ours is killed.
[[nodiscard]] Ending runAndWait(const Path& program, const std::vector<std::string>& arguments,
                                const Path& directory);

/// Starts a program that goes on beside ours, also after ours has ended.
void startProgram(const Path& program, const std::vector<std::string>& arguments, const Path& directory);

/// Before another program is given the name `file`: a name that is there but holds no file's bytes (a FIFO,
/// a device, a socket, or a link to one) is refused as "无法读取文件 …：该名称不是一个普通文件。", since a
/// program that opens it waits for ever. A name at which nothing is passes, for the program to make or the
/// command to tell.
void refuseToHandOver(const Path& file);

} // namespace korvex
