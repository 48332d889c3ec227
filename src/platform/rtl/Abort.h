#pragma once
#include <exception>

namespace rtl {

// The silent abort: a refused action ends with it after showing its own message; the
// event dispatcher swallows it, and a dataset's Before event uses it to cancel the operation.
struct EAbort : std::exception {
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace rtl
