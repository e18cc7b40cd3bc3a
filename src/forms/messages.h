#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvex {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };
enum class Choices { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

struct BoxStyle {
    /// Without one, the box bears the program's title.
    std::optional<std::string> title;
    Icon icon = Icon::None;
    /// Without one, the first button.
    std::optional<Answer> defaultAnswer;
};

// In the text of a box, "\n" breaks the line.

void tell(std::string_view text, const BoxStyle& style = {});
Answer ask(std::string_view text, Choices choices, const BoxStyle& style = {});

/// With the title "警告" and the warning icon.
void warn(std::string_view text);
/// True unless `text` has been shown since some window last closed. From now on it counts as shown.
bool isNewMessage(std::string_view text);

/// Runs `show` before the next window or message shows, or else once the event at hand has been handled,
/// so that one message can gather what several steps of that event report.
void showSoon(std::function<void()> show);
/// Runs now what `showSoon` has been given: before a window or a message shows, or before the program waits
/// for another one.
void showWhatWaits();

void setProgramTitle(std::string_view title);

} // namespace korvex
