#!/usr/bin/env bash
# How much of one core the game uses in a real window while a screen is left alone.
#
#   scripts/idle-cpu.sh [options] [X,Y ...]
#
# Each run copies the save, starts the game on an X server of its own (Xvfb, 1280 x 720), waits for the title, taps
# each X,Y in turn (pixels of the window, four seconds apart), lets the screen settle and then reads the processor
# time of all the game's threads from /proc/PID/stat over the measured seconds. It prints each run's share of a core
# and their median.
#
#   --display N   the X display to start (99)        --date ISO    the wall time at launch (now), through faketime
#   --seconds S   how long to measure (60)           --runs N      how many runs (4)
#   --data DIR    the save to start from; without one, a player who has passed level 5-10, seeded by the lab
#   --seed LINE   a lab command that then shapes that player's save, such as 'set pref KEY VALUE' (repeatable)
#   --shot FILE   a PNG of the screen at the end of the last run (needs xwd and ImageMagick)
#   --watch X,Y,W,H  an area that shows a countdown, watched over the measured seconds of each run: the script fails
#                 unless it shows a new value at every turn of the wall clock's second (repeatable)
set -euo pipefail
cd "$(dirname "$0")/.."

display=99
date=""
seconds=60
runs=4
data=""
shot=""
seed=()
watch=()
taps=()
while (($#)); do
  case $1 in
    --display) display=$2; shift 2 ;;
    --date) date=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --shot) shot=$2; shift 2 ;;
    --seed) seed+=("$2"); shift 2 ;;
    --watch) watch+=("$2"); shift 2 ;;
    -h | --help) sed -n '2,17p' "$0"; exit 0 ;;
    *) taps+=("$1"); shift ;;
  esac
done

# A server already there belongs to something else, such as a test, whose screen the game must not take over.
if [[ -e /tmp/.X11-unix/X$display ]]; then
  echo "display :$display is in use; choose another with --display" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb=""
game=""
pid=""
finish() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# The frame clock stays true; only the calendar moves, by whole seconds, so that the game's wall clock turns its
# seconds with this machine's.
export FAKETIME_DONT_FAKE_MONOTONIC=1
clock() { [[ -z $date ]] || echo faketime -f "$(printf '%+d' $(($(date -d "$date" +%s) - $(date +%s))))"; }

if [[ -z $data ]]; then
  data=$work/seed
  mkdir -p "$data"
  iso=$(date -d "${date:-now}" --iso-8601=seconds)
  printf '%s\n' start 'menu 5 10' "${seed[@]}" quit | build/bin/panmelody-lab drive --data "$data" --clock "$iso" >/dev/null
fi

# The server keeps its screen in a file there, which the watch reads, and the same one from one run to the next.
Xvfb ":$display" -screen 0 1280x720x24 -fbdir "$work" -noreset >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:$display

ticks=$(getconf CLK_TCK)
busy() { awk '{print $14 + $15}' "/proc/$1/stat"; }
shares=()
faults=0
for ((run = 1; run <= runs; ++run)); do
  rm -rf "$work/run" && cp -r "$data" "$work/run"
  $(clock) build/bin/panmelody --data "$work/run" >/dev/null 2>&1 &
  game=$!
  sleep 8
  # faketime runs the game as its child and waits for it.
  pid=$(pgrep -P "$game" -x panmelody || echo "$game")
  for tap in "${taps[@]}"; do
    xdotool mousemove "${tap%,*}" "${tap#*,}" click 1 mousemove 1279 719
    sleep 4
  done
  sleep 5
  watcher=""
  if ((${#watch[@]})); then
    scripts/watch-seconds.py "$work/Xvfb_screen0" 1280 720 "$seconds" "${watch[@]}" &
    watcher=$!
  fi
  before=$(busy "$pid")
  sleep "$seconds"
  after=$(busy "$pid")
  [[ -z $watcher ]] || wait "$watcher" || faults=$((faults + 1))
  share=$(echo "scale=1; ($after - $before) * 100 / $ticks / $seconds" | bc)
  shares+=("$share")
  echo "run $run: $share % of a core"
  if ((run == runs)) && [[ -n $shot ]]; then xwd -root -silent | convert xwd:- "$shot"; fi
  # faketime leaves its child running when it is killed itself, so the game is stopped first.
  kill "$pid" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  pid=""
done
median=$(printf '%s\n' "${shares[@]}" | sort -n | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}')
echo "median: $median % of a core"
if ((${#watch[@]})); then
  echo "runs where a countdown missed a second or showed it late: $faults"
  ((faults == 0))
fi
