#pragma once

#include "platform/path.h"

#include <vector>

namespace korvex {

// Everything here that cannot be done throws a Failure that names the file.

bool fileExists(const Path& file);
bool directoryExists(const Path& directory);

std::string readBytes(const Path& file);

/// Replaces the file whole or not at all. For everything that holds a designer's work.
void replaceFile(const Path& file, std::string_view bytes);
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

/// Sorted names. `patterns` is like "*.091" or "*.091;*.COL".
std::vector<std::string> listFiles(const Path& directory, std::string_view patterns = "*");
std::vector<std::string> listDirectories(const Path& directory);

} // namespace korvex
