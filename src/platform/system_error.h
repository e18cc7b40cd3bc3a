#pragma once

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <qt_windows.h>
#endif

namespace korvex {

// The system's own error texts are English and name host paths, so a cause is built from its code alone.

/// Before a call whose failure is to be told by its cause.
inline void clearSystemError() {
#ifdef _WIN32
    SetLastError(0);
#else
    errno = 0;
#endif
}

/// The system's error of the call that has just failed, taken before anything else could change it.
inline std::error_code lastSystemError() {
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

} // namespace korvex
