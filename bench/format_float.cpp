#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/rtl/Format.h"

// The figure a user compares: one million amounts through the money mask, beside a plain
// snprintf of the same values.
int main() {
    constexpr int n = 1000000;
    std::vector<double> values(n);
    for (int i = 0; i < n; ++i) values[i] = (static_cast<long long>(i) * 7919 % 10000000) / 100.0 - 25000.0;
    using clock = std::chrono::steady_clock;

    size_t sink = 0;
    auto t0 = clock::now();
    for (double v : values) sink += size_t(rtl::FormatFloat(QStringLiteral(",0.00"), v).size());
    auto t1 = clock::now();
    char buf[64];
    for (double v : values) sink += size_t(std::snprintf(buf, sizeof buf, "%.2f", v));
    auto t2 = clock::now();

    double ours = std::chrono::duration<double>(t1 - t0).count();
    double plain = std::chrono::duration<double>(t2 - t1).count();
    std::printf("FormatFloat(\",0.00\"): %.0f values/s; snprintf(\"%%.2f\"): %.0f values/s (%zu characters)\n", n / ours,
                n / plain, sink);
    std::printf("ratio %.2f (ours/snprintf values per second)\n", plain / ours);
    return 0;
}
