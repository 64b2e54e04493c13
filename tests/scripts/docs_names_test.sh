#!/usr/bin/env bash
# Keeps the notes in docs/ honest: every name they write in backquotes must
# exist in the tree.
#   - a path with a "/" (src/..., tests/..., scripts/...) must exist;
#   - a bare file name of code (reaming.h, quiz_screen.cpp) must exist
#     somewhere under src/;
#   - every identifier of any other quoted name (records::LessonResult,
#     QuizScreen::onNextClicked, LessonResult::parse(...).done()) must occur
#     as a whole word in src/ or CMakeLists.txt;
#   - every link to another note must lead to a file of docs/.
# A name with "<" or "*" in it is a pattern (src/lessons/<group>/) and is
# left alone. Then the same check runs on a copy of the notes with a missing
# path, file and function planted, and must fail on each of them.
# Usage: docs_names_test.sh [docs folder]; exit 0 when all is well.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every word of the code, and every file name under src/, looked up in
# memory: the notes name a few hundred.
declare -A words files
while IFS= read -r w; do
  words[$w]=1
done < <(grep -rhoE '[A-Za-z_][A-Za-z0-9_]*' src CMakeLists.txt tests/CMakeLists.txt | sort -u)
while IFS= read -r f; do
  files[$f]=1
done < <(find src -type f -printf '%f\n')

# Prints "file:line: what" for each name of the notes in $1 that the tree
# lacks; returns 1 when there was one.
check() {
  local dir=$1 bad=0 hit file line span target id rest
  local notes=("$dir"/*.md)
  [ -e "${notes[0]}" ] || { echo "$dir: no notes found"; return 1; }
  while IFS= read -r hit; do
    file=${hit%%:*}
    hit=${hit#*:}
    line=${hit%%:*}
    span=${hit#*:}
    span=${span#\`}
    span=${span%\`}
    case $span in
      *'<'* | *'*'*) continue ;;
    esac
    if [[ $span == */* ]]; then
      [ -e "$span" ] || { echo "$file:$line: no such path: $span"; bad=1; }
    elif [[ $span =~ ^[A-Za-z0-9_.-]+\.(h|cpp)$ ]]; then
      [ -n "${files[$span]:-}" ] || { echo "$file:$line: no such file under src: $span"; bad=1; }
    elif [[ $span =~ ^[A-Za-z0-9_.-]+\.[a-z]+$ ]]; then
      continue # a file the program makes (mechdata.dat) or a note
    else
      rest=$span
      while [[ $rest =~ [A-Za-z_][A-Za-z0-9_]* ]]; do
        id=${BASH_REMATCH[0]}
        rest=${rest#*"$id"}
        [ ${#id} -ge 2 ] || continue
        [ -n "${words[$id]:-}" ] || { echo "$file:$line: no such name in the code: $id (in $span)"; bad=1; }
      done
    fi
  done < <(grep -HnoE '`[^`]+`' "${notes[@]}" || true)
  while IFS= read -r hit; do
    file=${hit%%:*}
    hit=${hit#*:}
    line=${hit%%:*}
    target=${hit#*](}
    target=${target%)}
    [ -e "$dir/$target" ] || { echo "$file:$line: link to a missing note: $target"; bad=1; }
  done < <(grep -HnoE '\]\([A-Za-z0-9_.-]+\.md\)' "${notes[@]}" || true)
  return $bad
}

status=0
echo "== the notes as they are"
check "${1:-docs}" || status=1

# The check itself, on a note of its own: each planted name must be
# reported, and the names beside them that exist must not.
echo "== a note with names that do not exist"
mkdir "$work/docs"
cat >"$work/docs/README.md" <<'PLANT'
`src/records/pupil_session.h` and `src/records/no_such_file.h`
`pupil_session.cpp` and `no_such_file.cpp`
`records::PupilSession::storeLessonResult()` and `records::PupilSession::noSuchFunction()`
[a note](README.md) and [a missing note](no_such_note.md)
PLANT
planted=$(check "$work/docs" || true)
echo "$planted"
expected="$work/docs/README.md:1: no such path: src/records/no_such_file.h
$work/docs/README.md:2: no such file under src: no_such_file.cpp
$work/docs/README.md:3: no such name in the code: noSuchFunction (in records::PupilSession::noSuchFunction())
$work/docs/README.md:4: link to a missing note: no_such_note.md"
if [ "$planted" != "$expected" ]; then
  echo "the check did not report exactly the four planted names"
  status=1
fi
exit $status
