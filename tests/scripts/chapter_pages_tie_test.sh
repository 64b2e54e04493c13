#!/usr/bin/env bash
# A chapter's pages are numbered once: its last content page is a constant
# beside its page table, its summary page and its row of the chapter table
# follow from it, and the table must hold exactly the pages the constant
# gives. So a chapter whose constant moves back (and its row with it, as it
# now does by itself) while its table keeps the page does not compile: that
# page would never be shown, its summary page showing the page before. This
# compiles each chapter's page table against a copy of src/ with its
# constant one page back, and expects the compiler to refuse it with the
# table's own message; each table of the tree as it is must compile.
# Usage: chapter_pages_tie_test.sh <c++ compiler> <Qt Widgets include dirs, ";"-separated>
set -euo pipefail
# shellcheck source=compile_test_setup.sh
source "$(dirname "$0")/compile_test_setup.sh"
expected="a page table holds exactly the pages its constants give"

# header, its constant, the page table's source
chapters=(
  "lessons/tools/drilling_pages.h kLastContentPage lessons/tools/drilling_pages.cpp"
  "lessons/tools/reaming_pages.h kLastContentPage lessons/tools/reaming_pages.cpp"
  "lessons/tools/turning_tools.h kTurningPages lessons/tools/turning_tools_pages.cpp"
  "lessons/tools/milling.h kMillingBandPages lessons/tools/milling_pages.cpp"
  "lessons/tools/milling.h kLastColumnPage lessons/tools/milling_pages.cpp"
  "lessons/threads/threads_texts.h kLastTextPage lessons/threads/threads_texts.cpp"
  "lessons/threads/fasteners_texts.h kLastTextPage lessons/threads/fasteners_texts.cpp"
  "lessons/threads/tapping_texts.h kLastTextPage lessons/threads/tapping_texts.cpp"
  "lessons/fits/fit_concepts_pages.h kLastContentPage lessons/fits/fit_concepts_pages.cpp"
  "lessons/fits/iso_fits_pages.h kLastContentPage lessons/fits/iso_fits_pages.cpp"
)

# check <n> <header> <constant> <source>: writes a line and fails on a fault.
check() {
  local n=$1 header=$2 constant=$3 source=$4 copy="$work/$1" out
  mkdir -p "$copy"
  cp -r "$root/src" "$copy/src"
  compile() {
    "$compiler" -std=c++20 -fPIC -fsyntax-only -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_PRINTSUPPORT_LIB \
      -I"$copy/src" "${includes[@]}" "$copy/src/$source" 2>&1
  }
  if ! out=$(compile); then
    echo "FAIL: $source does not compile as it is:"
    echo "$out" | grep -m5 error || true
    return 1
  fi
  local before
  before=$(grep -E "inline constexpr int $constant = [0-9]+;" "$copy/src/$header") \
    || { echo "FAIL: no \"$constant = <number>;\" in $header"; return 1; }
  local value=${before##*= }
  value=${value%;}
  sed -i -E "s/(inline constexpr int $constant = )[0-9]+;/\1$((value - 1));/" "$copy/src/$header"
  if out=$(compile); then
    echo "FAIL: $header with $constant one page back compiles: a page of $source is never shown"
    return 1
  elif grep -qF "$expected" <<<"$out"; then
    echo "ok: $constant one page back in $header is refused"
  else
    echo "FAIL: $constant one page back in $header is refused, but not by its page table:"
    echo "$out" | grep -m5 error || true
    return 1
  fi
}

pids=()
for i in "${!chapters[@]}"; do
  # shellcheck disable=SC2086
  check "$i" ${chapters[$i]} >"$work/out$i" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$work/out$i"
done
exit $status
