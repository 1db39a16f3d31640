#!/usr/bin/env bash
# ./play against a copy of the source tree in which the window's main.cpp has a syntax
# error: it must show the compiler's own error (file, line, "error:") and end with a
# failure status, never a hint in place of the error and never 0.
# usage: compiler_error_fails_loudly.sh SOURCE_DIR WORK_DIR
# The copy and its build folder stay in WORK_DIR from run to run, the files copied with
# their times, so that a later run rebuilds only the broken file.
set -euo pipefail
source_dir=$1
work=$2
tree=$work/tree
mkdir -p "$tree"
# The sources, as a fresh clone has them: no build folders (this one too, wherever it
# lies in the tree), no installed node modules.
excludes=(--exclude='./build*' --exclude='./.git' --exclude='node_modules')
inside=$(realpath --relative-to="$source_dir" "$work")
[[ "$inside" == ..* ]] || excludes+=(--exclude="./$inside")
tar -C "$source_dir" "${excludes[@]}" -cf - . | tar -C "$tree" -xf -
broken=src/platform/qt/main.cpp
marker="brn_deliberate_syntax_error"
printf '\nint %s(  // a syntax error, put here by tests/play\n' "$marker" >> "$tree/$broken"

status=0
(cd "$tree" && unset DISPLAY WAYLAND_DISPLAY && QT_QPA_PLATFORM=offscreen ./play) > "$work/play.log" 2>&1 || status=$?
fail() {
  cat "$work/play.log"
  echo "FAILED: $*"
  exit 1
}
[ "$status" -ne 0 ] || fail "./play ended with status 0 after a compiler error"
grep -q "main.cpp:[0-9]*:[0-9]*: error:" "$work/play.log" || fail "./play did not show the compiler's error"
grep -q "$marker" "$work/play.log" || fail "./play did not show the broken line"
! grep -q "not built yet" "$work/play.log" || fail "./play printed a hint in place of the error"
echo "./play ended with status $status and showed the compiler's error:"
grep -m 3 "error:" "$work/play.log"
