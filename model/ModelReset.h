// Value-resets of the model's fixed tables: every row back to its zero state (names emptied).
#pragma once

#include <cstddef>

template <typename T, size_t N>
void ClearRows(T (&rows)[N])
{
    for (T& row : rows)
        row = T{};
}

template <typename T, size_t N, size_t M>
void ClearRows(T (&rows)[N][M])
{
    for (auto& inner : rows)
        ClearRows(inner);
}
