#pragma once
// The local clock. Code that compares the workstation's time with anything reads it here, so a
// test can fix it or move it without waiting and without touching the machine's clock.
#include <QDateTime>

namespace rtl {

// The local date and time (to the second's fraction the system gives).
QDateTime Now();

// Waits that long; under a fixed clock the moment moves on instead, so tests never wait.
void Sleep(int milliseconds);

// Test hooks: a fixed moment, or the real clock moved by an offset; ResetNow goes back to the
// real clock.
void SetNowFixed(const QDateTime& moment);
void SetNowOffset(qint64 seconds);
void ResetNow();

}  // namespace rtl
