#include "platform/ui/Timer.h"

#include <QTimer>

namespace platform::ui {

Timer::Timer(QObject* owner, const QString& name, int interval) : QObject(owner), interval_(interval) {
    setObjectName(name);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    sync();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    sync();
}

void Timer::sync() {
    timer_->stop();
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}

void Timer::tick() {
    if (!enabled_ || !OnTimer) return;
    Dispatch(this, [this] { OnTimer(this); });
}

}  // namespace platform::ui
