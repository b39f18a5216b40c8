#!/usr/bin/env python3
"""Prints the Morse that a raw recording holds (16-bit little-endian stereo
at 44100 Hz, the null sink's monitor), as text: tone bursts found by their
envelope, a burst longer than two dots a dash, a gap longer than three dots
the end of a character and one longer than five a word space. The dot's
length comes from the speed in words per minute (1.2 s / wpm).

Usage: decode_morse.py RECORDING.raw WPM
"""
import array
import sys

CODES = {
    ".-": "A", "-...": "B", "-.-.": "C", "-..": "D", ".": "E", "..-.": "F", "--.": "G", "....": "H",
    "..": "I", ".---": "J", "-.-": "K", ".-..": "L", "--": "M", "-.": "N", "---": "O", ".--.": "P",
    "--.-": "Q", ".-.": "R", "...": "S", "-": "T", "..-": "U", "...-": "V", ".--": "W", "-..-": "X",
    "-.--": "Y", "--..": "Z", "-----": "0", ".----": "1", "..---": "2", "...--": "3", "....-": "4",
    ".....": "5", "-....": "6", "--...": "7", "---..": "8", "----.": "9", ".-.-.-": ".", "--..--": ",",
    "..--..": "?", "-..-.": "/", "-...-": "=", ".-.-.": "+",
}


def bursts(samples, threshold=600, hold=60):
    """(start, length) in frames of each stretch above the threshold, gaps
    shorter than `hold` frames (the tone's own zero crossings) bridged."""
    found = []
    start = last = None
    for i in range(0, len(samples), 2):
        if abs(samples[i]) >= threshold:
            frame = i // 2
            if start is None:
                start = frame
            elif frame - last > hold:
                found.append((start, last + 1 - start))
                start = frame
            last = frame
    if start is not None:
        found.append((start, last + 1 - start))
    return found


def decode(samples, wpm):
    dot = 52920 / wpm
    text, code, previous_end = "", "", None
    for start, length in bursts(samples):
        if previous_end is not None:
            gap = start - previous_end
            if gap > 3 * dot:
                text += CODES.get(code, "#")
                code = ""
                if gap > 5 * dot:
                    text += " "
        code += "-" if length > 2 * dot else "."
        previous_end = start + length
    if code:
        text += CODES.get(code, "#")
    return text


def main():
    samples = array.array("h")
    with open(sys.argv[1], "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    print(decode(samples, int(sys.argv[2])))


if __name__ == "__main__":
    main()
