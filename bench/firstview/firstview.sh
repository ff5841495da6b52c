#!/usr/bin/env bash
# Start-up and demo-mode benchmark of xzav on a large network.
#
#   bench/firstview/xzav-firstview [SEGMENTS] [RUNS]      (from a build directory; 100000, 3)
#
# Writes a synthetic network of about SEGMENTS segments (grngen), state files whose columns are
# its segments (xzav-statewriter) and an init file naming them, then runs `xzav -f` on them RUNS
# times on a private Xvfb server and prints the best figures of the runs:
#   - first view: seconds from the start of the process until "Network View 1" is mapped and its
#     drawing area (the view's largest window below its frame) shows more than one colour,
#     polled by xzav-firstpaint with XGetImage every few milliseconds (the time taken is that
#     of the start of the first poll that sees the picture);
#   - memory: the process's peak resident size (VmHWM of /proc/PID/status) once the first view
#     is painted, and again at the end of the demo run;
#   - demo rate: demo steps a second with two network views open, after switching the demo mode
#     on at the fastest speed (1 ms) through the main window's fields and opening the second
#     view with the "New View" button. Every demo step moves the demo clock on by one second,
#     so the steps are counted from the clock the main window shows: the program's own copy of
#     it (the demo clock's time of showDemoClocks) is read from /proc/PID/mem at the start and
#     the end of the measured interval, at the address nm gives for it.
# Targets: first view under 1 s, under 300 MB, at least 20 demo steps a second.
set -euo pipefail
segments=${1:-100000}
runs=${2:-3}
measure=${XZAV_BENCH_SECONDS:-10}
build="@CMAKE_BINARY_DIR@"
top="@CMAKE_SOURCE_DIR@"
[ -x "$build/xzav" ] || { echo "no xzav in $build" >&2; exit 1; }
[ -x "$build/bench/firstview/xzav-firstpaint" ] || { echo "no xzav-firstpaint in $build" >&2; exit 1; }

if [ -z "${XZAV_BENCH_PRIVATE:-}" ]; then
  for tool in xdotool xwininfo nm python3 bc; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
  done
  XZAV_BENCH_PRIVATE=1 exec "$top/scripts/xvfb-run-private" "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/grnload/grngen" "$segments" "$work/net.dat" >/dev/null
# A few sheets only: a day of them would take gigabytes at this many columns.
"$build/bench/statewriter/xzav-statewriter" --network "$work/net.dat" --base "$work/net" \
  --start 07:02:00 --period 120 --predict 1800 --sheets 8 --rows 30 >/dev/null
cat >"$work/net.init" <<INIT
[network]
net.dat
[state3d]
1 net
[parameters]
[start]       = 07:02:00
[predict]     = 1800
[predictIter] = 2
[predictExec] = 240
[estim]       = 120
[estim1]      = 120
[estimIter]   = 1
[estimExec]   = 60
INIT

# Where the demo clock lies in the process: nm's offset of the variable plus the load address
# of the executable.
clock_symbol=$(nm "$build/xzav" | awk '$3 ~ /^_ZZ.*showDemoClocks.*7demoNow$/ && $2 ~ /[bBdD]/ && !found++ {print $1}')
[ -n "$clock_symbol" ] || { echo "no demo clock symbol in $build/xzav" >&2; exit 1; }
demo_clock() {  # seconds of the demo clock (a ClkAbsTime: its table pointer, then time_t)
  python3 - "$1" "$build/xzav" "$clock_symbol" <<'PY'
import os, struct, sys
pid, exe, sym = sys.argv[1], os.path.realpath(sys.argv[2]), int(sys.argv[3], 16)
base = None
with open(f"/proc/{pid}/maps") as maps:
    for line in maps:
        f = line.split()
        if len(f) >= 6 and os.path.realpath(f[5]) == exe and int(f[2], 16) == 0:
            base = int(f[0].split("-")[0], 16)
            break
with open(f"/proc/{pid}/mem", "rb") as mem:
    mem.seek(base + sym + 8)
    print(struct.unpack("<q", mem.read(8))[0])
PY
}
hwm() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The centre ("x y") of the want-th child of the main window's work area.
child() {
  xwininfo -tree -id "$1" | awk -v want="$2" '
    !grab && $1 ~ /^[0-9]+$/ && ($2 == "children:" || $2 == "child:") && $1 >= 20 {
      indent = match($0, /[^ ]/); grab = 1; n = 0; next }
    grab && /^ *0x/ && match($0, /[^ ]/) == indent {
      n++
      if (n == want) {
        split($(NF-1), g, /[x+]/); split($NF, a, /\+/)
        print a[2] + int(g[1] / 2), a[3] + int(g[2] / 2)
      }
    }'
}
click() { xdotool mousemove $1 $2 click 1; sleep 0.3; }
now() { date +%s.%N; }

best_first= best_hwm1= best_hwm2= best_rate=
cd "$work"
for run in $(seq 1 "$runs"); do
  start=$(now)
  "$build/xzav" -f net.init >"$work/xzav.log" 2>&1 &
  pid=$!
  first=$("$build/bench/firstview/xzav-firstpaint" "$start" "$pid" 'Network View 1' 60 || true)
  if [ -z "$first" ]; then echo "run $run: no painted network view; see the log:" >&2; cat "$work/xzav.log" >&2; exit 1; fi
  hwm1=$(hwm "$pid")

  # The demo at the fastest speed, and a second view.
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^xzav$' | head -1 || true)
  # The whole main window on the screen for its fields (it is wider than the screen's rest).
  xdotool windowmove "$win" 0 0
  xdotool windowraise "$win"
  sleep 0.5
  view_btn=$(child "$win" 2); speed=$(child "$win" 23); demo=$(child "$win" 12)
  click $speed
  xdotool key End key --repeat 8 BackSpace type 1
  xdotool key Return
  sleep 0.3
  click $demo
  xdotool windowraise "$win"
  click $view_btn
  view2=$(timeout 60 xdotool search --sync --onlyvisible --name '^Network View 2$' | head -1 || true)
  # Both views partly in sight, the main window beside them.
  xdotool windowmove "$win" 840 0
  if [ -z "$view2" ]; then echo "run $run: the second view did not open" >&2; exit 1; fi
  xdotool windowmove "$view2" 440 200
  sleep 2   # the second view's first pictures
  c1=$(demo_clock "$pid"); t1=$(now)
  sleep "$measure"
  c2=$(demo_clock "$pid"); t2=$(now)
  rate=$(echo "scale=1; ($c2 - $c1) / ($t2 - $t1)" | bc)
  hwm2=$(hwm "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
  # The server takes the windows of the ended client down a little later: the next run must not
  # find this run's view.
  for _ in $(seq 1 250); do
    xdotool search --name '^(xzav|Network View [0-9]+)$' >/dev/null 2>&1 || break
    sleep 0.02
  done
  printf 'run %d: first view %.3f s, peak %s MB at the first view, %s MB after the demo, %s demo steps/s\n' \
    "$run" "$first" "$hwm1" "$hwm2" "$rate"
  if [ -z "$best_first" ] || (( $(echo "$first < $best_first" | bc) )); then best_first=$first; fi
  if [ -z "$best_hwm1" ] || (( $(echo "$hwm1 < $best_hwm1" | bc) )); then best_hwm1=$hwm1; fi
  if [ -z "$best_hwm2" ] || (( $(echo "$hwm2 < $best_hwm2" | bc) )); then best_hwm2=$hwm2; fi
  if [ -z "$best_rate" ] || (( $(echo "$rate > $best_rate" | bc) )); then best_rate=$rate; fi
done
printf 'best of %d (%d segments): first view %.3f s (target < 1 s), peak %s MB / %s MB (target < 300 MB), %s demo steps/s (target >= 20)\n' \
  "$runs" "$segments" "$best_first" "$best_hwm1" "$best_hwm2" "$best_rate"
