#pragma once

#include <stdexcept>

namespace korvex {

/// Ends the running command. The forms layer shows the message, which is Chinese and names the file
/// and the cause.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace korvex
