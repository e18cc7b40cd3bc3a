#include "forms/timer.h"

#include "forms/qt_support.h"
#include "forms/window.h"

#include <QTimer>
#include <QWidget>

namespace korvex {

Timer::Timer(Window* window, std::string_view name, int milliseconds) : timer_(new QTimer{&window->widget()}) {
    timer_->setObjectName(toQt(name));
    timer_->setInterval(milliseconds);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (std::exchange(ticking_, true)) return;
        guarded(onTick);
        ticking_ = false;
    });
}

Timer::~Timer() {
    delete timer_;
}

void Timer::start() {
    timer_->start();
}

void Timer::stop() {
    timer_->stop();
}

bool Timer::running() const {
    return timer_->isActive();
}

} // namespace korvex
