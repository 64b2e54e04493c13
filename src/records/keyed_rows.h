#pragma once
// Tables of texts looked up by a cause: each row names the cause it is for
// (its `key`), and a table is checked where it is written to hold one row
// for each cause, in the causes' order. So a cause added in the middle of
// its list, or two rows swapped, does not compile until each text stands
// beside its own cause again; the lookup by the cause's number is then
// always its own row. Nothing here shows a message.
#include <cstddef>

namespace records {

// Whether `rows` holds `count` rows, row i keyed by the cause numbered i.
template <typename Row, std::size_t N> consteval bool oneRowPerKey(const Row (&rows)[N], int count)
{
    if (int(N) != count)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (int(rows[i].key) != int(i))
            return false;
    return true;
}

} // namespace records
