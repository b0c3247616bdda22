#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then either starts the
# player (run) or runs every test (test). Safe to run again.
#   scripts/setup.sh run [files...]
#   scripts/setup.sh test
set -euo pipefail
mode=${1:-run}
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VANTOLI_BUILD_DIR:-$here/build}

packages=(cmake g++ make git qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-webengine-dev
  qt6-speech-flite-plugin qt6-speech-speechd-plugin
  xvfb xauth fonts-dejavu-core pulseaudio)
if [ "$mode" = test ]; then
  packages+=(imagemagick sox poppler-utils xdotool desktop-file-utils clang libclang-rt-14-dev)
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

jobs=$(nproc)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs"

if [ "$mode" = run ]; then
  exec "$build/vantoli-player" "$@"
fi

# Tests: a private PulseAudio with a null sink, so sounds and speech really play.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/vantoli-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
pulse_started=0
if command -v pulseaudio >/dev/null && ! pulseaudio --check 2>/dev/null; then
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
      --load=module-null-sink --load=module-native-protocol-unix >/dev/null 2>&1; then
    pulse_started=1
  else
    echo "warning: PulseAudio did not start; sound tests run without a sink"
  fi
fi
cleanup() { if [ "$pulse_started" = 1 ]; then pulseaudio --kill 2>/dev/null || true; fi; }
trap cleanup EXIT

cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
