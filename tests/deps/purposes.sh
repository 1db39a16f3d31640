#!/usr/bin/env bash
# scripts/deps' purposes, as ./play, ./test and the other scripts rely on them:
#   - play and web name none of the packages that only the tests need (a browser, an
#     emulator, a cross compiler, the test and analysis tools);
#   - test holds every package of every other purpose, so ./test installs all that any
#     script asks for;
#   - ./play asks for play, ./play --web (through scripts/web) for web, ./test for test;
#   - an unknown purpose is refused with status 2, and --list installs nothing.
# usage: purposes.sh SOURCE_DIR
set -uo pipefail
root=$1
deps=$root/scripts/deps
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

only_for_tests='^(emscripten|chromium|wine|wine64|mingw-w64|g\+\+-mingw-w64.*|xvfb|xdotool|lintian|clang-tidy|libgtest-dev|libgmock-dev|googletest)$'
for purpose in play web; do
  list=$("$deps" --list "$purpose") || fail "scripts/deps --list $purpose failed"
  [ -n "$list" ] || fail "scripts/deps --list $purpose printed nothing"
  for package in $list; do
    if [ "$purpose" = web ] && [ "$package" = emscripten ]; then continue; fi
    [[ "$package" =~ $only_for_tests ]] && fail "$purpose names $package, which only the tests need"
  done
done

all=$("$deps" --list test)
for purpose in play web check package windows fuzz; do
  for package in $("$deps" --list "$purpose"); do
    grep -qx -- "$package" <<< "$all" || fail "test lacks $package of $purpose"
  done
done
[ "$("$deps" --list)" = "$all" ] || fail "scripts/deps with no purpose is not test"

grep -q '^step scripts/deps play$' "$root/play" || fail "./play does not ask for play"
grep -q '"$root/scripts/deps" web' "$root/scripts/web" || fail "scripts/web does not ask for web"
grep -q '^scripts/deps test$' "$root/test" || fail "./test does not ask for test"

"$deps" --list no-such-purpose > /dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown purpose is not refused with status 2"

[ "$failures" -eq 0 ] && echo "scripts/deps: every purpose as the scripts rely on it"
exit $((failures > 0))
