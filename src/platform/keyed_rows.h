#pragma once
// Tables of texts looked up by a cause: each row names the cause it is for
// (its `key`), and a table is checked where it is written to hold one row
// for each cause, in the causes' order. So a cause added in the middle of
// its list, or two rows swapped, does not compile until each text stands
// beside its own cause again; the lookup by the cause's number is then
// always its own row.
//
// The check is made of one template per row, so that the compiler's error
// names the row: "[with ... Row = 3; auto Holds = records::FileCause::DiskFull;
// auto Belongs = records::FileCause::NoAccess]", the table in the lines
// "required from" above it; a key without a row, or a row past the last
// key, is named the same way. Nothing here shows a message.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace platform {

namespace keyed_rows {

// Row `Row` holds the key `Holds`, where the key `Belongs` (numbered `Row`)
// belongs.
template <std::size_t Row, auto Holds, auto Belongs> consteval bool rowHoldsItsOwnKey()
{
    static_assert(Holds == Belongs, "this row (Row) holds another key (Holds) than the one of its place (Belongs)");
    return true;
}

// The table ends before the key `Missing`, which has no row.
template <auto Missing> consteval bool keyHasARow()
{
    static_assert(Missing != Missing, "the table ends before this key (Missing), which has no row");
    return true;
}

// Row `Row`, holding `Holds`, stands past the place of the last key.
template <std::size_t Row, auto Holds> consteval bool rowWithinTheKeys()
{
    static_assert(Row != Row, "this row (Row, holding Holds) stands past the place of the last key");
    return true;
}

template <const auto& Rows, typename Key, std::size_t... Row> consteval bool rowsInPlace(std::index_sequence<Row...>)
{
    return (rowHoldsItsOwnKey<Row, Rows[Row].key, static_cast<Key>(Row)>() && ...);
}

} // namespace keyed_rows

// Whether `Rows` holds one row per key, row i keyed by the cause numbered i,
// up to `End`, the enumerator that ends the keys' enum and counts them; a
// table that does not, does not compile, with an error naming each row out
// of place, the first key without a row or the first row past the last key.
template <const auto& Rows, auto End> consteval bool oneRowPerKey()
{
    constexpr int count = int(End);
    constexpr std::size_t rows = std::extent_v<std::remove_cvref_t<decltype(Rows)>>;
    using Key = std::remove_cvref_t<decltype(Rows[0].key)>;
    static_assert(count > 0, "a keyed table has at least one key");
    keyed_rows::rowsInPlace<Rows, Key>(std::make_index_sequence<rows>());
    if constexpr (int(rows) < count)
        keyed_rows::keyHasARow<static_cast<Key>(rows)>();
    if constexpr (int(rows) > count)
        keyed_rows::rowWithinTheKeys<std::size_t(count), Rows[count].key>();
    return true;
}

} // namespace platform
