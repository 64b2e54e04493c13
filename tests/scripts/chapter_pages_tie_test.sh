#!/usr/bin/env bash
# A chapter's pages are numbered once: its last content page is a constant
# beside its page table, its summary page and its row of the chapter table
# follow from it, and the table must hold exactly the pages the constant
# gives. So a chapter whose constant moves back (and its row with it, as it
# now does by itself) while its table keeps the page does not compile: that
# page would never be shown, its summary page showing the page before. Each
# page table is made by lessons::pageTable<row, first page, last page>
# (src/lessons/page_table.h), which does not compile on a wrong count. This
# compiles each page table against a copy of src/ with its constant one page
# back, and expects the compiler to refuse that very table with the maker's
# message; each table of the tree as it is must compile. Each source is
# compiled once as it is, however many tables it holds, and once for each
# of its tables: a few at a time, as many as the machine has cores, at most
# four.
#
# Which tables and constants, is read from the tree, so that a chapter added
# as docs/chapters.md says is tied without a change here:
#   - the chapters are the procedures the rows of the chapter table name in
#     src/lessons (`.procedure = u"..."`);
#   - a chapter's class is the one src/lessons/register.cpp registers under
#     its procedure, and its page tables are the arrays named k...Pages in
#     the sources beside the class's header that share its name (reaming.h:
#     reaming_pages.cpp; threads.h: threads_texts.cpp; milling.h:
#     milling_pages.cpp, with two tables);
#   - each of those must be made by pageTable; its constant is the first
#     name of its last page (`pageTable<Row, 0, kLastContentPage>`,
#     `pageTable<Row, 0, kMillingBandPages - 1>`), as defined in the header
#     of the table's own name or else in the one header the table's source
#     includes that defines it; it is moved back whatever it is written as
#     (a number, or a page of the chapter it runs on behind).
# A table made otherwise fails, and so does a chapter with no page table, so
# none is left out unseen; and the reading itself must fail on a copy of the
# tree where any one table has lost its check.
# Usage: chapter_pages_tie_test.sh <c++ compiler> <Qt Widgets include dirs, ";"-separated>
set -euo pipefail
# shellcheck source=compile_test_setup.sh
source "$(dirname "$0")/compile_test_setup.sh"
expected="a page table holds exactly the pages its constants give"
maker="lessons::pageTable<row, first page, last page>"

# One line "<table> <first line> <call line> <constant>" for each page table
# of <source>: an array named k...Pages (a count, `constexpr int`, is none).
# <call line> is the line of the maker's "(", where the compiler places its
# refusal; <constant> is the first name of the last page of its pageTable,
# or "-" where the table is not made by pageTable.
page_tables() {
  awk '
    function report(   args, depth, i, c, last, name) {
      if (!match(text, /=[ \t]*(lessons::)?pageTable[ \t]*</)) { print table, first, first, "-"; return }
      args = substr(text, RSTART + RLENGTH)
      depth = 1; last = 0
      for (i = 1; i <= length(args) && depth > 0; ++i) {
        c = substr(args, i, 1)
        if (c == "<") ++depth
        else if (c == ">") --depth
        else if (c == "," && depth == 1) last = i
      }
      name = substr(args, last + 1, i - last - 2)
      if (!last || !match(name, /[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*/)) {
        print table, first, first, "-"; return
      }
      name = substr(name, RSTART, RLENGTH)
      sub(/.*::/, "", name)
      print table, first, call, name
    }
    !inside && /constexpr/ && !/constexpr[ \t]+(int|std::size_t)[ \t]/ \
        && match($0, /[ \t*]k[A-Za-z0-9_]*Pages[ \t]*(\[[^]]*\])?[ \t]*=/) {
      table = substr($0, RSTART + 1, RLENGTH - 1)
      sub(/[ \t\[=].*/, "", table)
      inside = 1; first = NR; call = 0; text = ""
    }
    inside {
      text = text " " $0
      if (!call && index(text, ">(")) call = NR
      if (index($0, "{") || index($0, ";")) { inside = 0; if (!call) call = first; report() }
    }' "$1"
}

# tied <src folder>: one line "<chapter> <header> <constant> <source> <table>
# <first line> <call line>" for each page table of each chapter of the
# chapter table (paths under src/), or a line "FAIL: ..." and status 1
# where the tree does not say.
tied() {
  local src=$1 status=0 procedure class header stem source constant defined tables table first call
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
    tables=0
    for source in "$stem"_*.cpp; do
      [ -f "$source" ] || continue
      while read -r table first call constant; do
        tables=$((tables + 1))
        if [ "$constant" = - ]; then
          echo "FAIL: $procedure: its page table $table (${source#"$src"/}:$first) is not made by $maker," \
            "so nothing checks that it holds exactly its pages (\"$expected\")"
          status=1
          continue
        fi
        defined=""
        if grep -qE "constexpr int $constant = " "${source%.cpp}.h" 2>/dev/null; then
          defined=${source%.cpp}.h
        else
          # One grep over all its headers: each process counts on a busy machine.
          local include headers=() hits=()
          for include in $(sed -nE 's/^#include "(.*)"/\1/p' "$source"); do
            [ -f "$src/$include" ] && headers+=("$src/$include")
          done
          [ ${#headers[@]} = 0 ] || mapfile -t hits < <(grep -lE "constexpr int $constant = " "${headers[@]}" || true)
          [ ${#hits[@]} = 1 ] && defined=${hits[0]}
        fi
        if [ -z "$defined" ]; then
          echo "FAIL: $procedure: no one header that ${source#"$src"/} includes defines $constant"
          status=1
          continue
        fi
        echo "$procedure ${defined#"$src"/} $constant ${source#"$src"/} $table $first $call"
      done < <(page_tables "$source")
    done
    if [ "$tables" = 0 ]; then
      echo "FAIL: $procedure: no page table (an array named k...Pages made by $maker)" \
        "beside ${header#"$src"/}"
      status=1
    fi
  done
  return $status
}

# The options of every compile; the toolkit's headers that the sources read
# are parsed once for all of them (parsed_once, compile_test_setup.sh).
flags=(-std=c++20 -fPIC -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_PRINTSUPPORT_LIB)

# compile <copy> <source>: the source against the tree in <copy>, its output
# and status the compiler's.
compile() {
  "$compiler" "${flags[@]}" "${prefix[@]}" -fsyntax-only -I"$1/src" "${includes[@]}" "$1/src/$2" 2>&1
}

# as_is <n> <source>: the source compiles against the tree as it is; writes
# a line and fails where it does not.
as_is() {
  local source=$2 out
  if ! out=$(compile "$root" "$source"); then
    echo "FAIL: $source does not compile as it is:"
    echo "$out" | grep -m5 error || true
    return 1
  fi
  echo "ok: $source compiles as it is"
}

# check <n> <header> <constant> <source> <table> <first line> <call line>:
# the table against a copy of src/ with its constant one page back; writes a
# line and fails on a fault.
check() {
  local header=$2 constant=$3 source=$4 table=$5 first=$6 call=$7 copy="$work/$1" out line
  mkdir -p "$copy"
  cp -r "$root/src" "$copy/src"
  grep -qE "inline constexpr int $constant = [^;]+;" "$copy/src/$header" \
    || { echo "FAIL: no \"inline constexpr int $constant = ...;\" in $header"; return 1; }
  sed -i -E "s/(inline constexpr int $constant = )([^;]+);/\1(\2) - 1;/" "$copy/src/$header"
  if out=$(compile "$copy" "$source"); then
    echo "FAIL: $header with $constant one page back compiles: a page of $table in $source is never shown"
    return 1
  fi
  # The refusal must be the maker's, and placed at this table's own call.
  if grep -qF "$expected" <<<"$out"; then
    for ((line = first; line <= call; ++line)); do
      if grep -qF "$copy/src/$source:$line:" <<<"$out"; then
        echo "ok: $constant one page back in $header is refused by $table in $source"
        return 0
      fi
    done
  fi
  echo "FAIL: $constant one page back in $header is refused, but not by $table in $source (lines $first-$call):"
  echo "$out" | grep -m5 -E "error|required from|requested here" || true
  return 1
}

status=0
if ! list=$(tied "$root/src"); then
  grep '^FAIL' <<<"$list"
  status=1
fi
# Each table once, however many chapters share its source (milling's two).
mapfile -t tables < <(grep -v '^FAIL' <<<"$list" | awk '{print $2, $3, $4, $5, $6, $7}' | sort -u)
grep -v '^FAIL' <<<"$list" | awk '{print "chapter " $1 ": " $5 " in " $4 " against " $3 " in " $2}'

# The reading must see a table that lost its check. unplain <copy> <n>...:
# in <copy>, table n of the list made as a plain array instead of by the
# maker, for each n given.
unplain() {
  local copy=$1 i source table first call
  shift
  mkdir -p "$copy"
  [ -d "$copy/src" ] || cp -r "$root/src" "$copy/src"
  for i in "$@"; do
    read -r _ _ source table first call <<<"${tables[$i]}"
    perl -i -pe "s/pageTable<(.*), [^,<>]+, [^,<>]+>\(/std::to_array<\$1>(/ if \$. >= $first && \$. <= $call" \
      "$copy/src/$source"
    if sed -n "${first},${call}p" "$copy/src/$source" | grep -q "pageTable<"; then
      echo "FAIL: $table in $source could not be made a plain array for the reading's own check"
      return 1
    fi
  done
}
# unseen <copy> <words> <n>...: tables n made plain in <copy>, and each must
# be named by the reading of it as not made by the maker.
unseen() {
  local copy=$1 words=$2 i source table first reading fault=0
  shift 2
  unplain "$copy" "$@" || return 1
  reading=$(tied "$copy/src" || true)
  for i in "$@"; do
    read -r _ _ source table first _ <<<"${tables[$i]}"
    if grep -q "^FAIL: [A-Za-z0-9_]*: its page table $table ($source:$first) is not made by" <<<"$reading"; then
      echo "ok: $table in $source without its check is seen$words"
    else
      echo "FAIL: $table in $source without its check goes unseen$words"
      fault=1
    fi
  done
  return $fault
}
# Every table at once: each is named.
unseen "$work/unchecked" "" "${!tables[@]}" || status=1
# And the first table of each chapter that has more than one, alone: it is
# seen beside a table of the same chapter that keeps its own (milling's).
mapfile -t firsts < <(grep -v '^FAIL' <<<"$list" | awk '{n[$1]++; if (n[$1] == 1) t[$1] = $4 " " $5} \
  END {for (c in n) if (n[c] > 1) print t[c]}' | sort -u)
picked=()
for i in "${!tables[@]}"; do
  read -r _ _ source table _ <<<"${tables[$i]}"
  for f in "${firsts[@]}"; do
    [ "$f" = "$source $table" ] && picked+=("$i")
  done
done
if [ ${#picked[@]} = 0 ]; then
  echo "note: no chapter has two page tables tied, so none is taken alone beside another"
else
  unseen "$work/one" " beside its chapter's other table" "${picked[@]}" || status=1
fi

# And a chapter whose only table is no longer named as a page table.
read -r first_chapter _ _ first_source first_table first_line _ <<<"$(grep -v '^FAIL' <<<"$list" | head -1)"
if [ "$(grep -c "^$first_chapter " <<<"$list")" = 1 ]; then
  mkdir -p "$work/unnamed"
  cp -r "$root/src" "$work/unnamed/src"
  sed -i "${first_line}s/\b$first_table\b/kRows/" "$work/unnamed/src/$first_source"
  if grep -q "^FAIL: $first_chapter: no page table" <<<"$(tied "$work/unnamed/src" || true)"; then
    echo "ok: $first_chapter without a page table is seen"
  else
    echo "FAIL: $first_chapter without a page table goes unseen"
    status=1
  fi
fi

# The compiles, a few at a time (in_turns, compile_test_setup.sh): each
# source once as it is, however many tables it holds, and each table with
# its constant one page back. A turn is "as-is <source>" or "back <n>".
turns=() sources=()
declare -A seen=()
for i in "${!tables[@]}"; do
  read -r _ _ source _ <<<"${tables[$i]}"
  if [ -z "${seen[$source]:-}" ]; then
    seen[$source]=1
    sources+=("$source")
    turns+=("as-is $source")
  fi
  turns+=("back $i")
done
[ ${#sources[@]} = 0 ] || parsed_once "${sources[@]}"
compile_turn() {
  local kind what
  read -r kind what <<<"${turns[$1]}"
  if [ "$kind" = as-is ]; then
    as_is "$1" "$what"
  else
    # shellcheck disable=SC2086
    check "$1" ${tables[$what]}
  fi
}
in_turns compile_turn "${#turns[@]}" || status=1
exit $status
