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
  gstreamer1.0-plugins-good xvfb xauth fonts-dejavu-core fonts-liberation2 pulseaudio)
if [ "$mode" = test ]; then
  # openbox: a window manager for the tests that need real window frames;
  # pulseaudio-utils: parec, with which the sound tests hear what was played.
  packages+=(imagemagick sox poppler-utils xdotool desktop-file-utils clang libclang-rt-14-dev openbox pulseaudio-utils)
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

if [ "$mode" = run ]; then
  # Only the player and its resources folder: the test programs wait for "test".
  targets=(vantoli-player)
  [ -d "$here/resources/files" ] && targets+=(vantoli-resources)
  cmake --build "$build" -j"$jobs" --target "${targets[@]}"
  exec "$build/vantoli-player" "$@"
fi
cmake --build "$build" -j"$jobs"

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

# The file readers and writers once more under AddressSanitizer and UBSan, in a
# build of their own that holds only the file and format tests. Any finding fails the run.
asan_build=${VANTOLI_ASAN_BUILD_DIR:-$here/build-asan}
asan_targets=()
for t in "$here"/tests/files/tst_*.cpp "$here"/tests/formats/tst_*.cpp; do asan_targets+=("$(basename "$t" .cpp)"); done
cmake -S "$here" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOLI_SANITIZE=ON >/dev/null
cmake --build "$asan_build" -j"$jobs" --target "${asan_targets[@]}"
(cd "$asan_build" &&
  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions="$here/tests/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" -R '^(files|formats)\.')

cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
