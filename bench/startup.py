#!/usr/bin/env python3
"""Start-up time and peak memory of the real program, headless and in a terminal.

Usage: python3 bench/startup.py BINARY [DATA_DIR] [RUNS]

headless: `BINARY --headless --keys ''` from exec to exit (the keys run out at the opening
graphic), and its peak resident memory.
terminal: `BINARY --terminal` in a pseudo-terminal, from exec to the first braille dots of the
opening graphic on the screen; peak resident memory then and 1.5 s later (the first tune has
opened the sound by then), after which SIGTERM ends it.
Medians (and the fastest run) over RUNS runs, default 50 headless and 10 terminal.
"""
import fcntl
import os
import pty
import re
import select
import signal
import statistics
import struct
import subprocess
import sys
import termios
import time

BRAILLE = re.compile(rb"\xe2[\xa0-\xa3]")


def peak_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def headless(binary, data, runs):
    # The peak comes from /usr/bin/time: a child forked from this interpreter would carry the
    # interpreter's own peak across exec.
    args = [binary, "--headless", "--keys", "", "--data", data]
    times, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    if os.access("/usr/bin/time", os.X_OK):
        for _ in range(5):
            out = subprocess.run(["/usr/bin/time", "-f", "%M"] + args, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True).stderr
            peaks.append(int(out.strip().splitlines()[-1]))
    return times, peaks


def terminal_once(binary, data):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 100, 0, 0))
        os.execve(binary, [binary, "--terminal", "--data", data], env)
    seen, first, at_frame = b"", None, 0
    deadline = start + 10
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                seen += os.read(fd, 65536)
            except OSError:
                break
            if first is None and BRAILLE.search(seen):
                first = time.perf_counter() - start
                at_frame = peak_kib(pid)
                deadline = time.perf_counter() + 1.5
                seen = b""
        seen = seen[-4:]
    later = peak_kib(pid)
    os.kill(pid, signal.SIGTERM)
    while True:  # the program restores the terminal on its way out; keep its output flowing
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
    os.waitpid(pid, 0)
    os.close(fd)
    return first, at_frame, later


def show(name, values, unit, scale):
    print(f"{name}: median {statistics.median(values) * scale:.1f} {unit}, "
          f"min {min(values) * scale:.1f} {unit}")


def main():
    binary = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "data")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    times, peaks = headless(binary, data, runs)
    show("headless start to exit", times, "ms", 1000)
    if peaks:
        show("headless peak memory", peaks, "MB", 1 / 1024)
    results = [terminal_once(binary, data) for _ in range(max(1, runs // 5))]
    results = [r for r in results if r[0] is not None]
    if not results:
        print("terminal: no frame seen")
        return
    show("terminal start to first frame", [r[0] for r in results], "ms", 1000)
    show("terminal peak memory at the first frame", [r[1] for r in results], "MB", 1 / 1024)
    show("terminal peak memory 1.5 s later", [r[2] for r in results], "MB", 1 / 1024)


if __name__ == "__main__":
    main()
