# Shared by the install and package checks: what an installation of Brenlatto holds, and
# a tally of the checks. Source it; it sets nothing else.

# Every file an installation under /usr holds, relative to the root, sorted.
expected_files() {
  local id=$1
  {
    printf '%s\n' usr/games/brenlatto usr/bin/brn-sim usr/bin/brn-data \
      usr/share/games/brenlatto/brnjock4.dat usr/share/games/brenlatto/brnrace4.dat \
      usr/share/games/brenlatto/brnbred4.dat usr/share/games/brenlatto/brnname4.dat \
      usr/share/games/brenlatto/BRGATE2.WAV \
      "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
      usr/share/man/man6/brenlatto.6.gz usr/share/man/man1/brn-sim.1.gz usr/share/man/man1/brn-data.1.gz \
      usr/share/doc/brenlatto/copyright usr/share/doc/brenlatto/changelog.gz
    for size in 16 24 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
  } | LC_ALL=C sort
}

# The files under a root, relative to it, sorted.
files_under() {
  (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort
}

failures=0
checks=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  checks=$((checks + 1))
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}
finish() {
  echo "$((checks - failures)) passed, $failures failed"
  [ "$failures" -eq 0 ]
}
