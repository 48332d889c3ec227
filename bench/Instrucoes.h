#pragma once
// The instructions this thread runs in user space, from the processor's counter: a figure of
// work that the other builds sharing the machine do not blur, as they blur wall-clock time.
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace bench {

class Instrucoes {
public:
    Instrucoes() {
        perf_event_attr a;
        std::memset(&a, 0, sizeof a);
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        fd_ = int(syscall(__NR_perf_event_open, &a, 0, -1, -1, 0));
    }
    ~Instrucoes() {
        if (fd_ >= 0) close(fd_);
    }
    Instrucoes(const Instrucoes&) = delete;
    Instrucoes& operator=(const Instrucoes&) = delete;
    // False where the system does not let the process count (perf_event_paranoid, a container).
    bool disponivel() const { return fd_ >= 0; }
    long long agora() const {
        long long v = 0;
        if (fd_ < 0 || read(fd_, &v, sizeof v) != sizeof v) return 0;
        return v;
    }

private:
    int fd_ = -1;
};

}  // namespace bench
