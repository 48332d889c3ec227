#pragma once
// A benchmark's databases carry its process's number ("velmo_bench_<pid>_..."): its cleanup drops
// only its own, so benchmarks run side by side (or two runs of one) keep each other's.
#include <unistd.h>

#include <string>

namespace bench {

inline std::string ownPrefix() { return "velmo_bench_" + std::to_string(getpid()) + "_"; }

// "velmo_bench_lista" (or "bench_lista") as this process's database.
inline std::string ownName(const std::string& name) {
    for (const std::string p : {"velmo_bench_", "bench_"})
        if (name.compare(0, p.size(), p) == 0) return ownPrefix() + name.substr(p.size());
    return ownPrefix() + name;
}

}  // namespace bench
