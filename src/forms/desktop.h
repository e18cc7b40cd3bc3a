#pragma once

#include "platform/path.h"

#include <functional>

namespace korvex {

/// The whole of a program's main(). A Failure that ends `program` is shown, and the status is then 1.
int runProgram(int argc, char** argv, const std::function<void()>& program);

/// Opens the file with the desktop's viewer, or says that it is missing.
void showHelp(const Path& file);

void beep();
std::string clipboardText();
void setClipboardText(std::string_view text);

/// Shows the hourglass for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();
};

} // namespace korvex
