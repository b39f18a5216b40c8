#!/usr/bin/env python3
"""Fails when an include runs against the folder layering.

Each source folder has a rank; a file may include headers of its own folder
or of a folder of lower rank, never of a higher one or of another folder of
the same rank. A feature's window lives in the folder window/ inside the
feature's folder and is ranked of its own, above every plain folder: it may
include its feature and anything lower, the plain code never includes it,
and no window includes another feature's window. Folders missing from the
table fail too, so that a new folder is given its place before it is used.
tests/ and cmake/ are not program code and are not looked at; a folder
holding a CMakeCache.txt is a build tree.

    check_includes.py SOURCE_DIR
"""

import os
import re
import sys

RANKS = {
    # The bottom: the wave-device interface and the settings store.
    "audio": 0,
    "store": 0,
    # Controls shared by every form.
    "widgets": 1,
    # The interface's language: its translations and its locale.
    "language": 1,
    "alphabet": 2,
    "signal": 3,
    "sender": 4,
    "recording": 4,
    # Key input, keyer, decoder, sidetone and the fist measured.
    "keying": 4,
    # Teaching aids over the history's numbers: weights, the recognition drill.
    "practice": 4,
    # Scoring a typed copy and the advice it gives.
    "checking": 4,
    "platform": 5,
    "history": 5,
    "session": 6,
    # The sound output as the trainer tells of it, over the backends.
    "soundoutput": 6,
    "progress": 7,
    # Word lists, sample contacts and text files, their loading, and lesson files played.
    "sources": 7,
    # Recording a session, with its status line; rig keying. Flows over a session.
    "recorder": 7,
    "rig": 7,
    "settings": 7,
    "about": 7,
    # The guide through the first sessions, over the settings and a check's advice.
    "guide": 7,
    # The help page: the desktop's browser, or the program's own window.
    "help": 7,
}
# Every feature's window folder, one rank above the plain folders.
WINDOW_RANK = 8
# The program: its command line, the renderer, then the start, the main
# window and the wiring.
RANKS["commandline"] = 8
RANKS["render"] = 9
RANKS["app"] = 10

# Includes known to run the wrong way, as (file, included header): none.
WAITING = set()

NOT_PROGRAM_CODE = {"tests", "cmake", ".git"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"(([^"/]+)/[^"]*)"')


def folder_of(path):
    """The ranked folder a file belongs to: "progress" or "progress/window"."""
    parts = path.replace(os.sep, "/").split("/")
    if len(parts) > 2 and parts[1] == "window":
        return parts[0] + "/window"
    return parts[0]


def rank_of(folder):
    if folder.endswith("/window"):
        return WINDOW_RANK if folder.split("/")[0] in RANKS else None
    return RANKS.get(folder)


def source_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in NOT_PROGRAM_CODE or not os.path.isdir(path):
            continue
        if os.path.exists(os.path.join(path, "CMakeCache.txt")):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield top, os.path.join(folder, name)


def violations(root):
    for top, path in source_files(root):
        shown = os.path.relpath(path, root).replace(os.sep, "/")
        folder = folder_of(shown)
        rank = rank_of(folder)
        if rank is None:
            yield shown, None, f"{shown}: folder {folder}/ has no place in the layering"
            continue
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                target = folder_of(header)
                included = line.strip()
                if target == folder:
                    continue
                target_rank = rank_of(target)
                if target_rank is None:
                    yield shown, header, (f"{shown}:{number}: {included}: folder {target}/ "
                                          "has no place in the layering")
                elif target_rank >= rank:
                    how = "a higher" if target_rank > rank else "a same-rank"
                    yield shown, header, (f"{shown}:{number}: {included}: {folder}/ (rank {rank}) "
                                          f"includes {how} folder {target}/ (rank {target_rank})")


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    failures = []
    waited = set()
    for shown, header, text in violations(argv[1]):
        key = (shown.replace(os.sep, "/"), header)
        if key in WAITING:
            waited.add(key)
            print(f"waiting: {text}")
        else:
            failures.append(text)
    for file, header in sorted(WAITING - waited):
        print(f"note: {file} no longer includes {header}: drop it from WAITING")
    for text in failures:
        print(text)
    if failures:
        print(f"{len(failures)} include(s) run against the layering")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
