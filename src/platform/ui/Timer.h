#pragma once
// TTimer on QTimer: Enabled, Interval (ms) and OnTimer. Each tick runs through the dispatcher,
// so an error in the handler goes to the application's exception handler and a silent abort
// ends the tick quietly. Tests call the handler themselves instead of waiting for a tick.
#include <QObject>

#include "platform/ui/Form.h"

class QTimer;

namespace platform::ui {

class Timer : public QObject, public Control {
    Q_OBJECT
public:
    explicit Timer(QObject* owner, const QString& name = {}, int interval = 1000);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    Notify OnTimer;
    // Runs what the end of the interval runs, as if it had passed (a running timer only).
    void Expira() { tick(); }

private:
    void sync();
    void tick();
    QTimer* timer_;
    bool enabled_ = false;
    int interval_;
};

}  // namespace platform::ui
