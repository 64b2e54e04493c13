#!/usr/bin/env bash
# Keeps the notes in docs/ honest: every name they write in backquotes must
# exist in the tree.
#   - a path with a "/" (src/..., tests/..., scripts/...) must exist;
#   - a bare file name of code (reaming.h, quiz_screen.cpp) must exist
#     somewhere under src/;
#   - every identifier of any other quoted name (records::LessonResult,
#     QuizScreen::onNextClicked, LessonResult::parse(...).done()) must occur
#     as a whole word in src/ or CMakeLists.txt;
#   - the parts of a qualified name must belong together: in
#     quiz::QuizScreen::onNextClicked, QuizScreen must be declared in the
#     namespace quiz and onNextClicked in that class. A name may leave out
#     the namespaces around it (QuizScreen::onNextClicked); only std and Qt
#     are namespaces that are not the code's own;
#   - every link to another note must lead to a file of docs/.
# A name with "<" or "*" in it is a pattern (src/lessons/<group>/) and is
# left alone. Then the same check runs on a copy of the notes with a missing
# path, file, function and note planted, and two qualified names whose parts
# do not belong together, and must fail on each of them.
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

# Every name declared at the scope of a namespace or a class in src/, with
# the namespaces and classes around it ("quiz::QuizScreen::onNextClicked"),
# and each shorter ending that still has a "::" ("QuizScreen::onNextClicked").
# A text scan, not a compiler: it follows the braces of namespaces, classes
# and enums and leaves out comments, strings, preprocessor lines, what
# stands in brackets or after an "=", what another name qualifies (the
# "Chapter" of "viewer::Chapter") and the inside of every other block (a
# function's body), so a name counts only where it is declared.
read -r -d '' declared_names <<'AWK' || true
function record(w,   full) {
  full = path(depth) == "" ? w : path(depth) "::" w
  seen[full] = 1
  if (kind[depth] == "enum" && depth > 1)
    seen[path(depth - 1) == "" ? w : path(depth - 1) "::" w] = 1
}
function path(d,   p, i) {
  p = ""
  for (i = 1; i <= d; i++)
    if (name[i] != "")
      p = p == "" ? name[i] : p "::" name[i]
  return p
}
# What the statement st[1..n] opens with its "{": a namespace, a class,
# struct, union or enum, or any other block (a function's body, an initializer).
function open(   k, j, angle, nm) {
  if (blocks > 0)
    return "block"
  k = 1
  if (st[1] == "template") {
    angle = 0
    for (k = 2; k <= n; k++) {
      if (st[k] == "<") angle++
      if (st[k] == ">" && --angle == 0) break
    }
    k++
  }
  for (; k <= n; k++) {
    if (st[k] == "namespace") {
      nm = ""
      for (j = k + 1; j <= n; j++)
        if (st[j] != "::" && st[j] != "inline")
          nm = nm == "" ? st[j] : nm "::" st[j]
      opened = nm
      return "namespace"
    }
    if (st[k] == "extern" && n == 1) {
      opened = ""
      return "namespace"
    }
    if (st[k] ~ /^(class|struct|union|enum)$/)
      break
  }
  if (k > n)
    return "block"
  for (j = k + 1; j <= n; j++)
    if (st[j] == "(" || st[j] == "=")
      return "block"
  nm = st[k] == "enum" ? "enum" : "class"
  if (st[k] == "enum" && st[k + 1] ~ /^(class|struct)$/) {
    nm = "class"
    k++
  }
  for (j = k + 1; j <= n && st[j] == "["; j++)
    while (j <= n && !(st[j] == "]" && st[j + 1] != "]"))
      j++
  opened = ""
  if (st[j] ~ /^[A-Za-z_]/) {
    opened = st[j]
    for (j++; st[j] == "::" && st[j + 1] ~ /^[A-Za-z_]/; j += 2)
      opened = opened "::" st[j + 1]
  }
  return nm
}
function token(t,   k) {
  if (t == "{") {
    k = open()
    depth++
    kind[depth] = k
    name[depth] = k == "block" ? "" : opened
    if (k == "block")
      blocks++
    keptParens[depth] = parens
    keptEq[depth] = afterEq
    n = 0; parens = 0; afterEq = 0; prev = "{"
    return
  }
  if (t == "}") {
    if (depth > 0) {
      if (kind[depth] == "block")
        blocks--
      parens = keptParens[depth]
      afterEq = keptEq[depth]
      depth--
    }
    n = 0; prev = "}"
    return
  }
  if (t == ";" && parens == 0) {
    n = 0; afterEq = 0; prev = ";"
    return
  }
  if (t == "(") parens++
  if (t == ")" && parens > 0) parens--
  if (t == "=" && parens == 0) afterEq = 1
  if (t == "," && parens == 0) afterEq = 0
  if (t ~ /^[A-Za-z_]/ && blocks == 0 && parens == 0 && !afterEq && prev != "::" && prev != "." && prev != "->")
    record(t)
  st[++n] = t
  prev = t
}
FNR == 1 { depth = 0; blocks = 0; n = 0; parens = 0; afterEq = 0; prev = ""; comment = 0; directive = 0 }
{
  line = $0
  # A preprocessor line, and the lines it continues onto, declare nothing.
  if (directive || (!comment && line ~ /^[ \t]*#/)) {
    directive = line ~ /\\$/
    next
  }
  # Comments, strings and characters are left out.
  code = ""
  while (line != "") {
    if (comment) {
      if (!match(line, /\*\//)) { line = ""; break }
      line = substr(line, RSTART + 2)
      comment = 0
      continue
    }
    if (!match(line, /"|'|\/\/|\/\*/)) break
    code = code substr(line, 1, RSTART - 1) " "
    line = substr(line, RSTART)
    if (line ~ /^\/\//) { line = ""; break }
    if (line ~ /^\/\*/) { comment = 1; line = substr(line, 3); continue }
    if (substr(line, 1, 1) == "\"")
      match(line, /^"([^"\\]|\\.)*"?/)
    else
      match(line, /^'([^'\\]|\\.)*'?/)
    line = substr(line, RLENGTH + 1)
  }
  code = code line
  gsub(/::/, " \001 ", code)
  gsub(/->/, " \002 ", code)
  gsub(/[][{}();=,<>:.*&]/, " & ", code)
  gsub(/\001/, "::", code)
  gsub(/\002/, "->", code)
  count = split(code, toks, /[ \t]+/)
  for (i = 1; i <= count; i++)
    if (toks[i] != "")
      token(toks[i])
}
END {
  for (full in seen) {
    rest = full
    while (index(rest, "::")) {
      print rest
      rest = substr(rest, index(rest, "::") + 2)
    }
  }
}
AWK
declare -A declared scopes
external_scopes=(std Qt)
for s in "${external_scopes[@]}"; do
  scopes[$s]=1
done
# Read whole first, so that a scan that fails stops the check instead of
# passing it.
names=$(find src \( -name '*.h' -o -name '*.cpp' \) -type f -print0 | sort -z | xargs -0 awk "$declared_names") || {
  echo "the declarations of src/ could not be read"
  exit 1
}
while IFS= read -r q; do
  declared[$q]=1
  scopes[${q%%::*}]=1
done <<<"$names"

# Prints "file:line: what" for each name of the notes in $1 that the tree
# lacks; returns 1 when there was one.
check() {
  local dir=$1 bad=0 hit file line span target id rest qualified parts scope part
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
      rest=$span
      while [[ $rest =~ [A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)+ ]]; do
        qualified=${BASH_REMATCH[0]}
        rest=${rest#*"$qualified"}
        read -r -a parts <<<"${qualified//::/ }"
        scope=${parts[0]}
        if [ -z "${scopes[$scope]:-}" ]; then
          echo "$file:$line: no namespace or class of the code: $scope (in $span)"
          bad=1
          continue
        fi
        for part in "${parts[@]:1}"; do
          [ -n "${declared[$scope::$part]:-}" ] || {
            echo "$file:$line: $scope declares no $part (in $span)"
            bad=1
            break
          }
          scope=$scope::$part
        done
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
`viewer::LessonScreen` and `quiz::LessonScreen::encodeRecord` and `viewer::LessonScreen::encodeRecord`
[a note](README.md) and [a missing note](no_such_note.md)
PLANT
planted=$(check "$work/docs" || true)
echo "$planted"
expected="$work/docs/README.md:1: no such path: src/records/no_such_file.h
$work/docs/README.md:2: no such file under src: no_such_file.cpp
$work/docs/README.md:3: no such name in the code: noSuchFunction (in records::PupilSession::noSuchFunction())
$work/docs/README.md:3: records::PupilSession declares no noSuchFunction (in records::PupilSession::noSuchFunction())
$work/docs/README.md:4: quiz declares no LessonScreen (in quiz::LessonScreen::encodeRecord)
$work/docs/README.md:4: viewer::LessonScreen declares no encodeRecord (in viewer::LessonScreen::encodeRecord)
$work/docs/README.md:5: link to a missing note: no_such_note.md"
if [ "$planted" != "$expected" ]; then
  echo "the check did not report exactly the planted names"
  status=1
fi
exit $status
