#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop finds there: the game in
# bin/, the menu entry, the metainfo and the icons under their reverse-DNS id, the PNG icons at
# their sizes, and the menu entry and metainfo as desktop-file-validate and appstreamcli see them.
# The metainfo's screenshots are the README's pictures under docs/.
#
# usage: check_install.sh CMAKE BUILD_DIR APP_ID SOURCE_DIR
# Exits 77 (skipped) when a validator is not installed.
set -u
cmake=$1
build=$2
id=$3
source=$4

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install"
    exit 1
}
rm -f "$prefix.log"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in bin/vandrosk share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/vandrosk" ] || fail "bin/vandrosk is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for side in 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${side}x${side}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "the ${side}x${side} icon is not installed"
        continue
    fi
    [ "$(head -c8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        fail "${side}x${side}/apps/$id.png is not a PNG"
    size=$(png_size "$png")
    [ "$size" = "${side}x${side}" ] || fail "${side}x${side}/apps/$id.png is $size"
done

# The menu entry starts the installed game and shows its icon.
grep -qx "Exec=vandrosk" "$desktop" || fail "the menu entry does not start vandrosk"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry's icon is not $id"
grep -qx "Categories=Game;RolePlaying;" "$desktop" || fail "the menu entry's categories"

echo "== desktop-file-validate $id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
echo "== appstreamcli validate $id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
echo "== appstreamcli validate-tree (metainfo, menu entry and icon together)"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# The screenshots: the metainfo names the pictures of docs/, all of them, and the README shows
# them too.
shots=$(sed -n 's|.*<image>.*/docs/\([^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
    [ -f "$source/docs/$shot" ] || fail "docs/$shot (a screenshot of the metainfo) is missing"
done
for png in "$source"/docs/*.png; do
    [ -e "$png" ] || continue
    shot=$(basename "$png")
    echo "$shots" | grep -qx "$shot" || fail "docs/$shot is not a screenshot of the metainfo"
    grep -q "(docs/$shot)" "$source/README.md" || fail "the README does not show docs/$shot"
done

[ "$failed" = 0 ] || exit 1
echo "PASS: installed files in place and valid"
