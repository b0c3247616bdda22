#!/usr/bin/env bash
# Synthesises the three sounds of the resources with fixed parameters and a
# fixed random seed, so every run gives the same files.
# Needs sox, python3 and lame (Debian's sox cannot write MP3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/resources/files
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# -R: sox's own random numbers (dither) repeat from run to run.
sx() { sox -R "$@"; }

# A right word: a short bright two-note chime rising a fifth.
sx -n -r 44100 -c 1 -b 16 "$tmp/n1.wav" synth 0.14 sine 1318.51 sine 2637.02 fade q 0.005 0.14 0.06 vol 0.45
sx -n -r 44100 -c 1 -b 16 "$tmp/n2.wav" synth 0.55 sine 1975.53 sine 3951.07 fade q 0.005 0.55 0.45 vol 0.45
sx "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/chime.wav" reverb 30 50 60 gain -n -3
lame --quiet --noreplaygain -b 128 -m m "$tmp/chime.wav" "$out/CorrectSnd.mp3"

# A wrong word: a short low buzz, two detuned square waves, softened.
sx -n -r 44100 -c 1 -b 16 "$out/wrongnd.wav" synth 0.38 square 98 square 103.5 vol 0.3 \
  lowpass 900 fade q 0.01 0.38 0.12 gain -n -4

# The end of a game: about two and a half seconds of applause, many single
# claps (short band-passed noise bursts) at random times from a fixed seed.
python3 - "$tmp/claps.wav" <<'PY'
import math, random, struct, sys, wave
random.seed(20261217)
rate, seconds = 44100, 2.6
n = int(rate * seconds)
buf = [0.0] * n
for _ in range(230):
    # Claps thin out towards the end.
    start = int(rate * (seconds - 0.35) * (random.random() ** 1.35))
    length = int(rate * random.uniform(0.012, 0.03))
    amp = random.uniform(0.25, 0.6) * (1.0 - 0.6 * start / n)
    tone = random.uniform(0.55, 0.9)  # a crude low-pass: each clap its own colour
    last = 0.0
    for i in range(length):
        if start + i >= n:
            break
        last = tone * last + (1 - tone) * random.uniform(-1, 1)
        buf[start + i] += amp * 4 * last * math.exp(-i / (length / 4.5))
peak = max(abs(v) for v in buf) or 1.0
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate)
    w.writeframes(b"".join(struct.pack("<h", int(32000 * v / peak)) for v in buf))
PY
sx "$tmp/claps.wav" -b 16 "$out/Clapping.wav" highpass 300 bandreject 4000 2q reverb 40 50 80 \
  fade q 0.02 2.6 0.6 gain -n -2
