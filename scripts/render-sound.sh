#!/usr/bin/env bash
# render-sound.sh SOURCE OUTPUT SOUNDFONT: turns a tune (.abc) or a recipe (.sox) into an Ogg file.
# docs/audio.md describes both kinds of source.
set -euo pipefail
export LC_ALL=C

source=$1 output=$2 soundfont=$3
rate=44100
effect_level=-18 # The loudest 50 ms of a sound that plays once, in dB.
loop_level=-26   # The average of a loop.
ceiling=-4       # No peak goes above this, which leaves room for sounds to overlap.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$source: $*" >&2
  exit 1
}

# Repeatable noise and no dither: one source always gives the same samples.
sox() { command sox -R -D -V1 --single-threaded "$@"; }

# The value of a "name value" line, which a tune writes as a comment.
setting() { sed -nE "s/^(% )?$1 +//p" "$source"; }

perform_tune() {
  abc2midi "$source" -o "$work/tune.mid" >"$work/log" || fail "$(<"$work/log")"
  if grep -E 'Error|Warning' "$work/log" >&2; then fail "the notation is faulty"; fi
  fluidsynth -niq -r $rate -g 0.3 -C0 -O float -T wav -F "$work/raw.wav" \
    -o synth.reverb.room-size=0.45 -o synth.reverb.level=0.6 "$soundfont" "$work/tune.mid"
}

synthesise_recipe() {
  local effects inputs=() count=0
  while read -ra effects; do
    count=$((count + 1))
    sox -r $rate -c 1 -n "$work/layer$count.wav" "${effects[@]}" || fail "layer $count is faulty"
    inputs+=("$work/layer$count.wav")
  done < <(grep '^synth ' "$source")
  ((count > 0)) || fail "there is no layer"
  ((count == 1)) || inputs=(--combine mix "${inputs[@]}")
  sox "${inputs[@]}" "$work/raw.wav"
}

# A recipe's loop is given in seconds, a tune's in bars of its metre (M:) and tempo (Q:).
loop_samples() {
  awk -F '[:/=]' -v length_="$1" -v rate=$rate '
    BEGIN { unit = 1 }
    /^M:/ { bar = $2 / $3 }
    /^Q:/ { unit = bar / ($2 / $3) * 60 / $4 }
    END { printf "%.0f", length_ * unit * rate }' "$source"
}

# What rings on past the end is laid over the beginning, so the seam cannot be heard.
close_loop() {
  local samples
  samples=$(loop_samples "$1")
  (($(soxi -s "$work/full.wav") > samples)) || fail "it ends before its loop does"
  sox "$work/full.wav" "$work/tail.wav" trim "${samples}s"
  sox --combine mix "$work/full.wav" "$work/tail.wav" "$work/cut.wav" trim 0 "${samples}s"
}

trim_tail() {
  sox "$work/full.wav" "$work/cut.wav" norm -6 reverse silence 1 1s -48d fade t 0.015 reverse
}

# gain_to LEVEL MEASURE [EFFECTS]: the gain that brings one of sox's statistics to that level, or the peak to the ceiling.
gain_to() {
  sox "$work/cut.wav" -n "${@:3}" stats 2>&1 | awk -v level="$1" -v measure="$2" -v ceiling=$ceiling '
    /^Pk lev dB/ { headroom = ceiling - $4 }
    index($0, measure) == 1 { gain = level - $4 }
    END { print (gain < headroom ? gain : headroom) }'
}

render() {
  local loop level finish gain
  loop=$(setting loop)
  level=$(setting level)
  read -ra finish <<<"$(setting finish)"
  case $source in
    *.abc) perform_tune ;;
    *) synthesise_recipe ;;
  esac
  sox "$work/raw.wav" "$work/full.wav" highpass 35 "${finish[@]}"
  if [[ $loop ]]; then
    close_loop "$loop"
    gain=$(gain_to "${level:-$loop_level}" 'RMS lev dB')
  else
    trim_tail
    # The meter needs time to settle, which a click would not give it.
    gain=$(gain_to "${level:-$effect_level}" 'RMS Pk dB' pad 0.3 0.3)
  fi
  sox "$work/cut.wav" -C 4 --comment '' "$work/sound.ogg" gain "$gain"
}

# The cache only saves time: a build goes on whether or not it can be written.
remember() {
  mkdir -p "${cached%/*}" && cp "$work/sound.ogg" "$cached.$$" && mv "$cached.$$" "$cached"
}

key=$({ cat "$0" "$source" && cksum <"$soundfont"; } | sha256sum)
cached=${XDG_CACHE_HOME:-${HOME:-$work}/.cache}/panmelody/audio/${key%% *}.ogg
if [[ ! -s $cached ]] || ! cp "$cached" "$work/sound.ogg"; then
  render
  remember 2>/dev/null || true
fi
mkdir -p "$(dirname "$output")"
mv "$work/sound.ogg" "$output"
