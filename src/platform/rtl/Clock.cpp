/*
 * Keeps one process-wide clock setting, guarded by a mutex, that Now and Sleep consult on each
 * call: a fixed moment if set, otherwise the system time plus an offset in seconds.
 */
#include "platform/rtl/Clock.h"

#include <QThread>

#include <mutex>

namespace rtl {

namespace {
struct ClockState {
    std::mutex m;
    bool fixed = false;
    QDateTime moment;
    qint64 offset = 0;
};
ClockState& clockState() {
    static ClockState s;
    return s;
}
}  // namespace

QDateTime Now() {
    auto& s = clockState();
    std::lock_guard<std::mutex> g(s.m);
    if (s.fixed) return s.moment;
    return QDateTime::currentDateTime().addSecs(s.offset);
}

void Sleep(int milliseconds) {
    auto& s = clockState();
    {
        // The inner block releases the lock before the real wait below; holding it would block
        // every other thread's call to Now until the sleep ended.
        std::lock_guard<std::mutex> g(s.m);
        if (s.fixed) {
            s.moment = s.moment.addMSecs(milliseconds);
            return;
        }
    }
    QThread::msleep(unsigned(milliseconds));
}

void SetNowFixed(const QDateTime& moment) {
    auto& s = clockState();
    std::lock_guard<std::mutex> g(s.m);
    s.fixed = true;
    s.moment = moment;
}

void SetNowOffset(qint64 seconds) {
    auto& s = clockState();
    std::lock_guard<std::mutex> g(s.m);
    s.fixed = false;
    s.offset = seconds;
}

void ResetNow() {
    auto& s = clockState();
    std::lock_guard<std::mutex> g(s.m);
    s.fixed = false;
    s.offset = 0;
}

}  // namespace rtl
