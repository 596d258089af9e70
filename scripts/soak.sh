#!/usr/bin/env bash
# Random input for a long while in a real window, to find crashes and, in a sanitizer build, what the sanitizers see.
#
#   scripts/soak.sh [options] DURATION BUILD_DIR      e.g. scripts/soak.sh 20m build-sanitize
#
# DURATION is seconds, or a number followed by s, m or h. The game (BUILD_DIR/bin/panmelody) runs on an X server of its
# own, one round after another, with in turn a fresh player, one who has passed level 1-3 and one who has passed level
# 5-10 (those two seeded once by the build's lab), so that first starts, tips and the later restaurants all come up.
# Each round lasts up to --round seconds of random taps, drags, back keys, F11 and window resizes, then the game is asked
# to quit; a game that quits by itself starts the next round sooner.
#
# It exits non-zero if the game ended by a signal or with a failure, left a crash report, or a sanitizer reported
# anything. The reports, and the game's standard error of each such round, are printed at the end and kept in the
# folder that it names.
#
#   --display N   the X display to start; without one, the server takes a free number
#   --round S     the longest round, in seconds (300)
#   --seed N      the random source of the input ($RANDOM)
set -euo pipefail
cd "$(dirname "$0")/.."

display=""
round=300
seed=$RANDOM
positional=()
while (($#)); do
  case $1 in
    --display) display=$2; shift 2 ;;
    --round) round=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) positional+=("$1"); shift ;;
  esac
done
if ((${#positional[@]} != 2)); then
  sed -n '2,18p' "$0" >&2
  exit 2
fi
duration=${positional[0]}
build=${positional[1]}
case $duration in
  *h) duration=$((${duration%h} * 3600)) ;;
  *m) duration=$((${duration%m} * 60)) ;;
  *s) duration=${duration%s} ;;
esac
game_binary=$build/bin/panmelody
lab_binary=$build/bin/panmelody-lab
[[ -x $game_binary && -x $lab_binary ]] || { echo "no game and lab in $build/bin" >&2; exit 2; }
RANDOM=$seed

work=$(mktemp -d /tmp/panmelody-soak-XXXXXX)
xvfb=""
game=""
finish() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT

if [[ -n $display ]]; then
  if [[ -e /tmp/.X11-unix/X$display ]]; then
    echo "display :$display is in use; choose another with --display" >&2
    exit 1
  fi
  Xvfb ":$display" -nolisten tcp -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
else
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  display=$(tr -d '\n' <"$work/display")
fi
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=:$display
export SDL_AUDIODRIVER=dummy
# Each sanitizer writes its reports to files of its own, and goes on after a report where it can, to find more.
export ASAN_OPTIONS="log_path=$work/sanitizer:detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/cmake/known_leaks.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="log_path=$work/sanitizer:print_stacktrace=1:${UBSAN_OPTIONS:-}"
# The thread sanitizer's reports of races inside the libraries are set aside by scripts/thread-races.py (below). It
# keeps a longer history than by default, so that fewer reports lose the stack of their earlier access.
export TSAN_OPTIONS="log_path=$work/sanitizer:halt_on_error=0:exitcode=0:history_size=6:${TSAN_OPTIONS:-}"

echo "soak of ${duration} s on :$display with $build, input seed $seed; kept in $work"
players=(fresh early advanced)
declare -A passed=([early]='1 3' [advanced]='5 10')
failures=0
for player in early advanced; do
  mkdir -p "$work/$player"
  if ! printf '%s\n' start "menu ${passed[$player]}" quit |
    "$lab_binary" drive --data "$work/$player" >/dev/null 2>"$work/seeding.txt"; then
    echo "the lab could not seed the $player player:" >&2
    cat "$work/seeding.txt" >&2
    failures=1
  fi
done
# Moves what the sanitizers wrote to report files named by $1, less the races that cmake/thread_races.txt hides (their
# count goes to hidden.txt). Succeeds when nothing is left.
sort_reports() {
  local report left=0
  compgen -G "$work/sanitizer.*" >/dev/null || return 0
  for report in "$work"/sanitizer.*; do
    if ! scripts/thread-races.py "$report" >"$work/report-$1-${report##*.}.txt" 2>>"$work/hidden.txt"; then left=1; fi
    [[ -s $work/report-$1-${report##*.}.txt ]] || rm "$work/report-$1-${report##*.}.txt"
    rm "$report"
  done
  ((left == 0))
}
if ! sort_reports seeding; then
  echo "a sanitizer reported while the lab seeded the players"
  failures=1
fi

pick() { echo $((RANDOM % ($2 - $1 + 1) + $1)); }
# A game that has ended but is not yet waited for is no longer alive.
alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# One action on the window, chosen at random: mostly taps.
act() {
  local wid=$1 width=$2 height=$3 roll=$((RANDOM % 100))
  if ((roll < 70)); then
    xdotool mousemove --window "$wid" "$(pick 0 $((width - 1)))" "$(pick 0 $((height - 1)))" click 1
  elif ((roll < 78)); then
    xdotool mousemove --window "$wid" "$(pick 0 $((width - 1)))" "$(pick 0 $((height - 1)))" mousedown 1 \
      sleep 0.1 mousemove --window "$wid" "$(pick 0 $((width - 1)))" "$(pick 0 $((height - 1)))" sleep 0.1 mouseup 1
  elif ((roll < 86)); then
    xdotool key Escape
  elif ((roll < 88)); then
    xdotool key F11
  elif ((roll < 92)); then
    # From 4:3 to 21:9, within the screen, and no smaller than a window can be (960x540).
    local h w
    h=$(pick 540 820)
    w=$((h * $(pick 133 233) / 100))
    xdotool windowsize "$wid" "$((w < 960 ? 960 : w))" "$h"
  else
    sleep "$(pick 1 3)"
  fi
}

rounds=0
taps=0
deadline=$((SECONDS + duration))
while ((SECONDS < deadline)); do
  rounds=$((rounds + 1))
  data=$work/round-$rounds
  player=${players[$(((rounds - 1) % ${#players[@]}))]}
  if [[ $player == fresh ]]; then mkdir -p "$data"; else cp -r "$work/$player" "$data"; fi
  "$game_binary" --data "$data" 2>"$work/stderr-$rounds.txt" &
  game=$!
  wid=""
  for _ in $(seq 600); do
    wid=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1 || true)
    [[ -n $wid ]] || ! alive "$game" && break
    sleep 0.1
  done
  # In the corner, so that the largest sizes still fit on the screen.
  [[ -n $wid ]] && xdotool windowmove "$wid" 0 0 2>/dev/null || true
  ends=$((SECONDS + round < deadline ? SECONDS + round : deadline))
  actions=0
  while [[ -n $wid ]] && ((SECONDS < ends)) && alive "$game"; do
    if ((actions % 20 == 0)); then
      eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null || echo WIDTH=1280 HEIGHT=720)"
    fi
    act "$wid" "$WIDTH" "$HEIGHT" 2>/dev/null || true
    actions=$((actions + 1))
    sleep "$(printf '0.%03d' "$(pick 50 300)")"
  done
  taps=$((taps + actions))
  kill "$game" 2>/dev/null || true
  status=0
  wait "$game" || status=$?
  game=""
  problem=""
  ((status != 0)) && problem="ended with status $status"
  if compgen -G "$data/crash-*.txt" >/dev/null; then problem="${problem:+$problem, }left a crash report"; fi
  if ! sort_reports "$rounds"; then problem="${problem:+$problem, }a sanitizer reported"; fi
  # Errors that the game logged and went on from are listed, but are no failure of the soak.
  grep '^error:' "$work/stderr-$rounds.txt" >>"$work/errors.txt" || true
  echo "round $rounds ($player): $actions actions, ${problem:-clean}"
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
  else
    rm -rf "$data" "$work/stderr-$rounds.txt"
  fi
done

if [[ -s $work/errors.txt ]]; then
  echo "errors that the game logged:"
  sort "$work/errors.txt" | uniq -c | sort -rn | head -20
fi
if [[ -s $work/hidden.txt ]]; then
  echo "races inside the libraries, hidden by cmake/thread_races.txt:"
  sed 's/^hidden: //' "$work/hidden.txt" | awk '{count[substr($0, index($0, " ") + 1)] += $1} END {for (k in count) print "  " count[k], k}'
fi
logged=$(cat "$work/errors.txt" 2>/dev/null | wc -l)
ok=$( ((failures == 0)) && echo true || echo false)
echo "{\"seconds\":$SECONDS,\"rounds\":$rounds,\"actions\":$taps,\"loggedErrors\":$logged,\"failedRounds\":$failures,\"ok\":$ok}"
if ((failures > 0)); then
  for file in "$work"/report-*.txt "$work"/round-*/crash-*.txt; do
    [[ -e $file ]] || continue
    echo "== $file"
    grep '^SUMMARY' "$file" | sort | uniq -c
    head -40 "$file"
  done
  echo "the rounds that failed, their standard error and their data are kept in $work" >&2
  exit 1
fi
rm -rf "$work"
