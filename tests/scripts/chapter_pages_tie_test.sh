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
#
# Which tables and constants, is read from the tree, so that a chapter added
# as docs/chapters.md says is tied without a change here:
#   - the chapters are the procedures the rows of the chapter table name in
#     src/lessons (`.procedure = u"..."`);
#   - a chapter's class is the one src/lessons/register.cpp registers under
#     its procedure, and its page tables are the size checks carrying the
#     message below in the sources beside the class's header that share its
#     name (reaming.h: reaming_pages.cpp; threads.h: threads_texts.cpp);
#   - a table's constant is the first name after the "==" of its check, as
#     defined in the header of the table's own name or else in the one
#     header the table's source includes that defines it; it is moved back
#     whatever it is written as (a number, or a page of the chapter it runs
#     on behind).
# A chapter with no table so tied fails, so none is left out unseen; and
# the reading itself must fail on a copy of the tree where one chapter's
# table has lost its check.
# Usage: chapter_pages_tie_test.sh <c++ compiler> <Qt Widgets include dirs, ";"-separated>
set -euo pipefail
# shellcheck source=compile_test_setup.sh
source "$(dirname "$0")/compile_test_setup.sh"
expected="a page table holds exactly the pages its constants give"

# The first name after "==" in each size check of <source> that carries the
# message, one a line.
checked_constants() {
  awk -v message="$expected" '
    /static_assert\(/ { inside = 1; text = "" }
    inside { text = text " " $0 }
    inside && /\);/ {
      inside = 0
      if (index(text, message) && match(text, /==[ \t]*[A-Za-z_][A-Za-z0-9_]*/)) {
        name = substr(text, RSTART, RLENGTH)
        sub(/==[ \t]*/, "", name)
        print name
      }
    }' "$1"
}

# tied <src folder>: one line "<chapter> <header> <constant> <source>" for
# each page table of each chapter of the chapter table (paths under src/),
# or a line "FAIL: ..." and status 1 where the tree does not say.
tied() {
  local src=$1 status=0 procedure class header stem source constant defined found
  local procedures
  procedures=$(grep -rhoE '\.procedure = u"[A-Za-z0-9_]+"' "$src/lessons" | sed -E 's/.*u"(.*)"/\1/' | sort -u)
  if [ -z "$procedures" ]; then
    echo "FAIL: no row of the chapter table in $src/lessons"
    return 1
  fi
  for procedure in $procedures; do
    class=$(grep -oE "add\(u\"$procedure\", std::make_unique<[A-Za-z0-9_]+>" "$src/lessons/register.cpp" \
      | sed -E 's/.*<(.*)>/\1/') || true
    if [ -z "$class" ]; then
      echo "FAIL: $procedure: no class registered under it in lessons/register.cpp"
      status=1
      continue
    fi
    header=$(grep -rlE "^class $class\b" "$src/lessons" --include='*.h' | head -1) || true
    if [ -z "$header" ]; then
      echo "FAIL: $procedure: no header of src/lessons declares class $class"
      status=1
      continue
    fi
    stem=${header%.h}
    found=0
    for source in "$stem"_*.cpp; do
      [ -f "$source" ] || continue
      for constant in $(checked_constants "$source"); do
        defined=""
        if grep -qE "constexpr int $constant = " "${source%.cpp}.h" 2>/dev/null; then
          defined=${source%.cpp}.h
        else
          local include
          for include in $(grep -oE '^#include "[^"]+"' "$source" | sed -E 's/#include "(.*)"/\1/'); do
            if [ -f "$src/$include" ] && grep -qE "constexpr int $constant = " "$src/$include"; then
              [ -z "$defined" ] || { defined=ambiguous; break; }
              defined=$src/$include
            fi
          done
        fi
        if [ -z "$defined" ] || [ "$defined" = ambiguous ]; then
          echo "FAIL: $procedure: no one header that ${source#"$src"/} includes defines $constant"
          status=1
          continue
        fi
        echo "$procedure ${defined#"$src"/} $constant ${source#"$src"/}"
        found=1
      done
    done
    if [ "$found" = 0 ]; then
      echo "FAIL: $procedure: no page table beside ${header#"$src"/} checks its size against its constants" \
        "(\"$expected\")"
      status=1
    fi
  done
  return $status
}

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
  grep -qE "inline constexpr int $constant = [^;]+;" "$copy/src/$header" \
    || { echo "FAIL: no \"inline constexpr int $constant = ...;\" in $header"; return 1; }
  sed -i -E "s/(inline constexpr int $constant = )([^;]+);/\1(\2) - 1;/" "$copy/src/$header"
  if out=$(compile); then
    echo "FAIL: $header with $constant one page back compiles: a page of $source is never shown"
    return 1
  elif grep -qF "$expected" <<<"$out"; then
    echo "ok: $constant one page back in $header is refused by $source"
  else
    echo "FAIL: $constant one page back in $header is refused, but not by its page table:"
    echo "$out" | grep -m5 error || true
    return 1
  fi
}

status=0
if ! list=$(tied "$root/src"); then
  grep '^FAIL' <<<"$list"
  status=1
fi
# Each table once, however many chapters share its source (milling's two).
mapfile -t tables < <(grep -v '^FAIL' <<<"$list" | awk '{print $2, $3, $4}' | sort -u)
grep -v '^FAIL' <<<"$list" | awk '{print "chapter " $1 ": " $4 " against " $3 " in " $2}'

# The reading must see a chapter whose table lost its check: the first
# chapter's table, in a copy of the tree, without the message.
first=$(grep -v '^FAIL' <<<"$list" | head -1)
read -r first_chapter _ _ first_source <<<"$first"
mkdir -p "$work/unchecked"
cp -r "$root/src" "$work/unchecked/src"
sed -i "s/$expected/a size it keeps/" "$work/unchecked/src/$first_source"
unchecked=$(tied "$work/unchecked/src") || true
if grep -q "^FAIL: $first_chapter: no page table" <<<"$unchecked"; then
  echo "ok: $first_chapter without its page table's check is seen"
else
  echo "FAIL: $first_chapter without its page table's check in $first_source goes unseen"
  status=1
fi

pids=()
for i in "${!tables[@]}"; do
  # shellcheck disable=SC2086
  check "$i" ${tables[$i]} >"$work/out$i" 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$work/out$i"
done
exit $status
