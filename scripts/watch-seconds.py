#!/usr/bin/env python3
"""Watches areas of an X server's screen that show a countdown, and checks that each shows a new value every second.

    scripts/watch-seconds.py SCREEN_FILE WIDTH HEIGHT SECONDS X,Y,W,H ...

SCREEN_FILE is the screen that Xvfb keeps in a file (its -fbdir), WIDTH x HEIGHT its size. Each area, which should
hold a countdown's seconds and nothing else that moves, is read about forty times a second for SECONDS. The game's
wall clock must turn its seconds with this machine's (faketime moves it by whole seconds), so that a countdown's change
is due at each turn of the second here. Within each second, once a frame or two past its turn, an area must show one
picture throughout, and another than in the second before: the same picture twice is a second that was never shown,
and a change later in the second was presented late. It prints what it saw of each area and exits non-zero on any
fault.
"""
import hashlib
import math
import mmap
import sys
import time

# Two frames at sixty a second, and a little for reading the screen.
LATE_AFTER = 2 / 60 + 0.005
READS_PER_SECOND = 40


def main():
    screen_file, width, height, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    areas = [tuple(int(n) for n in spec.split(",")) for spec in sys.argv[5:]]
    with open(screen_file, "rb") as file:
        screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
    # The file ends with the pixels, four bytes each, row after row.
    start = len(screen) - width * height * 4

    def picture(area):
        x, y, w, h = area
        digest = hashlib.md5()
        for row in range(y, y + h):
            offset = start + (row * width + x) * 4
            digest.update(screen[offset:offset + w * 4])
        return digest.hexdigest()

    # Whole seconds only, so that each has its reads from the first to the last of it.
    begin = math.ceil(time.time())
    end = begin + int(seconds)
    time.sleep(begin - time.time())
    reads = []
    while (now := time.time()) < end:
        reads.append((now, [picture(area) for area in areas]))
        time.sleep(max(0.0, 1 / READS_PER_SECOND - (time.time() - now)))

    failed = False
    for index, area in enumerate(areas):
        shown = {}
        late = []
        for when, pictures in reads:
            second = math.floor(when)
            if when - second < LATE_AFTER:
                continue
            if second in shown and shown[second] != pictures[index]:
                late.append(second - begin)
            shown.setdefault(second, pictures[index])
        # The latest that the second before was still on the screen after a turn: the new one came after that.
        lingered = {}
        for when, pictures in reads:
            second = math.floor(when)
            if second - 1 in shown and pictures[index] == shown[second - 1]:
                lingered[second] = when - second
        latest = max(lingered.values(), default=0)
        held = [second - begin for second in range(begin + 1, end) if shown.get(second) == shown.get(second - 1)]
        unread = [second - begin for second in range(begin, end) if second not in shown]
        ok = not held and not late and not unread
        failed |= not ok
        print(f"area {','.join(map(str, area))}: {len(shown)} seconds read, {len(set(shown.values()))} pictures; "
              f"held over from the second before: {held or 'none'}; changed late: {sorted(set(late)) or 'none'}; "
              f"the second before last seen {latest * 1000:.0f} ms after a turn"
              + (f"; seconds without a read: {unread}" if unread else ""))
    print(f"{len(reads)} reads over {end - begin} s: {'every second shown' if not failed else 'FAILED'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
