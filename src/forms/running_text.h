#pragma once

#include "forms/texts.h"

namespace korvex {

/// A text that travels from right to left through the room which the layout gives it.
class RunningText : public Label {
public:
    /// What has to leave on the left before the text enters again.
    enum class Lap { Text, Room };

    RunningText(Window* window, std::string_view name, std::string_view text, Lap lap);

    void enterFromRight();
    void advance(int pixels);

private:
    void moveTo(int left);

    Lap lap_;
    int left_ = 0;
};

} // namespace korvex
