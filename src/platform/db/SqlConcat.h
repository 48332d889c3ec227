#pragma once
// Joins SQL texts at compile time, so a part that several statements share (a common table
// expression, a column list) is written once and each statement stays one constant text.
#include <array>
#include <cstddef>

namespace platform::db {

template <std::size_t... N>
constexpr auto ConcatSql(const char (&... partes)[N]) {
    std::array<char, (N + ...) - sizeof...(N) + 1> texto{};
    std::size_t i = 0;
    for (const char* p : {static_cast<const char*>(partes)...})
        while (*p) texto[i++] = *p++;
    return texto;
}

}  // namespace platform::db
