#!/bin/sh
# Redraws the README's pictures of the running program: the pet over a coloured desktop, the
# settings window and the working-week window, taken from the shared Wine set-up's X server.
#   make-screenshots.sh [BUILD]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
docs="$here/../docs"
exe="$build/win/src/shell/brindlework.exe"
export BRINDLEWORK_BUILD="$build"
"$here/wine-env.sh" up "$build"
eval "$("$here/wine-env.sh" print "$build")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# display sets the root window and then reports failure, whatever happened.
desktop() { convert -size 1920x1080 "xc:$1" "$scratch/desktop.png"; display -window root "$scratch/desktop.png" || true; }
desktop '#4f7cac'

printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=fishing\npinned=1\nx=100\ny=100\n' >"$scratch/pet.ini"
"$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/pet.ini")" --test-exit-after 23000 &
sleep 21.4 # the first catch: the fish drops into the bucket
import -window root -crop 300x290+80+80 "$docs/pet-on-desktop.png"
wait

"$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/first.ini")" --test-exit-after 3000 &
sleep 2
import -window root -crop 520x420+700+320 "$docs/settings-window.png"
wait
# The working-week window, opened as a user does: the pet's menu, six items down.
mkdir "$scratch/week"
printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\nworkdays=12345\nholidays=cn\nlunch=12:00-13:00\ncountdown=1\n' \
  >"$scratch/week/settings.ini"
printf '2026-10-09 rest\n2026-02-30 rest\n' >"$scratch/week/holidays.txt"
"$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/week/settings.ini")" --test-exit-after 6000 &
sleep 2
xdotool mousemove 230 320 sleep 0.3 click 3 sleep 0.8 key --delay 80 Down Down Down Down Down Down Return
sleep 1.5
import -window root -crop 570x579+675+250 "$docs/working-week-window.png"
wait
desktop black
echo "wrote $docs/pet-on-desktop.png, settings-window.png and working-week-window.png"
