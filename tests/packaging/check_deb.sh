#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it: its name and control fields, that it
# holds exactly the install tree (installed stripped, byte for byte), that its programs
# are stripped, and that lintian reports no error.
#   check_deb.sh BUILD_DIR VERSION APP_ID
set -uo pipefail
build=$1 version=$2 id=$3
. "$(dirname "$0")/tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
arch=$(dpkg --print-architecture)
deb=$scratch/out/brenlatto_${version}_${arch}.deb

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$scratch/out") > "$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; exit 1; }
check "cpack built brenlatto_${version}_${arch}.deb" test -f "$deb"
[ -f "$deb" ] || { finish; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
fields_right() {
  [ "$(field Package)" = brenlatto ] && [ "$(field Version)" = "$version" ] && [ "$(field Section)" = games ] &&
    [ "$(field Architecture)" = "$arch" ] || return 1
  field Depends | grep -q 'libc6' && field Depends | grep -q 'libqt6widgets6' && field Depends | grep -q 'libsdl2-2.0-0' || { echo "  Depends: $(field Depends)"; return 1; }
  # A summary line and an extended description of several lines.
  [ "$(field Description | wc -l)" -ge 4 ] || return 1
}
check "control fields: name, version, section games, computed Depends, extended description" fields_right

dpkg-deb -x "$deb" "$scratch/deb"
check "the package holds exactly the expected files" diff <(expected_files "$id") <(files_under "$scratch/deb")
DESTDIR=$scratch/tree cmake --install "$build" --prefix /usr --strip > /dev/null
check "the package's files are the install tree's, byte for byte" diff -r "$scratch/tree" "$scratch/deb"
stripped() {
  local program
  for program in usr/games/brenlatto usr/bin/brn-sim usr/bin/brn-data; do
    file "$scratch/deb/$program" | grep -q ', stripped' || { echo "  $program is not stripped"; return 1; }
  done
}
check "the programs are stripped" stripped

lintian --no-tag-display-limit "$deb" > "$scratch/lintian.txt" 2>&1
cat "$scratch/lintian.txt"
check "lintian reports no error" bash -c "! grep -q '^E:' '$scratch/lintian.txt'"

finish
