#!/usr/bin/env bash
# Installs the build into a scratch folder (DESTDIR, prefix /usr) and checks the tree: the
# files and their modes, the data, the icons' sizes, the desktop entry and the AppStream
# metadata (desktop-file-validate, appstreamcli), the compressed man pages, the version,
# and that the installed programs find their data from where they are, under any prefix.
#   check_install_tree.sh BUILD_DIR VERSION APP_ID SOURCE_DIR
set -uo pipefail
build=$1 version=$2 id=$3 source=$4
. "$(dirname "$0")/tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr > "$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }

same_list() { diff <(expected_files "$id") <(files_under "$root"); }
check "the tree holds exactly the expected files" same_list

modes_right() {
  local file mode ok=0
  while read -r file; do
    mode=$(stat -c %a "$root/$file")
    case $file in
      usr/games/* | usr/bin/*) [ "$mode" = 755 ] || { echo "  $file: $mode"; ok=1; } ;;
      *) [ "$mode" = 644 ] || { echo "  $file: $mode"; ok=1; } ;;
    esac
  done < <(files_under "$root")
  return $ok
}
check "programs are 755, everything else 644" modes_right

data_as_built() {
  local name
  for name in brnjock4.dat brnrace4.dat brnbred4.dat brnname4.dat; do
    cmp "$build/game/$name" "$root/usr/share/games/brenlatto/$name" || return 1
  done
  cmp "$source/resources/sound/BRGATE2.WAV" "$root/usr/share/games/brenlatto/BRGATE2.WAV"
}
check "the data files and the start sound are the built ones" data_as_built

icons_sized() {
  local size
  for size in 16 24 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," \
      || { echo "  icon $size"; return 1; }
  done
}
check "each icon is a PNG of its folder's size" icons_sized

check "desktop-file-validate passes" desktop-file-validate "$root/usr/share/applications/$id.desktop"
desktop_fields() {
  local entry=$root/usr/share/applications/$id.desktop key
  for key in 'Name=' 'Name\[ja\]=' 'Name\[zh_CN\]=' 'Comment=' 'Comment\[ja\]=' 'Comment\[zh_CN\]=' 'GenericName=' \
    'GenericName\[ja\]=' 'GenericName\[zh_CN\]=' 'Keywords=' 'Keywords\[ja\]=' 'Keywords\[zh_CN\]=' \
    'Categories=Game;SportsGame;$' 'Exec=brenlatto$' "Icon=$id\$"; do
    grep -q "^$key" "$entry" || { echo "  no $key"; return 1; }
  done
}
check "the desktop entry has its names, comments and keywords in English, Japanese and Simplified Chinese, categories, Exec and Icon" \
  desktop_fields
check "appstreamcli validate --no-net passes" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
metainfo_matches() {
  grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" &&
    grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml"
}
check "the metadata names the id and this release" metainfo_matches
# The name, the summary and each paragraph of the description in English, each with its
# Japanese and its Simplified Chinese beside it.
metainfo_in_both_languages() {
  local file=$root/usr/share/metainfo/$id.metainfo.xml element english japanese chinese
  for element in name summary description/p; do
    english=$(xmllint --xpath "count(/component/$element[not(@xml:lang)])" "$file")
    japanese=$(xmllint --xpath "count(/component/$element[@xml:lang='ja'])" "$file")
    chinese=$(xmllint --xpath "count(/component/$element[@xml:lang='zh-CN'])" "$file")
    [ "$english" -ge 1 ] && [ "$english" = "$japanese" ] && [ "$english" = "$chinese" ] ||
      { echo "  $element: $english English, $japanese Japanese, $chinese Chinese"; return 1; }
  done
}
check "the metadata is in English with Japanese and Simplified Chinese beside it" metainfo_in_both_languages

man_pages_clean() {
  local page warnings
  for page in man6/brenlatto.6.gz man1/brn-sim.1.gz man1/brn-data.1.gz; do
    page=$root/usr/share/man/$page
    gzip -t "$page" || return 1
    # gzip -n: no name and no time stamp in the header, so that builds are reproducible.
    [ "$(od -An -tx1 -j3 -N5 "$page" | tr -d ' ')" = 0000000000 ] || { echo "  $page has a time stamp"; return 1; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || { echo "  $page: $warnings"; return 1; }
  done
}
check "the man pages are compressed without time stamps and format without warnings" man_pages_clean

changelog_current() {
  zcat "$root/usr/share/doc/brenlatto/changelog.gz" | head -1 | grep -q "^brenlatto ($version) "
}
check "the changelog's latest entry is $version" changelog_current

# --version answers without a window, and so without a display.
version_printed() {
  local printed
  printed=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/brenlatto" --version)
  [ "$printed" = "brenlatto $version" ] || { echo "  printed: $printed"; return 1; }
}
check "brenlatto --version prints brenlatto $version" version_printed

# Installed under another prefix, brn-sim plays from that installation's data: a season
# runs, and fails once the installed calendar is damaged.
other=$scratch/other
DESTDIR=$other cmake --install "$build" --prefix /opt/brenlatto > /dev/null
sim_runs() { (cd "$scratch" && "$other/opt/brenlatto/bin/brn-sim" --seed 1 --race-days 2 --quiet > /dev/null); }
check "brn-sim installed under /opt/brenlatto plays a season" sim_runs
truncate -s 100 "$other/opt/brenlatto/share/games/brenlatto/brnrace4.dat"
sim_refuses() { ! sim_runs 2> /dev/null; }
check "brn-sim reads the data of its own installation" sim_refuses

finish
