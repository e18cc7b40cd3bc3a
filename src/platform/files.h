#pragma once

#include "platform/path.h"

#include <system_error>
#include <vector>

namespace korvex {

// Everything here that cannot be done throws a Failure that names the file and says why in Chinese. A file
// that is read-only is never written.

/// Why a file could not be read, written or deleted (`action`), for a system error code: "磁盘已满".
std::string causeOf(std::error_code code, std::string_view action);

/// Why a name that is, or links to, a FIFO, a device or a socket is neither read nor written: nothing of it
/// holds a file's bytes, and opening some of them waits for ever.
inline constexpr std::string_view notAnOrdinaryFile = "该名称不是一个普通文件";

/// Fails where `file` is, or links to, something that is neither a file nor a directory, as "无法读取文件
/// …：该名称不是一个普通文件。" for `action` "读取". Every read and write here refuses such a name so, and
/// nothing at it or at what it links to changes.
void refuseNoOrdinaryFile(const Path& file, std::string_view action);

/// Whether something other than a directory is at `file`, or where its links lead: a FIFO, a device or a
/// socket is there as well as a file, and is refused when it is read. Only a name at which nothing is, or
/// a link that leads nowhere, holds no file.
bool fileExists(const Path& file);
bool directoryExists(const Path& directory);

std::string readBytes(const Path& file);

/// Replaces the file whole or not at all. For everything that holds a designer's work, and for what a run
/// hands on to later commands and other programs, such as the fastener list. What saves that ended
/// before they had done left beside it is removed. Where `file` is a link, or leads through links, the file
/// that the system finds at their end is replaced, and they stay links.
void replaceFile(const Path& file, std::string_view bytes);
/// Whether `name` is of the form that replaceFile gives the file that it writes beside another to replace it;
/// where `replaced` is given, beside the file of that name.
bool isBesideName(std::string_view name, std::string_view replaced = {});
/// The file that a save to `file` writes: the one that the system finds at the end of its links, named in
/// the folder where it really lies. Fails where the links go round.
Path fileAtEndOfLinks(const Path& file);
/// Every name that a save to `file` passes through, each in the folder where it really lies: first `file`'s
/// own, last the one that `fileAtEndOfLinks` gives. Fails where the links go round.
std::vector<Path> namesThroughLinks(const Path& file);
/// As replaceFile, but what an existing file holds beyond the new bytes stays.
void replaceFileStart(const Path& file, std::string_view bytes);

/// For files that can be made again, such as generator inputs.
void writeBytes(const Path& file, std::string_view bytes);
void writeBytesAt(const Path& file, std::size_t offset, std::string_view bytes);
void appendBytes(const Path& file, std::string_view bytes);

/// A file that does not exist counts as removed.
void removeFile(const Path& file);
/// A directory that exists counts as made.
void makeDirectory(const Path& directory);
/// Where `directory`, or one above it, is a file: "C:\ZqTemp 是一个文件". Empty where none is.
std::string fileInTheWay(const Path& directory);

/// Whether both name one directory, as the file system finds them: also where one is reached through a link
/// to the other, through "." or "..", or in other letters. Two missing directories are one only by name.
bool sameDirectory(const Path& one, const Path& other);

/// Sorted names. `patterns` is like "*.091" or "*.091;*.COL".
std::vector<std::string> listFiles(const Path& directory, std::string_view patterns = "*");
std::vector<std::string> listDirectories(const Path& directory);

} // namespace korvex
