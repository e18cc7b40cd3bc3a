#pragma once

#include <filesystem>

namespace korvex {

/// Lays out drive C below `drives`: the start-up file, the working directory, and the UTF-8 sources in
/// `installation` turned into the files that the programs read. Files that exist are left alone.
void layOutDrives(const std::filesystem::path& installation, const std::filesystem::path& drives);

} // namespace korvex
