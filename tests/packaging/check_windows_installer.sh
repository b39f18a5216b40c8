#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: it installs
# silently (/S) into Program Files with the Start-menu entry and the entry in
# Add/Remove Programs; the installed program runs from its own folder alone
# (no build folder on the DLL search path) and says its version; its file
# carries the version information 9.1.8.0. The silent uninstaller then
# removes all it installed, its Start-menu entry and its Add/Remove entry,
# and leaves the user's settings (the registry key), the session history
# and a lame_enc.dll the user put beside the program.
#
# Usage: check_windows_installer.sh SETUP.EXE WINE_RUN BASE_PREFIX WORK_FOLDER VERSION
set -euo pipefail
setup=$1 wine_run=$2 base=$3 work=$4 version=$5

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wine
wine() { "$wine_run" --prefix="$base" "$@"; }
server=/usr/lib/wine/wineserver
[ -x "$server" ] || server=$(command -v wineserver)
# The installer and the uninstaller each start a process of their own and
# return: the work is done when every process of the prefix has ended.
settle() { WINEPREFIX=$WINEPREFIX "$server" -w; }

folder=$WINEPREFIX/drive_c/"Program Files"/"Dorvane Morse Trainer"
menu_entry=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/"Start Menu"/Programs/"Dorvane Method CW Trainer.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dorvane Morse Trainer'
settings_key='HKCU\Software\Pardune Software\Dorvane Morse Trainer\Setup'
history=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/"Pardune Morse Trainer"/history.sqlite

started=$(date +%s%N)
wine "$setup" /S || fail "the installer failed ($?)"
settle
echo "installed in $(( ($(date +%s%N) - started) / 1000000 )) ms"

for file in dorvane-trainer.exe uninstall.exe libdorvane-window.dll libdorvane-progress.dll \
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll Qt6Sql.dll Qt6Charts.dll libportaudio-2.dll \
  libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  sqldrivers/qsqlite.dll "Word Files/1000 Common Words.txt" "QSO Files/QSO.txt" help/index.html \
  help/index.de.html help/index.es.html; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ ! -e "$folder/lame_enc.dll" ] || fail "lame_enc.dll is shipped"
[ -f "$menu_entry" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" > "$work/uninstall-key.txt" || fail "no entry in Add/Remove Programs"
grep -q 'DisplayVersion.*'"$version" "$work/uninstall-key.txt" || fail "Add/Remove shows no version $version"
grep -q 'UninstallString.*uninstall.exe' "$work/uninstall-key.txt" || fail "Add/Remove names no uninstaller"

# Only the installed folder and Windows' own: WINEPATH names nothing else.
printed=$(WINEPATH= wine "$folder/dorvane-trainer.exe" --version | tr -d '\r') ||
  fail "the installed program failed"
# The name and the version first, the copyright and licence after them.
[ "$(head -n1 <<<"$printed")" = "dorvane-trainer ${version%.*}" ] && grep -q "^Copyright (C) " <<<"$printed" ||
  fail "--version printed \"$printed\""
x86_64-w64-mingw32-windres -i "$folder/dorvane-trainer.exe" -O rc > "$work/resources.rc" ||
  fail "the program file's resources cannot be read"
grep -Eq "FILEVERSION +${version//./, }" "$work/resources.rc" || fail "no file version $version"
grep -Eq "PRODUCTVERSION +${version//./, }" "$work/resources.rc" || fail "no product version $version"
grep -q 'RT_GROUP_ICON' "$work/resources.rc" || fail "no program icon"

# What the user has: settings, a history, the encoder beside the program.
wine reg add "$settings_key" /v Letters /t REG_DWORD /d 7 /f >/dev/null
mkdir -p "$(dirname "$history")"
echo "history" > "$history"
echo "user's encoder" > "$folder/lame_enc.dll"
settle

wine "$folder/uninstall.exe" /S || fail "the uninstaller failed ($?)"
settle
for file in dorvane-trainer.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll "Word Files/1000 Common Words.txt"; do
  [ ! -e "$folder/$file" ] || fail "not uninstalled: $file"
done
for sub in platforms styles sqldrivers "Word Files" "QSO Files" help; do
  [ ! -e "$folder/$sub" ] || fail "folder left: $sub"
done
[ "$(ls -A "$folder")" = lame_enc.dll ] || fail "left beside lame_enc.dll: $(ls -A "$folder" | tr '\n' ' ')"
[ ! -e "$menu_entry" ] || fail "Start-menu entry left"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "Add/Remove entry left"
wine reg query "$settings_key" /v Letters | grep -q 'REG_DWORD *0x7' || fail "the settings were removed"
[ -f "$history" ] || fail "the history was removed"

# With nothing of the user's in it, the folder goes too.
rm "$folder/lame_enc.dll"
wine "$setup" /S && settle
wine "$folder/uninstall.exe" /S && settle
[ ! -e "$folder" ] || fail "the program's folder is left: $(ls -A "$folder" | tr '\n' ' ')"
echo "PASS: installed, ran, uninstalled; settings and history kept"
