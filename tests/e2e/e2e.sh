#!/usr/bin/env bash
# End-to-end run of the real program in a real X window, driven with the keyboard as a person
# would: start it with a rainfall file (`pluvex FILE`, then the unit dialog), calculate,
# read off a rate under the chart, export both CSV files and an EMF picture, and compare the
# files and the read-off with what pluvex-cli writes for the same input; then calculate with
# the report on a desktop without a word processor, whose message must be the active window.
# Usage: e2e.sh BUILD_DIR DATA_FILE ARTIFACT_DIR   (run inside an X server, e.g. xvfb-run)
set -euo pipefail
build="$1"
input="$2"
artifacts="$3"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# The desktop's "open" is recorded instead of starting a viewer.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
# ... and the desktop has a viewer for every type but the report's: no word processor.
printf '#!/bin/sh\ncase "$3" in *wordprocessingml*) exit 0 ;; esac\necho viewer.desktop\n' > "$work/bin/xdg-mime"
chmod +x "$work/bin/xdg-mime"
export PATH="$work/bin:$PATH"
export HOME="$work"

fail() { echo "e2e: $*" >&2; import -window root "$artifacts/failure.png" 2>/dev/null || true; exit 1; }

"$build/pluvex" "$input" &
pid=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '年径流总量控制率计算' | head -n 1) || fail "no main window"
# Keys go to the main window, through its keyboard shortcuts (F5 计算, Ctrl+S 导出全部数据,
# Ctrl+Shift+S 导出标准数据, Ctrl+D 输出详细计算过程, Ctrl+R the read-off field) and the chart's menu key.
keys() { xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" 2>/dev/null || true
         sleep 0.3; xdotool key "$@"; sleep 0.5; }
wait_window() { timeout 15 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# Waits for the windows of that name to go (at most 15 s).
wait_gone() {
  for _ in $(seq 1 60); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.25
  done
  return 1
}
# Types a path into the file dialog, once it is there, and accepts it; Escape then closes the
# name box's completion pop-up should it outlive the dialog (in the main window Escape does
# nothing).
type_path() {
  local dialog
  dialog=$(wait_window '^另存为$') || fail "no file dialog for $1"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.3; xdotool key Return
  wait_gone '^另存为$' || fail "the file dialog for $1 stayed open"
  xdotool key Escape; sleep 0.3
}

# The file named on the command line: the unit dialog (0.1毫米 is preselected; Tab to 确定).
options=$(wait_window '选项') || fail "no unit dialog"
xdotool windowfocus --sync "$options" 2>/dev/null || true
xdotool key Up Tab Return
sleep 1

# 计算, then wait for the progress window to come and go.
keys F5
wait_window '^进度$' >/dev/null || fail "no progress window"
wait_gone '^进度$' || fail "the calculation did not end"
sleep 1
import -window root "$artifacts/after-calculation.png"

# The chart has the focus, as the first control of the window: its menu key opens the chart's
# menu, and 保存图片（EMF格式） is its second item.
keys Menu
xdotool key Down Down Return
type_path "$work/chart.emf"

# The read-off under the chart: 85 % and Enter; the answer and the marked point are seen in the
# screenshot, and the same read-off of pluvex-cli is compared below through the standard table.
keys ctrl+r
xdotool type --delay 50 "85"; xdotool key Return; sleep 1
import -window root "$artifacts/read-off.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the read-off"

# 导出全部数据 and 导出标准数据 through the save dialog, in Chinese.
keys ctrl+s
wait_window '^另存为$' >/dev/null || fail "no file dialog for all.csv"
sleep 0.5
import -window root "$artifacts/save-dialog.png"
type_path "$work/all.csv"
keys ctrl+shift+s
type_path "$work/standard.csv"

# The chart's size on the screen, from the picture's bounds (inclusive pixels).
read -r left top right bottom < <(od -An -t d4 -j 8 -N 16 "$work/chart.emf")
"$build/pluvex-cli" --unit mm --all "$work/cli-all.csv" --standard "$work/cli-standard.csv" \
  --chart "$work/cli-chart.emf" --size "$((right - left + 1))x$((bottom - top + 1))" "$input" >/dev/null
[ "$("$build/pluvex-cli" --unit mm --rate 85 "$input")" = "$(grep ',85%' "$work/cli-standard.csv" | cut -d, -f1)" ] \
  || fail "pluvex-cli's read-off at 85 % is not the standard table's"
for f in all.csv standard.csv chart.emf; do
  [ -s "$work/$f" ] || fail "the program wrote no $f"
  cmp "$work/$f" "$work/cli-$f" || fail "$f differs from pluvex-cli's"
done
grep -q "chart.emf" "$work/opened" || fail "the saved picture was not opened"
cp "$work"/all.csv "$work"/standard.csv "$work"/chart.emf "$artifacts"/
echo "e2e: the program's CSV files and EMF picture match pluvex-cli's"

# 输出详细计算过程 ticked, then 计算: the report finds no word processor. Its message opens over
# the progress window (which stays on top of every other window) and has the focus.
keys ctrl+d
keys F5
message=$(wait_window '^提示$') || fail "no message about the missing word processor"
sleep 1
import -window root "$artifacts/no-word-processor.png"
[ "$(xdotool getwindowfocus)" = "$message" ] || fail "the word processor's message is not the active window"
progress=$(xdotool search --onlyvisible --name '^进度$' | head -n 1) || fail "no progress window under the message"
if command -v xprop >/dev/null; then
  xprop -id "$message" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$progress")" \
    || fail "the word processor's message is not held above the progress window"
fi
xdotool key Return
wait_gone '^进度$' || fail "the calculation with the report did not end"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the word processor's message"
! grep -q "\.dotx" "$work/opened" 2>/dev/null || fail "a report was opened without a word processor"
echo "e2e: the missing word processor's message was the active window, above the progress window"
