#!/usr/bin/env bash
# Installs the build into a staging prefix, checks what lands there, starts the installed program
# from another working directory with a fresh HOME, opens the main battle and saves a game, loads
# that game back, and packs the Debian package and checks its file list.
#   install-test.sh BUILD-DIR APP-ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$work/stage/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  "bin/ordavin"
  "share/ordavin/Battles/Vistula 1944.scn"
  "share/ordavin/Battles/ov.set"
  "share/ordavin/OVTERRAIN.DEF"
  "share/ordavin/Ordavin Docs.pdf"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/man/man6/ordavin.6"
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [[ -f "$prefix/$f" ]] || fail "the install has no $f"; done
[[ ! -e "$prefix/share/ordavin/Battles/Stress Test.scn" ]] || fail "the stress battle was installed"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"

# The installed program, somewhere else, as a new user: it finds its battles beside itself and
# writes only into the user's data folder.
mkdir -p "$work/home" "$work/elsewhere"
before=$(cd "$work/stage" && find . | sort)
run() {
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$prefix/bin/ordavin" "$@")
}
user=$work/home/.local/share/Ordavin
saved=$(run "../stage/usr/share/ordavin/Battles/Vistula 1944.scn" --save-game first) || fail "the main battle was not started and saved"
[[ "$saved" == "$user/Games/first.ovg" ]] || fail "the game was saved as '$saved', not in $user/Games"
[[ -s "$user/Games/first.ovg" && -s "$user/games.lst" ]] || fail "no saved game or recent-games list in $user"
again=$(run "$user/Games/first.ovg" --save-game second) || fail "the saved game did not load back"
[[ "$again" == "$user/Games/second.ovg" ]] || fail "the loaded game was saved as '$again'"
cmp -s "$user/Games/first.ovg" "$user/Games/second.ovg" || fail "the game loaded back is not the game saved"
after=$(cd "$work/stage" && find . | sort)
[[ "$before" == "$after" ]] || fail "something was written into the install prefix"
[[ -z "$(ls -A "$work/elsewhere")" ]] || fail "something was written into the working directory"
if run "$work/nothing.scn" --save-game x 2>"$work/err.log" >/dev/null; then fail "a missing battle was saved"; fi
grep -q "Warning: " "$work/err.log" || fail "a missing battle gave no message"

# The Debian package holds the same files.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
listing=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do grep -qF "./usr/$f" <<<"$listing" || fail "the package has no /usr/$f"; done
echo "installed, started, saved, loaded and packed"
