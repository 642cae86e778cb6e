#!/bin/sh
# Redraws the README's pictures of the running program: the pet over a coloured desktop, the
# settings window and the working-week window (each in Chinese and in English), the notice import and the pay history's window, and the
# program menu, taken from the shared Wine set-up's X server; and the notification-area icon's
# figure, drawn by the program's own preview.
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
# The same first use on an English system, with its choice of language.
BRINDLEWORK_LOCALE=en_US.UTF-8 "$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/first-en.ini")" \
  --test-exit-after 3000 &
sleep 2
import -window root -crop 520x460+700+300 "$docs/settings-window-en.png"
wait
# The working-week window.
mkdir "$scratch/week"
printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\nworkdays=12345\nholidays=cn\nlunch=12:00-13:00\ncountdown=1\nhotkey=ctrl+alt+shift+b\n' \
  >"$scratch/week/settings.ini"
printf '2026-10-09 rest\n2026-02-30 rest\n' >"$scratch/week/holidays.txt"
printf '2026-12-16 18:30:00 21:05:00\n2026-12-16 25:00:00 -\n' >"$scratch/week/overtime.txt"
printf '# 2028 国办发明电〔2027〕9号\n2028-01-01 rest # 元旦\n' >"$scratch/week/calendar.txt"
# Starts the program on the week's files for that long and opens the working-week window as a
# user does, from the pet's menu; its X window, titled so, is in $week and where the X server
# places it, its frame included, in $X, $Y, $WIDTH and $HEIGHT.
openWeek() {
  "$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/week/settings.ini")" --test-exit-after "$1" &
  sleep 2
  xdotool mousemove 230 320 sleep 0.3 click 3 sleep 0.8 key --delay 80 Down Down Down Down Down Down Down Return
  sleep 1.5
  week=$(xdotool search --name "^$2\$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$week")"
}
openWeek 12000 '工作周与更多设置'
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/working-week-window.png"
# Its second page, 工作周.
xdotool windowfocus --sync "$week" key ctrl+Tab
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/working-week-window-week.png"
# Its import button (back from the page's first field past the two buttons), and the notice pasted
# into the window it opens.
xdotool windowfocus --sync "$week" key --delay 80 shift+Tab shift+Tab shift+Tab space
sleep 1
notice=$(xdotool search --name '^导入放假通知$' | head -n 1)
printf '%s\n' '国务院办公厅关于2028年部分节假日安排的通知' '一、元旦：1月1日（周六）至3日（周一）放假，共3天。' \
  '二、春节：1月25日（周二）放假，共1天。1月29日（周六）上班。' '三、清明节：4月4日（周二）放假，共1天。' \
  '四、劳动节：5月1日（周一）放假，共1天。' '五、端午节：5月28日（周日）放假，共1天。' \
  '六、中秋节、国庆节：10月1日（周日）至3日（周二）放假，共3天。' >"$scratch/notice.txt"
"$here/wine-run" "$build/win/tests/probe/probe.exe" clipboard "$(winepath -w "$scratch/notice.txt")"
xdotool windowfocus --sync "$notice" key ctrl+v
sleep 1
eval "$(xdotool getwindowgeometry --shell "$notice")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/notice-import-window.png"
wait
# The working-week window in English, from the same files with lang=en.
printf 'lang=en\n' >>"$scratch/week/settings.ini"
openWeek 6000 'Working week and more'
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/working-week-window-en.png"
wait

# The pay history's window, opened as a user does: the pet's menu, seven items down, on a test
# clock at the instant of history-month.png, on the same files.
mkdir "$scratch/history"
keys='start=09:00 end=18:00 workdays=12345 holidays=cn lunch=12:00-13:00'
printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\nworkdays=12345\nholidays=cn\nlunch=12:00-13:00\n' \
  >"$scratch/history/settings.ini"
printf -- '- wage=300.00 %s\n2026-10-12 wage=350.00 %s\n' "$keys" "$keys" >"$scratch/history/history.txt"
printf '2026-10-07 work\n2026-10-09 rest\n' >"$scratch/history/holidays.txt"
printf '2026-10-10 19:00:00 20:00:00\n2026-10-11 10:00:00 11:00:00\n' >"$scratch/history/overtime.txt"
"$here/wine-run" "$exe" --test-configpath "$(winepath -w "$scratch/history/settings.ini")" \
  --test-clock "2026-10-13 12:30" --test-exit-after 8000 &
sleep 2
xdotool mousemove 230 320 sleep 0.3 click 3 sleep 0.8 key --delay 80 Down Down Down Down Down Down Down Down Return
sleep 1.5
history=$(xdotool search --name '^收入记录$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$history")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/history-window.png"
wait

# The program menu from the tray icon with the opacity submenu open. The program runs on the
# user's own settings file, so that "开机启动" is not greyed out as on a test settings file: in a
# prefix of its own, never the tests' one.
(
  export BRINDLEWORK_PREFIX="$build/screenshot-prefix"
  "$here/wine-env.sh" up "$build"
  eval "$("$here/wine-env.sh" print "$build")"
  profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
  mkdir -p "$profile/AppData/Local/Quillmere"
  printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=420\ny=60\nhotkey=ctrl+alt+shift+b\ntrayamount=1\n' \
    >"$profile/AppData/Local/Quillmere/settings.ini"
  "$here/wine-run" "$exe" &
  program=$!
  sleep 2
  # The icon is the tray's window: keys reach the program's menu through the pet's X window
  # (docs/wine.md, A menu's keys come through the window with the X focus).
  # 不透明度 is the menu's 16th item.
  xdotool mousemove 13 32 sleep 0.3 click 3 sleep 0.8
  xdotool windowfocus --sync "$(xdotool search --name '^brindlework$' | head -n 1)" \
    key --delay 80 Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Right
  sleep 0.8
  import -window root -crop 700x440+0+0 "$docs/tray-menu.png"
  kill "$program"
  "$here/wine-env.sh" stop-server "$build"
)
desktop black

# The icon's figure, "175" at 13:30 of a 350-yuan day, at 100 % and 200 % (16 and 32 pixels) on a
# dark and a light taskbar, four times enlarged pixel for pixel.
printf 'version=1\nwage=350.00\nstart=09:00\nend=18:00\nstyle=farm\npinned=1\nx=100\ny=100\ntrayamount=1\n' >"$scratch/icon.ini"
for theme in dark light; do
  light=""
  [ "$theme" = light ] && light=--light
  for size in 16 32; do
    "$here/wine-run" "$exe" --tray-preview "$(winepath -w "$scratch/icon-$theme-$size.png")" \
      --settings "$(winepath -w "$scratch/icon.ini")" --at "2026-10-12 13:30" --icon-size $size $light
  done
done
taskbar() { convert -size 72x40 "xc:$1" "$scratch/icon-$2-16.png" -geometry +8+12 -composite \
  "$scratch/icon-$2-32.png" -geometry +32+4 -composite "$scratch/taskbar-$2.png"; }
taskbar '#202020' dark
taskbar '#f3f3f3' light
convert "$scratch/taskbar-dark.png" "$scratch/taskbar-light.png" +append -filter point -resize 400% \
  "$docs/tray-icons.png"
echo "wrote $docs/pet-on-desktop.png, settings-window.png, settings-window-en.png, working-week-window.png," \
  "working-week-window-en.png, notice-import-window.png, history-window.png, tray-menu.png and tray-icons.png"
