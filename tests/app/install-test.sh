#!/usr/bin/env bash
# install-test.sh CMAKE BUILD_DIR: installs the game, moves it, and starts it until it has logged a player in.
set -euo pipefail
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; wait; rm -rf "$work"' EXIT

# Under a prefix of the characters that the desktop entry format escapes; CMake takes a backslash for a slash.
prefix="$work/"$'a %b $c `d "e\tf\ng'
"$1" --install "$2" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/orbek.desktop"
grep -qxF "Exec=\"$work/"'a %%b \\$c \\`d \\"e\tf\ng/bin/orbek"' "$entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry"
fi
test -s "$prefix/share/icons/hicolor/256x256/apps/orbek.png"
test -s "$prefix/share/doc/orbek/licences/timgm6mb-soundfont.txt"
test "$(ls "$prefix/bin")" = orbek
mv "$prefix" "$work/moved"

mkdir "$work/data"
echo '{"Agreement": true}' >"$work/data/settings.json"
cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$work/moved/bin/orbek" --data-dir "$work/data" --size 375x667 &
game=$!
until grep -qs EnterGame "$work/data/actions.jsonl"; do
    kill -0 $game
    ((SECONDS < 120))
    sleep 0.1
done
kill $game
wait $game
test -s "$work/data/player.es3"
! grep ' error: ' "$work/data/orbek.log"
