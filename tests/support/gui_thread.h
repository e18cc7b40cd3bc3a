#pragma once

#include <functional>

// A modal dialog does not return until it closes, so a test cannot drive one from the thread that shows
// it. The tests therefore run on a thread of their own, and the two take turns: while the test runs, the
// windows' thread stands still.

namespace korvex {

/// Runs `look` on the windows' thread. It must not cause any event. What it throws comes back here.
void inspect(const std::function<void()>& look);

/// Runs `action` on the windows' thread, and returns when the program waits for the designer again: the
/// action has ended, or stands in a dialog or a message box.
void perform(std::function<void()> action);

/// Returns when every program that was started without waiting has ended.
void awaitStartedPrograms();

} // namespace korvex
