#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# What an administrator gets:
#   install BUILD_DIR           installs into a temporary prefix and tries what was installed;
#   deb SOURCE_DIR BUILD_DIR    builds the Debian packages with dpkg-buildpackage from a copy of the source into
#                               BUILD_DIR/package and reads its contents and dependencies;
#   lintian BUILD_DIR           lintian --pedantic on that package, its source and .changes: no tag at all;
#   appstream BUILD_DIR         the package's AppStream metainfo, validated and composed as a software centre would;
#   reuse SOURCE_DIR            reuse lint: every file states its copyright and licence;
#   notices SOURCE_DIR          the console font's permission notice is carried whole, as Debian ships it;
#   autopkgtest SOURCE_DIR BUILD_DIR  debian/tests on that package, installed into a fresh Debian 12 chroot;
#   cross SOURCE_DIR BUILD_DIR  a configuration taken for a cross build makes the generators for the build
#                               machine, and they draw the icons and glyphs as the build's own do;
#   site SOURCE_DIR SITE_DIR    the browser build's folder carries the licence, the notices and the source it
#                               was built from, and its page links them.
# Exit 77 (skipped) when a tool the step needs is missing.
set -euo pipefail
what=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIP: $*"; exit 77; }
need() { for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"; done; }

icons=(16x16 32x32 48x48 64x64 128x128 256x256)
metainfo=share/metainfo/io.github.zyrkonada.zyrkonada.metainfo.xml
expect_files() {  # root, then paths below it
    local root=$1; shift
    for f in "$@"; do [ -e "$root/$f" ] || fail "missing $f"; done
}
# A copy of the source without the build trees, what a package build leaves and the web test's npm tools.
copy_source() {  # from, to
    mkdir -p "$2"
    tar -C "$1" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude=./debian/.debhelper \
        --exclude=./debian/zyrkonada --exclude=./debian/tmp --exclude=./tests/web/node_modules -cf - . |
        tar -C "$2" -xf -
}
# The package built by the deb step, for the steps that read it.
built_deb() {
    ls "$1"/package/zyrkonada_*_*.deb 2>/dev/null | head -n 1 || true
}

case "$what" in
install)
    build=$(cd "$2" && pwd)
    prefix="$work/prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    expect_files "$prefix" bin/zyrkonada bin/zyrkonada-replay share/applications/io.github.zyrkonada.zyrkonada.desktop \
        share/man/man1/zyrkonada.1 share/man/man1/zyrkonada-replay.1 share/doc/zyrkonada/HERSHEY-FONTS.txt \
        share/doc/zyrkonada/CONSOLE-FONTS.txt share/doc/zyrkonada/LICENSE share/doc/zyrkonada/README.md \
        share/doc/zyrkonada/NEWS "$metainfo"
    for size in "${icons[@]}"; do
        icon="$prefix/share/icons/hicolor/$size/apps/zyrkonada.png"
        [ "$(file -b "$icon" 2>/dev/null | grep -o '[0-9]* x [0-9]*')" = "${size/x/ x }" ] || fail "icon $size: $(file -b "$icon")"
    done
    # The installed replay tool draws the title exactly as the build tree's does.
    "$prefix/bin/zyrkonada-replay" --shots "$work/installed" shot:title >/dev/null || [ $? -eq 3 ] || fail "installed replay"
    "$build/zyrkonada-replay" --shots "$work/built" shot:title >/dev/null || [ $? -eq 3 ] || fail "build tree replay"
    cmp -s "$work/installed/title.png" "$work/built/title.png" || fail "installed title shot differs from the build tree's"
    # The installed replay tool finds its booklet printer in its own folder.
    [ -x "$prefix/libexec/zyrkonada/zyrkonada-booklet" ] || fail "missing libexec/zyrkonada/zyrkonada-booklet"
    "$prefix/bin/zyrkonada-replay" --booklet "$work/installed.pdf" || fail "installed booklet exits with $?"
    [ "$(head -c 5 "$work/installed.pdf")" = "%PDF-" ] || fail "the installed booklet is no PDF"
    desktop=$prefix/share/applications/io.github.zyrkonada.zyrkonada.desktop
    desktop-file-validate "$desktop" || fail "desktop entry"
    grep -q '^Name\[pl\]=' "$desktop" || fail "no Polish name"
    grep -q '^Categories=Education;' "$desktop" || fail "not in Education"
    grep -q '^Keywords\[pl\]=.*;ciepło;' "$desktop" || fail "Polish keywords without Polish letters: $(grep Keywords "$desktop")"
    for page in zyrkonada zyrkonada-replay; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "manual page $page: $warnings"
        grep -q "\"$page - " <<<"$(lexgrog "$prefix/share/man/man1/$page.1")" || fail "manual page $page has no NAME line"
        version=$("$prefix/bin/$page" --version) || fail "$page --version exits with $?"
        grep -q "^$page [0-9]" <<<"$version" || fail "$page --version says: $version"
        help=$("$prefix/bin/$page" --help) || fail "$page --help exits with $?"
        # Every option the program names in its help is described in its manual page.
        manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/$page.1" 2>/dev/null)
        for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
            grep -q -- "^ *$option\b" <<<"$manual" || fail "manual page $page does not describe $option"
        done
    done
    # The uninstall target takes back every file and the folders of our name, and nothing else.
    touch "$prefix/share/icons/hicolor/not-ours.png"
    cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || fail "uninstall: $(cat "$work/uninstall.log")"
    left=$(cd "$prefix" && find . -type f -o -name zyrkonada)
    [ "$left" = ./share/icons/hicolor/not-ours.png ] || fail "uninstall left: $left"
    ;;
deb)
    need dpkg-buildpackage dh fakeroot
    source=$(cd "$2" && pwd)
    out=$(cd "$3" && pwd)/package
    rm -rf "$out"
    # A copy, so that the package build leaves the source tree as it was.
    copy_source "$source" "$out/source"
    jobs=${JOBS:-4}
    # The source package too (made first, from the clean copy), for lintian to read with the binary one.
    if ! (cd "$out/source" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc >"$out/build.log" 2>&1); then
        tail -n 30 "$out/build.log"
        fail "dpkg-buildpackage -us -uc (log: $out/build.log)"
    fi
    deb=$(built_deb "$3")
    [ -n "$deb" ] || { echo "FAIL: no package in $out"; exit 1; }
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
    for f in ./usr/bin/zyrkonada ./usr/bin/zyrkonada-replay ./usr/share/applications/io.github.zyrkonada.zyrkonada.desktop \
        ./usr/share/man/man1/zyrkonada.1.gz ./usr/share/man/man1/zyrkonada-replay.1.gz "./usr/$metainfo" \
        ./usr/share/doc/zyrkonada/copyright ./usr/share/doc/zyrkonada/changelog.gz \
        ./usr/share/doc/zyrkonada/HERSHEY-FONTS.txt ./usr/share/doc/zyrkonada/CONSOLE-FONTS.txt \
        ./usr/libexec/zyrkonada/zyrkonada-booklet; do
        grep -qx "$f" <<<"$contents" || fail "package lacks $f"
    done
    # Debian states the licence in copyright, pointing at common-licenses, not in a copy of its own.
    ! grep -q '^\./usr/share/doc/zyrkonada/LICENSE' <<<"$contents" || fail "package carries a copy of the licence"
    for size in "${icons[@]}"; do
        grep -qx "./usr/share/icons/hicolor/$size/apps/zyrkonada.png" <<<"$contents" || fail "package lacks icon $size"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    for dep in hershey-fonts-data libsdl2-2.0-0 libpng16-16 libcairo2 fonts-dejavu-core; do
        grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = zyrkonada ] || fail "package name"
    # Here-strings, not pipes: grep -q stops reading early and pipefail would count the writer's SIGPIPE.
    grep -q 'Section: education' <<<"$(dpkg-deb -I "$deb")" || fail "section"
    # Debian's build flags reached the compiler, and the programs are shipped stripped.
    grep -q -- '-D_FORTIFY_SOURCE=2 .*-c .*/sdl_host.cpp' "$out/build.log" || fail "sdl_host.cpp built without Debian's flags"
    dpkg-deb -x "$deb" "$work/root"
    for program in bin/zyrkonada bin/zyrkonada-replay libexec/zyrkonada/zyrkonada-booklet; do
        grep -q ', stripped' <<<"$(file -b "$work/root/usr/$program")" || fail "$program is not stripped"
    done
    ;;
lintian)
    need lintian
    deb=$(built_deb "$2")
    [ -n "$deb" ] || skip "no package in $2/package (the package.deb test builds it)"
    changes=$(ls "$2"/package/zyrkonada_*_*.changes 2>/dev/null | head -n 1 || true)
    [ -n "$changes" ] || fail "no .changes beside $(basename "$deb")"
    # Every tag, pedantic, informational and experimental ones too, on the .changes, the source package and
    # the binary one: they are clean of all of them.
    for file in "$changes" "${deb%/*}"/zyrkonada_*.dsc "$deb"; do
        tags=$(lintian --pedantic -I -E --display-experimental "$file" 2>/dev/null) || fail "lintian exits with $?"
        [ -z "$tags" ] || fail "lintian on $(basename "$file"):"$'\n'"$tags"
    done
    ;;
appstream)
    need appstreamcli
    deb=$(built_deb "$2")
    [ -n "$deb" ] || skip "no package in $2/package (the package.deb test builds it)"
    dpkg-deb -x "$deb" "$work/root"
    report=$(appstreamcli validate --pedantic --no-net "$work/root/usr/$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    grep -q '^✔ Validation was successful\.$' <<<"$report" || fail "appstreamcli validate has remarks: $report"
    [ -x /usr/libexec/appstreamcli-compose ] || skip "appstream-compose is not installed (scripts/install-deps.sh installs it)"
    appstreamcli compose --prefix=/usr --origin=zyrkonada --result-root="$work/catalog" "$work/root" >"$work/compose.log" 2>&1 ||
        fail "appstreamcli compose: $(cat "$work/compose.log")"
    catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/zyrkonada.xml.gz" 2>/dev/null || true)
    [ "$(grep -c '<component type="desktop-application">' <<<"$catalog")" = 1 ] ||
        fail "compose gives no single desktop application: $(cat "$work/compose.log") $catalog"
    for size in 48 64 128; do
        grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">" <<<"$catalog" || fail "catalog lacks the $size px icon"
        [ -s "$work/catalog/usr/share/swcatalog/icons/zyrkonada/${size}x$size/io.github.zyrkonada.zyrkonada.png" ] ||
            fail "compose wrote no $size px icon"
    done
    grep -q '<launchable type="desktop-id">io.github.zyrkonada.zyrkonada.desktop</launchable>' <<<"$catalog" || fail "catalog lacks the launchable"
    ;;
autopkgtest)
    # debian/tests run by autopkgtest in a chroot: a fresh copy of a minimal Debian 12 root that holds the
    # tests' and the package's dependencies already (made once with debootstrap and kept in the user's cache,
    # one for each set of dependencies, so that branches that differ do not make them again in turn), with the
    # built package installed into it.
    need autopkgtest debootstrap chroot mount
    [ "$(id -u)" -eq 0 ] || skip "autopkgtest's chroot runner and debootstrap need root"
    source=$(cd "$2" && pwd)
    deb=$(built_deb "$3")
    [ -n "$deb" ] || skip "no package in $3/package (the package.deb test builds it)"
    # Package names only: no version, no alternatives after the first, not the package under test.
    packages=$( (awk '/^Depends:/{sub(/^Depends:/, ""); print}' "$source/debian/tests/control"; dpkg-deb -f "$deb" Depends) |
        tr ',' '\n' | sed -e 's/|.*//' -e 's/(.*)//' -e 's/[[:space:]]//g' | grep -v -e '^$' -e '^zyrkonada$' -e '^@' | sort -u)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/zyrkonada
    mkdir -p "$cache"
    tarball=$cache/autopkgtest-bookworm-$(sha256sum <<<"$packages" | cut -c 1-16).tar
    mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    (
        flock 9
        if [ ! -s "$tarball" ]; then
            echo "making the test root: debootstrap bookworm with $(tr '\n' ' ' <<<"$packages")"
            made=$(mktemp -d "$cache/root.XXXXXX")
            debootstrap --variant=minbase --include="$(paste -sd, <<<"$packages")" bookworm "$made" \
                "${mirror:-http://deb.debian.org/debian}" >"$cache/debootstrap.log" 2>&1 ||
                { tail -n 20 "$cache/debootstrap.log"; rm -rf "$made"; exit 1; }
            echo "$packages" >"$tarball.packages"
            tar -C "$made" -cf "$tarball.new" . && mv "$tarball.new" "$tarball"
            rm -rf "$made"
            # The three roots made last are kept (about 930 MB each).
            ls -t "$cache"/autopkgtest-bookworm-*.tar | tail -n +4 | while read -r old; do rm -f "$old" "$old.packages"; done
        fi
    ) 9>"$cache/autopkgtest.lock" || fail "debootstrap (log: $cache/debootstrap.log)"
    [ -s "$tarball" ] || { echo "$failures check(s) failed"; exit 1; }
    root=$work/root
    mkdir "$root"
    tar -C "$root" -xf "$tarball"
    mount -t proc proc "$root/proc"
    # The chroot's /proc is unmounted before the work folder is removed.
    trap 'umount "$root/proc" && rm -rf "$work"' EXIT
    status=0
    copy_source "$source" "$work/source"
    autopkgtest --output-dir "$work/out" "$deb" "$work/source/" -- chroot "$root" >"$work/autopkgtest.log" 2>&1 ||
        status=$?
    summary=$(cat "$work/out/summary" 2>/dev/null || true)
    echo "$summary"
    expected=$(awk '/^Tests:/{for (i = 2; i <= NF; i++) printf "%s PASS\n", $i}' "$source/debian/tests/control")
    [ "$status" -eq 0 ] && [ "$(awk '{print $1, $2}' <<<"$summary")" = "$expected" ] ||
        fail "autopkgtest exits with $status, expected every test to pass:"$'\n'"$(tail -n 40 "$work/autopkgtest.log")"
    ;;
cross)
    # CMAKE_SYSTEM_NAME makes CMake take the build for a cross build, here with the build machine's compiler.
    cmake -S "$2" -B "$work/cross" -G Ninja -DCMAKE_SYSTEM_NAME=Linux -DZYR_TESTS=OFF >"$work/cross.log" 2>&1 &&
        cmake --build "$work/cross" --target zyr_icons >>"$work/cross.log" 2>&1 ||
        fail "cross configuration: $(tail -n 20 "$work/cross.log")"
    for tool in make_glyphs make_icon; do
        [ -x "$work/cross/host-tools/$tool" ] || fail "no host-tools/$tool made for the build machine"
    done
    made=(generated/glyph_tables.cpp generated/window_icon.cpp)
    for size in "${icons[@]}"; do made+=("icons/$size/apps/zyrkonada.png"); done
    for f in "${made[@]}"; do
        cmp -s "$work/cross/$f" "$3/$f" || fail "$f differs from the build's own"
    done
    ;;
site)
    site=$3
    [ -e "$site/index.html" ] || skip "no browser build in $site (cmake --build --preset web makes it)"
    cmp -s "$2/LICENSE" "$site/LICENSE" || fail "the folder's LICENSE is not the licence"
    cmp -s "$2/data/CONSOLE-FONTS.txt" "$site/CONSOLE-FONTS.txt" || fail "the folder lacks CONSOLE-FONTS.txt"
    page=$(tr '\n' ' ' <"$site/index.html")
    grep -q '<a id="licence" href="licencja.html"[^>]*> *Licencja i kod źródłowy *</a>' <<<"$page" ||
        fail "index.html has no \"Licencja i kod źródłowy\" link to licencja.html"
    links=$(grep -o 'href="[^"]*"' "$site/licencja.html" | sed 's/^href="//; s/"$//')
    for wanted in LICENSE zyrkonada-src.tar.gz CONSOLE-FONTS.txt fonts/HERSHEY-FONTS.txt; do
        grep -qx "$wanted" <<<"$links" || fail "licencja.html does not link $wanted"
    done
    for link in $links; do [ -e "$site/$link" ] || fail "licencja.html links $link, which the folder lacks"; done
    # The archive holds the source as it was built: every file git tracks, as it is in the source folder.
    mkdir "$work/archive"
    tar -C "$work/archive" -xzf "$site/zyrkonada-src.tar.gz" || fail "zyrkonada-src.tar.gz does not unpack"
    top=$(ls "$work/archive")
    [ -f "$work/archive/$top/CMakeLists.txt" ] || fail "the archive's $top/ holds no CMakeLists.txt"
    if command -v git >/dev/null && git -C "$2" rev-parse --git-dir >/dev/null 2>&1; then
        while IFS= read -r -d '' f; do
            [ ! -e "$2/$f" ] || cmp -s "$2/$f" "$work/archive/$top/$f" || fail "the archive's $f differs from the source's"
        done < <(git -C "$2" ls-files -z)
    fi
    ;;
reuse)
    need reuse git
    report=$(cd "$2" && reuse lint 2>&1) || fail "reuse lint:"$'\n'"$report"
    ;;
notices)
    # The notice as console-setup-linux ships it: the paragraph under "== u_vga16.bdf", up to the next "==".
    fonts_copyright=/usr/share/doc/console-setup-linux/copyright.fonts.gz
    [ -r "$fonts_copyright" ] || skip "$fonts_copyright is missing (console-setup-linux)"
    notice=$(zcat "$fonts_copyright" | awk '/^== /{inside = ($2 == "u_vga16.bdf"); next} inside')
    notice=$(sed -e '/./,$!d' <<<"$notice")  # without the blank lines around it ($(...) drops those after)
    [ "$(wc -l <<<"$notice")" -gt 20 ] || fail "no u_vga16.bdf notice in $fonts_copyright"
    for carrier in data/CONSOLE-FONTS.txt LICENSES/X11.txt; do
        [[ "$(cat "$2/$carrier")" == *"$notice"* ]] || fail "$carrier lacks the notice whole"
    done
    # debian/copyright: its first line in a Copyright field, the rest as the X11 licence paragraph.
    copyright=$(cat "$2/debian/copyright")
    grep -q '^Copyright: 2000, 2001 Dmitry Bolkhovityanov$' <<<"$copyright" || fail "debian/copyright lacks the font's copyright"
    # The stand-alone paragraph (awk's paragraph mode), not the License line of the Files paragraph.
    paragraph=$(awk 'BEGIN {RS = ""} sub(/^License: X11\n/, "")' <<<"$copyright" |
        sed -e 's/^ \.$//' -e 's/^ //')
    [ "$paragraph" = "$(sed 1,2d <<<"$notice")" ] || fail "debian/copyright's X11 paragraph differs from the notice:"$'\n'"$(diff <(echo "$paragraph") <(sed 1,2d <<<"$notice"))"
    ;;
*)
    echo "usage: install_test.sh install BUILD_DIR | deb SOURCE_DIR BUILD_DIR | lintian BUILD_DIR | appstream BUILD_DIR" >&2
    echo "       | reuse SOURCE_DIR | notices SOURCE_DIR | autopkgtest SOURCE_DIR BUILD_DIR | cross SOURCE_DIR BUILD_DIR" >&2
    echo "       | site SOURCE_DIR SITE_DIR" >&2
    exit 2
    ;;
esac
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all $what checks passed"
