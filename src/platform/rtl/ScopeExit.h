#pragma once
#include <utility>

namespace rtl {

// Runs a routine when the scope ends, however it ends (return, exception, the silent abort).
// The routine must not throw: it runs from a destructor.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

// A flag raised for the rest of the scope: set on construction, cleared when the scope ends.
class [[nodiscard]] FlagUp {
public:
    explicit FlagUp(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagUp() { flag_ = false; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    bool& flag_;
};

// A variable keeps its current value back: whatever the scope sets, the value it had returns
// when the scope ends.
template <class T>
class [[nodiscard]] Restore {
public:
    explicit Restore(T& var) : var_(var), saved_(var) {}
    ~Restore() { var_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& var_;
    T saved_;
};

}  // namespace rtl
