#!/usr/bin/env bash
# The installed trainer's window under Wine, on a private X server (Xvfb)
# with a private PulseAudio daemon whose null sink is Wine's sound device:
# installed silently into a Wine prefix of its own, the program is started
# with a text file, its window shows (the seconds it took are printed and a
# screenshot is kept as WORK/window.png), the session plays through Wine's
# sound (winepulse) and PortAudio, and the sink's monitor, decoded, is the
# file's text. Closed as Windows closes a program (WM_CLOSE), it leaves its
# settings in the registry under HKEY_CURRENT_USER\Software\Pardune Software\
# Dorvane Morse Trainer: the value set before it ran and the window's place
# (FormState); the session history is in the user's local application-data
# folder, beside the user's own word lists.
#
# Started again without a file, it takes window messages from another
# program (CLIENT, which finds the window by its caption and posts them):
# 1034 starts a session, whose Morse reaches the sink, and 1044 stops it,
# after which the sink stays silent.
#
# Usage: check_window.sh SETUP.EXE WINE_RUN BASE_PREFIX WORK_FOLDER DECODER CLIENT.EXE DLL_PATH
#   DLL_PATH: the folders (colon-separated) of the DLLs CLIENT.EXE needs
set -euo pipefail
setup=$1 wine_run=$2 base=$3 work=$4 decoder=$5 client=$6 client_dll_path=$7

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool import pulseaudio pactl parec; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/test installs the test packages)"
done
rm -rf "$work"
mkdir -p "$work"/{pulse/home,pulse/runtime,pulse/state}
chmod 700 "$work/pulse/runtime"
export WINEPREFIX=$work/wine
wine() { "$wine_run" --prefix="$base" "$@"; }
server=/usr/lib/wine/wineserver
[ -x "$server" ] || server=$(command -v wineserver)
settle() { "$server" -w; }

pids=()
cleanup() {
  local pid
  "$server" -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The X server, on the first free display.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number

# The sound server: one null sink, the default, reached by its socket alone.
socket=$work/pulse/runtime/native
HOME=$work/pulse/home XDG_RUNTIME_DIR=$work/pulse/runtime PULSE_RUNTIME_PATH=$work/pulse/runtime \
  PULSE_STATE_PATH=$work/pulse/state \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --log-level=warning -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    -L "module-null-sink sink_name=dorvane_null rate=44100 channels=2 format=s16le norewinds=1" \
    -L module-always-sink >"$work/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$socket
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.2; done
pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(cat "$work/pulse.log")"

wine "$setup" /S || fail "the installer failed"
settle
program=$WINEPREFIX/drive_c/"Program Files"/"Dorvane Morse Trainer"/dorvane-trainer.exe
[ -f "$program" ] || fail "not installed"

# A text file is played once the lesson holds every character.
setup_key='HKCU\Software\Pardune Software\Dorvane Morse Trainer\Setup'
wine reg add "$setup_key" /v Letters /t REG_DWORD /d 40 /f >/dev/null
settle
text="KM PARIS 73"
printf '%s\n' "$text" > "$WINEPREFIX/drive_c/lesson.txt"

parec --device=dorvane_null.monitor --format=s16le --rate=44100 --channels=2 --raw > "$work/monitor.raw" &
pids+=($!)
started=$(date +%s%N)
WINEPATH= wine "$program" 'C:\lesson.txt' >"$work/program.log" 2>&1 &
pids+=($!)
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Dorvane Method CW Trainer' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window: $(cat "$work/program.log")"
echo "window shown $(( ($(date +%s%N) - started) / 1000000 )) ms after the start"

# 25 wpm (the stored speed's default): the text takes some 8 s.
heard=""
for _ in $(seq 60); do
  sleep 1
  heard=$(python3 "$decoder" "$work/monitor.raw" 25)
  [ "$heard" = "$text" ] && break
done
import -window root "$work/window.png"
echo "heard \"$heard\"; screenshot: $work/window.png"
[ "$heard" = "$text" ] || fail "the monitor held \"$heard\", not \"$text\"; $(cat "$work/program.log")"

wine taskkill /IM dorvane-trainer.exe >/dev/null
for _ in $(seq 100); do
  xdotool search --name '^Dorvane Method CW Trainer' >/dev/null 2>&1 || break
  sleep 0.1
done
settle
wine reg query 'HKCU\Software\Pardune Software\Dorvane Morse Trainer' /s > "$work/settings.txt"
grep -q 'Letters *REG_DWORD *0x28' "$work/settings.txt" || fail "Setup\\Letters is not kept: $(cat "$work/settings.txt")"
grep -q 'Dorvane Morse Trainer\\FormState' "$work/settings.txt" || fail "no FormState: $(cat "$work/settings.txt")"
grep -q 'Saved *REG_SZ *1' "$work/settings.txt" || fail "FormState\\Saved is not 1"
# The session history lives in the user's local application-data folder.
history=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/dorvane-trainer/history.sqlite
[ -s "$history" ] || fail "no session history in the local application-data folder"

# Window messages from another program. The stored lesson: random groups of
# all the characters, started at once (no delay).
parec --device=dorvane_null.monitor --format=s16le --rate=44100 --channels=2 --raw > "$work/messages.raw" &
recorder=$!
pids+=($recorder)
WINEPATH= wine "$program" >"$work/program-messages.log" 2>&1 &
pids+=($!)
post() { "$wine_run" --prefix="$base" --dll-path="$client_dll_path" "$client" --wait 30 "$@"; }
heard() { python3 "$decoder" "$work/messages.raw" 25; }
post 1034 >/dev/null || fail "1034 could not be posted: $(cat "$work/program-messages.log")"
playing=""
for _ in $(seq 100); do
  playing=$(heard)
  [ ${#playing} -ge 5 ] && break
  sleep 0.2
done
[ ${#playing} -ge 5 ] || fail "1034 started no session: the sink held \"$playing\""
import -window root "$work/window-1034.png"
post 1044 >/dev/null || fail "1044 could not be posted"
# Stopped: nothing more reaches the sink for 3 s on end (a session sends a
# character at least every second), within 20 s of the message.
stopped=$(heard) still=0
for _ in $(seq 20); do
  sleep 1
  after=$(heard)
  if [ "$after" = "$stopped" ]; then
    still=$((still + 1))
    [ $still -ge 3 ] && break
  else
    stopped=$after still=0
  fi
done
import -window root "$work/window-1044.png"
[ $still -ge 3 ] || fail "1044 did not stop the session: the sink still gets Morse (\"$after\")"
echo "1034 started a session (\"$playing\" heard), 1044 stopped it (\"$after\" in all)"
wine taskkill /IM dorvane-trainer.exe >/dev/null
settle
kill "$recorder" 2>/dev/null || true
echo "PASS: the window showed, played \"$text\" through Wine's sound, left its settings in the registry, and took 1034 and 1044"
