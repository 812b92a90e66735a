#!/usr/bin/env bash
# What an administrator gets: `install BUILD_DIR` installs into a temporary prefix and tries what was installed;
# `package BUILD_DIR` builds the Debian package and reads its contents and dependencies.
set -euo pipefail
what=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

icons=(16x16 32x32 48x48 64x64 128x128 256x256)
expect_files() {  # root, then paths below it
    local root=$1; shift
    for f in "$@"; do [ -e "$root/$f" ] || fail "missing $f"; done
}

case "$what" in
install)
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    expect_files "$prefix" bin/zyrkonada bin/zyrkonada-replay share/applications/zyrkonada.desktop \
        share/man/man1/zyrkonada.1 share/man/man1/zyrkonada-replay.1 share/doc/zyrkonada/HERSHEY-FONTS.txt
    for size in "${icons[@]}"; do
        icon="$prefix/share/icons/hicolor/$size/apps/zyrkonada.png"
        [ "$(file -b "$icon" 2>/dev/null | grep -o '[0-9]* x [0-9]*')" = "${size/x/ x }" ] || fail "icon $size: $(file -b "$icon")"
    done
    # The installed replay tool draws the title exactly as the build tree's does.
    "$prefix/bin/zyrkonada-replay" --shots "$work/installed" shot:title >/dev/null || [ $? -eq 3 ] || fail "installed replay"
    "$build/zyrkonada-replay" --shots "$work/built" shot:title >/dev/null || [ $? -eq 3 ] || fail "build tree replay"
    cmp -s "$work/installed/title.png" "$work/built/title.png" || fail "installed title shot differs from the build tree's"
    desktop-file-validate "$prefix/share/applications/zyrkonada.desktop" || fail "desktop entry"
    grep -q '^Name\[pl\]=' "$prefix/share/applications/zyrkonada.desktop" || fail "no Polish name"
    grep -q '^Categories=Education;' "$prefix/share/applications/zyrkonada.desktop" || fail "not in Education"
    for page in zyrkonada zyrkonada-replay; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "manual page $page: $warnings"
        grep -q "\"$page - " <<<"$(lexgrog "$prefix/share/man/man1/$page.1")" || fail "manual page $page has no NAME line"
    done
    grep -q '^zyrkonada [0-9]' <<<"$("$prefix/bin/zyrkonada" --version)" || fail "installed --version"
    ;;
package)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null) || fail "cpack"
    deb=$(ls "$work"/zyrkonada_*.deb)
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
    for f in ./usr/bin/zyrkonada ./usr/bin/zyrkonada-replay ./usr/share/applications/zyrkonada.desktop \
        ./usr/share/man/man1/zyrkonada.1 ./usr/share/man/man1/zyrkonada-replay.1; do
        grep -qx "$f" <<<"$contents" || fail "package lacks $f"
    done
    for size in "${icons[@]}"; do
        grep -qx "./usr/share/icons/hicolor/$size/apps/zyrkonada.png" <<<"$contents" || fail "package lacks icon $size"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for dep in hershey-fonts-data libsdl2-2.0-0 libpng16-16; do
        grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = zyrkonada ] || fail "package name"
    # Here-strings, not pipes: grep -q stops reading early and pipefail would count the writer's SIGPIPE.
    grep -q 'Section: education' <<<"$(dpkg-deb -I "$deb")" || fail "section"
    ;;
*)
    echo "usage: install_test.sh install|package BUILD_DIR" >&2
    exit 2
    ;;
esac
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all $what checks passed"
