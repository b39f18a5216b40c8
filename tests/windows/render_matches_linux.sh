#!/usr/bin/env bash
# Renders the same lessons (same stored settings, same seed) with the Windows
# program under Wine and with the Linux program, and compares the WAV files
# and copy texts byte for byte: random groups with noise, fading and both
# interfering stations (tried up to five times, as the stations' buffers may
# reach the mixer in another order), a word list, a lesson file. The stored
# settings are the registry's values on Windows (imported with regedit), the
# INI file's lines on Linux. Prints both renders' reports (their times).
#
# Usage: render_matches_linux.sh WINDOWS_PROGRAM LINUX_PROGRAM WORK -- WINE_RUN [ARGS...]
set -euo pipefail
windows=$1 linux=$2 work=$3
shift 3
[ "${1:-}" = -- ] && shift
wine_run=("$@")
if [ ! -x "$linux" ]; then
  echo "no Linux program at $linux (scripts/windows/test builds it)" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work"
data=$(dirname "$windows")
words="$data/Word Files/1000 Common Words.txt"

# The Windows name of a path here (Wine's drive Z: is the root).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# settings NAME LINES...: the stored settings of a case, "Key=number" lines of
# the section Setup, for both systems.
settings() {
  local name=$1; shift
  mkdir -p "$work/cfg-$name/Pardune Software"
  {
    echo "[Setup]"
    printf '%s\n' "$@"
  } > "$work/cfg-$name/Pardune Software/Dorvane Morse Trainer.conf"
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Pardune Software\\Dorvane Morse Trainer\\Setup]\r\n'
    local line
    for line in "$@"; do
      printf '"%s"=dword:%08x\r\n' "${line%%=*}" "${line#*=}"
    done
  } > "$work/$name.reg"
  WINEPREFIX=$work/wine-$name "${wine_run[@]}" regedit /S "$(windows_path "$work/$name.reg")"
}

fail=0
# check NAME TRIES ARGS...: in ARGS @ stands for the output file, %W for the
# word list, %L for the lesson file, each named as its system names it.
check() {
  local name=$1 tries=$2; shift 2
  local t ok=0 lin=() win=() x
  for x in "$@"; do
    case $x in
      @) lin+=("$work/$name.linux.wav"); win+=("$(windows_path "$work/$name.windows.wav")") ;;
      %W) lin+=("$words"); win+=("$(windows_path "$words")") ;;
      %L) lin+=("$work/groups.lesson"); win+=("$(windows_path "$work/groups.lesson")") ;;
      *) lin+=("$x"); win+=("$x") ;;
    esac
  done
  for t in $(seq "$tries"); do
    rm -f "$work/$name".*.wav "$work/$name".*.txt
    local cfg=$work/run-$name
    rm -rf "$cfg"; cp -a "$work/cfg-$name" "$cfg"
    XDG_CONFIG_HOME=$cfg XDG_DATA_HOME=$cfg/data XDG_RUNTIME_DIR=$cfg "$linux" --render "${lin[@]}" \
      > "$work/$name.linux.out" || true
    WINEPREFIX=$work/wine-$name "${wine_run[@]}" "$windows" --render "${win[@]}" > "$work/$name.windows.out" || true
    if [ -s "$work/$name.linux.wav" ] && cmp -s "$work/$name.linux.wav" "$work/$name.windows.wav" \
        && cmp -s "$work/$name.linux.txt" "$work/$name.windows.txt"; then
      ok=1
      break
    fi
  done
  # The renders' own reports: their times, the whole run and the CPU's.
  sed 's/^/  Linux: /' "$work/$name.linux.out"
  sed 's/^/  Wine:  /' "$work/$name.windows.out"
  if [ $ok = 1 ]; then
    echo "same: $name ($(stat -c %s "$work/$name.linux.wav") bytes, try $t)"
  else
    echo "DIFFERS: $name"
    cmp "$work/$name.linux.wav" "$work/$name.windows.wav" || true
    cmp "$work/$name.linux.txt" "$work/$name.windows.txt" || true
    fail=1
  fi
}

settings groups Speed=2 Pitch=700 Letters=12
settings stations Speed=2 Pitch=700 Letters=12 "Noise Level=3" "Signal Level=2" QRM=1 QSB=1 Chirp=1 \
  "Pitch Dither=1" "Speed Dither Size=2"
settings words Speed=2 Pitch=700
settings lesson Speed=5 "Noise Level=4" QRM=1

{
  printf '%s\n' "# A Dorvane trainer lesson" "format = 1" "source = random groups" "seed = 4000000000" \
    "mfj order = 0" "character count = 12" "character wpm = 30" "effective thousandths = 625" \
    "weak characters = 1" "pitch = 640" "noise = 2" "signal = 5" "fading = 1" "fading slow = 1" \
    "fading deep = 0" "straight key = 1" "straight key fist = 1" "speed dither = 0" \
    "speed dither size = 0" "pitch dither = 1" "variable weighting = 1" "chirp = 1" \
    "interfering stations = 1" "favour recent = 1" "minutes = 2" "pause = 3" "word filter = 67108863" \
    "max word length = 20" "number of words = 0" "included = fff" \
    "characters = k m r s u a p t l o w i" "weights = 100 200 300 400 100 100 100 100 100 100 100 900" \
    "confused pair = 2 4"
} > "$work/groups.lesson"

check groups 1 @ --minutes 5 --seed 7
check stations 5 @ --minutes 2 --seed 9
check words 1 @ --minutes 2 --seed 10 --words %W
check lesson 1 @ --lesson %L
exit $fail
