#!/usr/bin/env python3
"""Runs the program as a person would, typing into it line by line, with a
terminal (a pseudo-terminal) on both sides and then with pipes, and checks
that each prompt is out before the program waits for its answer: the menu
before the command is typed, the prompt for the matrix before its rows are.
The whole output must then be the transcript's, byte for byte. Where no
pseudo-terminal can be opened, only the pipes are tried, and a pass is
reported as skipped (status 77).

    run_live_dialogue.py PROGRAM TRANSCRIPTS CASE
"""

import os
import pty
import select
import subprocess
import sys
import tty

WAIT = 20.0  # seconds: a prompt later than this is taken as never shown


def read_until(fd, got, expected, end):
    """Reads fd into got until it holds expected[:end], and perhaps more of
    expected; False when it stops short or differs."""
    while len(got) < end:
        ready, _, _ = select.select([fd], [], [], WAIT)
        if not ready:
            return False
        try:
            chunk = os.read(fd, 65536)
        except OSError:  # the terminal's other side has gone
            chunk = b""
        if not chunk:
            return False
        got += chunk
        if not expected.startswith(bytes(got)):
            return False
    return True


def converse(fd_in, fd_out, process, lines, expected, prompts):
    """Types lines one at a time, each after the prompt before it has shown."""
    got = bytearray()
    typed = 0
    for prompt in prompts:
        end = expected.index(prompt) + len(prompt)
        if not read_until(fd_out, got, expected, end):
            process.kill()
            return f"waiting for {prompt!r} after {bytes(got[-200:])!r}"
        os.write(fd_in, lines[typed])
        typed += 1
    os.write(fd_in, b"".join(lines[typed:]))
    read_until(fd_out, got, expected, sys.maxsize)
    complete = got == expected
    status = process.wait(timeout=WAIT)
    if not complete:
        return f"output differs or stops; its end: {bytes(got[-200:])!r}"
    if status != 0:
        return f"exit status {status}"
    return None


def on_terminal(program, lines, expected, prompts):
    try:
        master, slave = pty.openpty()
    except OSError as error:
        return None, f"no pseudo-terminal: {error}"
    # No echo and no CR before each LF: the bytes are the program's own.
    tty.setraw(slave)
    process = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL)
    os.close(slave)
    try:
        return converse(master, master, process, lines, expected, prompts), None
    finally:
        os.close(master)


def through_pipes(program, lines, expected, prompts):
    process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        return converse(process.stdin.fileno(), process.stdout.fileno(), process, lines,
                        expected, prompts)
    finally:
        process.stdin.close()
        process.stdout.close()


def main():
    program, transcripts, case = sys.argv[1:4]
    with open(os.path.join(transcripts, case + ".in"), "rb") as f:
        lines = f.read().splitlines(keepends=True)
    with open(os.path.join(transcripts, case + ".out"), "rb") as f:
        expected = f.read()
    # The menu's last line, then the matrix prompt.
    prompts = [b"'ellenorzes'\n", b"add meg a matrixot\n"]
    failed = False
    failure, skipped = on_terminal(program, lines, expected, prompts)
    if skipped:
        print(f"terminal: skipped, {skipped}")
    elif failure:
        print(f"terminal: {failure}")
        failed = True
    failure = through_pipes(program, lines, expected, prompts)
    if failure:
        print(f"pipes: {failure}")
        failed = True
    if failed:
        return 1
    return 77 if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
