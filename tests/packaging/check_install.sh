#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop files
# there, then makes the Debian package, checks its contents and control
# fields, unpacks it into a temporary root and runs the program from it.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=net.pardune.DorvaneTrainer
lesson_type=application/x-dorvane-lesson
lesson_icon=application-x-dorvane-lesson
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }

prefix=$work/p
cmake --install "$build" --prefix "$prefix" >/dev/null

# The progress module (the history and the progress window), loaded at its
# first use, and the window's module, loaded to open the window: both from
# the folder the program names relative to itself.
module=$(cd "$build" && ls libdorvane-progress.so)
window=$(cd "$build" && ls libdorvane-window.so)
moduledir=$(sed -n 's/^DORVANE_MODULE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$moduledir" ] || fail "the build names no module folder"

# Asks a program for weights of weak characters from a history file that is
# not a database: the module must load and say so (SQLite's words), not be missing.
module_loads() {
  local program=$1 home
  home=$(mktemp -d -p "$work")
  mkdir -p "$home/data/Pardune Morse Trainer"
  echo "not a database" >"$home/data/Pardune Morse Trainer/history.sqlite"
  XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen DORVANE_AUDIO=virtual-fast \
    "$program" --render "$home/out.wav" --minutes 1 --weak >"$home/out" 2>&1 || true
  if ! grep -q "No history for weak characters" "$home/out" || grep -q "$module" "$home/out"; then
    echo "$program --render --weak said:" >&2
    cat "$home/out" >&2
    return 1
  fi
}

# Starts a program offscreen and ends it with SIGTERM once its window's
# module has it listening on its socket: it must have opened the window.
window_opens() {
  local program=$1 home pid status=0
  home=$(mktemp -d -p "$work")
  mkdir -m 700 "$home/run"
  XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run \
    QT_QPA_PLATFORM=offscreen DORVANE_AUDIO=virtual "$program" >"$home/out" 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    [ -S "$home/run/dorvane-trainer.sock" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -S "$home/run/dorvane-trainer.sock" ] || status=1
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || status=1
  if [ "$status" -ne 0 ]; then
    echo "$program said:" >&2
    cat "$home/out" >&2
  fi
  return "$status"
}

echo "== installed files"
for f in "bin/dorvane-trainer" "$moduledir/$module" "$moduledir/$window" \
  "share/dorvane-trainer/Word Files/1000 Common Words.txt" \
  "share/dorvane-trainer/QSO Files/QSO.txt" \
  "share/dorvane-trainer/help/index.html" "share/dorvane-trainer/help/index.de.html" \
  "share/dorvane-trainer/help/index.es.html" \
  "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" \
  "share/mime/packages/$id.xml" "share/icons/hicolor/scalable/mimetypes/$lesson_icon.svg" \
  "share/man/man1/dorvane-trainer.1.gz" \
  "share/dorvane-trainer/translations/dorvane_de.qm" "share/dorvane-trainer/translations/dorvane_es.qm"; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  for png in "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" \
    "$prefix/share/icons/hicolor/${size}x${size}/mimetypes/$lesson_icon.png"; do
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $png is not ${size}x${size}"
  done
done

echo "== launcher and metainfo"
# Valid, and without a warning (a hint is no warning).
if ! desktop-file-validate "$prefix/share/applications/$id.desktop" >"$work/validate.txt" 2>&1 \
  || grep -E "(warning|error):" "$work/validate.txt"; then
  fail "desktop-file-validate"
fi
check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx 'Categories=Education;AudioVideo;Audio;HamRadio;' "$prefix/share/applications/$id.desktop" || fail "launcher categories"
grep -qx "MimeType=$lesson_type;" "$prefix/share/applications/$id.desktop" || fail "the launcher does not open lesson files"
grep -qx 'Exec=dorvane-trainer %f' "$prefix/share/applications/$id.desktop" || fail "the launcher does not pass the file"
grep -q "<mediatype>$lesson_type</mediatype>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not name the lesson files' type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not name the launcher"

grep -q '<url type="homepage">https\?://[^<]' "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo lacks its web page"

echo "== lesson files' type"
# The type validates and is built into a MIME database of its own, beside
# the system's types; the desktop then names it for a lesson file (by its
# name, and by its first line without one) and the launcher as its handler.
mime=$work/mime-data
mkdir -p "$mime/mime/packages" "$mime/applications"
check "xmllint" xmllint --noout "$prefix/share/mime/packages/$id.xml"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/$id.xml" "$mime/mime/packages/"
if ! update-mime-database -V "$mime/mime" >"$work/mime.txt" 2>&1 || grep -iE "warning|error|invalid" "$work/mime.txt"; then
  fail "update-mime-database"
fi
grep -q "^$lesson_type:\*\.lesson$" "$mime/mime/globs" || fail "no glob *.lesson for $lesson_type"
grep -q "^$lesson_type:$lesson_icon$" "$mime/mime/icons" 2>/dev/null \
  || grep -q "^$lesson_type:text-x-generic$" "$mime/mime/generic-icons" || fail "the lesson type names no icon"
cp "$prefix/share/applications/$id.desktop" "$mime/applications/"
update-desktop-database "$mime/applications" || fail "update-desktop-database"
grep -q "^$lesson_type=$id.desktop;" "$mime/applications/mimeinfo.cache" || fail "the launcher is not the lesson files' handler"
printf '# A Dorvane trainer lesson: the same session, sample for sample, on every trainer.\nformat = 1\n' \
  >"$work/class.lesson"
cp "$work/class.lesson" "$work/class-without-suffix"
if command -v gio >/dev/null; then
  for file in "$work/class.lesson" "$work/class-without-suffix"; do
    type=$(XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime gio info -a standard::content-type "$file" |
      sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "$lesson_type" ] || fail "gio calls $(basename "$file") $type"
  done
  # The launcher's TryExec finds the installed program on the PATH.
  PATH=$prefix/bin:$PATH XDG_CONFIG_HOME=$mime XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime gio mime "$lesson_type" \
    >"$work/handler.txt" 2>&1 || true
  grep -q "^Default application.*: $id.desktop$" "$work/handler.txt" \
    || fail "gio mime does not open $lesson_type with the launcher: $(cat "$work/handler.txt")"
fi
if command -v xdg-mime >/dev/null; then
  type=$(XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime xdg-mime query filetype "$work/class.lesson" 2>/dev/null || true)
  [ "$type" = "$lesson_type" ] || fail "xdg-mime calls class.lesson $type"
fi

echo "== man page"
page=$(MANWIDTH=80 man -P cat -l "$prefix/share/man/man1/dorvane-trainer.1.gz" 2>"$work/man.err") || fail "man -l"
for heading in NAME SYNOPSIS OPTIONS "REMOTE CONTROL" "EXIT STATUS" FILES; do
  grep -q "^$heading" <<<"$page" || fail "man page lacks $heading"
done
grep -q -- "--start" <<<"$page" && grep -q "dorvane-trainer.sock" <<<"$page" || fail "man page lacks the options or the socket"
for file in history.sqlite help/index.html ".local/share/dorvane-trainer/Word Files"; do
  grep -qF "$file" <<<"$page" || fail "man page FILES lacks $file"
done
man --warnings -P cat -l "$prefix/share/man/man1/dorvane-trainer.1.gz" 2>&1 >/dev/null | grep . && fail "man page warnings"

echo "== installed program"
version=$("$prefix/bin/dorvane-trainer" --version)
[ "$version" = "$(cd "$build" && ./dorvane-trainer --version)" ] && [ -n "$version" ] || fail "installed --version: $version"
# As GNU has it: the name and the version, then the rights as the package's
# copyright file states them, the licence and the warranty.
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=\([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' "$build/CMakeCache.txt")
[ "$(head -n1 <<<"$version")" = "dorvane-trainer $project_version" ] || fail "--version's first line: $version"
rights=$(sed -n 's/^Copyright: //p' "$top/packaging/copyright")
grep -qx "Copyright (C) $rights" <<<"$version" || fail "--version does not give the copyright \"$rights\": $version"
grep -q "^License: " <<<"$version" && grep -q "NO WARRANTY" <<<"$version" || fail "--version lacks the licence or warranty"
module_loads "$prefix/bin/dorvane-trainer" || fail "the installed program does not load its module"
readelf -d "$prefix/bin/dorvane-trainer" | grep -qiE "libQt6(Charts|Sql)" && fail "the program links Qt Charts or Qt SQL itself"
# A render, a client request, --help and --version start without the window's libraries.
readelf -d "$prefix/bin/dorvane-trainer" | grep -qiE "libQt6(Widgets|Gui|SerialPort)|libportaudio" \
  && fail "the program links the window's libraries itself"
window_opens "$prefix/bin/dorvane-trainer" || fail "the installed program does not open its window"

echo "== Debian package"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null) || fail "cpack"
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n1)
if [ -z "$deb" ]; then
  fail "no .deb made"
else
  contents=$(dpkg-deb -c "$deb")
  for f in "./usr/bin/dorvane-trainer" "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/man/man1/dorvane-trainer.1.gz" \
    "./usr/share/mime/packages/$id.xml" "./usr/share/icons/hicolor/scalable/mimetypes/$lesson_icon.svg" \
    "./usr/share/dorvane-trainer/Word Files/1000 Common Words.txt" \
    "./usr/share/dorvane-trainer/help/index.de.html" "./usr/share/dorvane-trainer/help/index.es.html" \
    "./usr/share/doc/dorvane-trainer/copyright" "./usr/share/doc/dorvane-trainer/changelog.gz" \
    "./usr/$moduledir/$module" "./usr/$moduledir/$window" \
    "./usr/share/dorvane-trainer/translations/dorvane_de.qm" "./usr/share/dorvane-trainer/translations/dorvane_es.qm"; do
    grep -qF " $f" <<<"$contents" || fail "package lacks $f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libqt6widgets6 libqt6network6 libportaudio2 libqt6charts6 libqt6sql6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
  done
  # Qt's run-time plugins: the history's SQLite driver and the X11 window.
  plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null || true)
  for plugin in sqldrivers/libqsqlite.so platforms/libqxcb.so; do
    owner=$(dpkg-query -S "$plugins/$plugin" 2>/dev/null | sed 's/[:,].*//' | head -n1)
    [ -n "$owner" ] || { fail "no package holds $plugins/$plugin"; continue; }
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "Depends lacks $owner (for $plugin): $depends"
  done
  grep -q mp3lame <<<"$depends" && fail "the MP3 encoder is a hard dependency: $depends"
  grep -q libmp3lame0 <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "libmp3lame0 not recommended"
  # Qt's own dialogs and buttons in the interface's language.
  grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "qt6-translations-l10n not recommended"
  grep -q qt6-translations-l10n <<<"$depends" && fail "Qt's translations are a hard dependency: $depends"
  grep -q dorvane_pseudo <<<"$contents" && fail "the package carries the tests' pseudo-translation"
  grep -q speechd <<<"$depends" && fail "speech-dispatcher's client is a hard dependency: $depends"
  grep -q libspeechd2 <<<"$(dpkg-deb -f "$deb" Suggests)" || fail "libspeechd2 not suggested"
  # lintian: no error or warning, and the hardening (fortify, bindnow) there.
  if command -v lintian >/dev/null; then
    lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
    tags='^(E|W): '
    [ "${DORVANE_EXPECT_HARDENING:-0}" = 1 ] && tags="$tags|hardening-"
    grep -E "$tags" "$work/lintian.txt" && fail "lintian"
    # The program's own data is overridden with its reason, file by file.
    grep "package-contains-documentation-outside-usr-share-doc" "$work/lintian.txt" && fail "lintian: data taken for documentation"
  else
    fail "lintian is not installed (scripts/test installs it)"
  fi
  dpkg-deb -x "$deb" "$work/root"
  [ "$("$work/root/usr/bin/dorvane-trainer" --version)" = "$version" ] || fail "packaged program --version"
  module_loads "$work/root/usr/bin/dorvane-trainer" || fail "the packaged program does not load its module"
  window_opens "$work/root/usr/bin/dorvane-trainer" || fail "the packaged program does not open its window"
fi

[ "$failures" -eq 0 ] && echo "all packaging checks passed"
exit $((failures > 0))
