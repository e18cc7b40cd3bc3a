#pragma once

#include "forms/control.h"

class QTimer;

namespace korvex {

/// Ticks from start() until stop(), but never while its own handler is still running.
class Timer {
public:
    Timer(Window* window, std::string_view name, int milliseconds);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    Handler onTick;

    void start();
    void stop();
    bool running() const;

private:
    QTimer* timer_;
    bool ticking_ = false;
};

} // namespace korvex
