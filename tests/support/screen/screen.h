#pragma once

#include <memory>
#include <string>

class QProcess;

namespace korvex {

/// An X server of its own, on which the built programs run as processes, one at a time. Whatever does
/// not happen within half a minute throws.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// `program` is in the build's folder of executables.
    void start(const std::string& program);
    /// The caption of the next window to appear, which becomes the front window.
    std::string awaitWindow();
    /// Waits until no window of this caption, and no menu or list that pops up, is on the screen: a dialog
    /// that has been answered may take a moment to close.
    void awaitGone(const std::string& caption);
    /// The caption of the program's first window, once it holds `part` in letters of either case: how a
    /// test knows that the program has opened a project, whose name its caption shows.
    std::string awaitCaption(const std::string& part);
    /// Makes the program's first window the front window again, once what it was given has been done.
    void backToFirst();
    /// Waits until the program has handled everything that it was given and come back to waiting for
    /// more, as a window that has just appeared has once it takes keys.
    void settle();
    /// Presses the front window's close box.
    void closeWindow();
    /// Presses a key in the front window, by its X name: "Return", "y", "ctrl+o".
    void press(const std::string& keys);
    /// Types letters, digits and dots into the front window.
    void type(const std::string& text);
    /// Clicks into the front window, so many pixels from its top left corner.
    void click(int x, int y);
    /// The exit status; -1 after a crash.
    int awaitExit();
    /// The most memory that the running program has had resident.
    long peakKilobytes() const;
    /// Ends the program at once, as a crash would.
    void kill();

private:
    struct Connection;

    std::unique_ptr<QProcess> server_, program_;
    std::unique_ptr<Connection> x_;
    unsigned long first_ = 0;
    long pings_ = 0;
};

} // namespace korvex
