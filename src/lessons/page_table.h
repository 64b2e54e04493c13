#pragma once
// The maker of a chapter's page table. A chapter numbers its pages once, in
// constants beside its table (its first and last page); its summary page and
// its row of the chapter table follow from them. A table made here holds one
// row for each page from `First` to `Last` or does not compile, so a
// constant moved back while the table keeps a page (which the pupil would
// then never see) is refused where the table is written, and each table
// carries its own check. Every table of a chapter's pages named `k...Pages`
// is made here; the compile-time tie of the tests reads it so.
#include <array>
#include <cstddef>
#include <utility>

namespace lessons {

template <typename Row, int First, int Last, std::size_t N> constexpr std::array<Row, N> pageTable(Row (&&rows)[N])
{
    static_assert(N == std::size_t(Last - First + 1),
        "a page table holds exactly the pages its constants give, so they cannot move apart");
    return std::to_array(std::move(rows));
}

} // namespace lessons
