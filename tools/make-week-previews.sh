#!/bin/sh
# Redraws the README's pictures of the working week with the native program's own preview: a
# day off, the lunch break and the countdown; a big week's Saturday, an early Friday's countdown
# and a running overtime; each from a sample settings file (and overtime.txt) at a Beijing time;
# and the pay history's picture of October 2026 with a raise on the 12th (history.txt).
#   make-week-previews.sh [BUILD]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
docs="$here/../docs"
program="$build/native/src/shell/brindlework"
[ -x "$program" ] || { echo "missing $program: build first (make build BUILD=$build)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A Monday-to-Friday week with China's calendar, 350 yuan for 09:00-18:00, in scene $1, then the
# lines $2.
week() {
  printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=%s\npinned=1\nx=100\ny=100\nworkdays=12345\nholidays=cn\n%b' \
    "$1" "$2" >"$scratch/settings.ini"
}
preview() { "$program" --preview "$docs/$1" --settings "$scratch/settings.ini" --at "$2" ${3:+--elapsed "$3"}; }

week farm ''
preview week-rest-day.png "2026-10-01 10:00"
week fishing 'lunch=12:00-13:00\ncountdown=1\n'
preview week-lunch-break.png "2026-10-12 12:30" 20.3
week farm 'countdown=1\n'
preview week-countdown.png "2026-10-10 16:47:12"
week farm 'altweeks=123456@2026-12-14\n'
preview week-big-week-saturday.png "2026-12-19 11:00"
week fishing 'countdown=1\nhours=5@09:00-15:00\n'
preview week-early-friday.png "2026-12-18 14:20:05" 20.3
week farm 'countdown=1\n'
printf '2026-12-16 18:30:00 -\n' >"$scratch/overtime.txt"
preview week-overtime.png "2026-12-16 19:45:30"
rm -f "$scratch/overtime.txt"
week farm 'countdown=1\nmonth=1\npayday=10\n'
preview pet-three-lines.png "2026-12-16 16:47:12"
week fishing 'countdown=1\nmonth=1\nmask=1\n'
preview pet-masked.png "2026-12-16 16:47:12" 20.3
week farm 'lunch=12:00-13:00\n'
keys='start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00'
printf -- '- wage=300.00 %s\n2026-10-12 wage=350.00 %s\n' "$keys" "$keys" >"$scratch/history.txt"
printf '2026-10-07 work\n2026-10-09 rest\n' >"$scratch/holidays.txt"
printf '2026-10-10 19:00:00 20:00:00\n2026-10-11 10:00:00 11:00:00\n' >"$scratch/overtime.txt"
"$program" --history-preview "$docs/history-month.png" --settings "$scratch/settings.ini" --at "2026-10-13 12:30"
echo "wrote $docs/week-rest-day.png, week-lunch-break.png, week-countdown.png, week-big-week-saturday.png," \
  "week-early-friday.png, week-overtime.png, pet-three-lines.png, pet-masked.png and history-month.png"
