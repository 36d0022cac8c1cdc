#!/usr/bin/env python3
"""Side-by-side costs of the game's window and a peer program's, on one virtual display.

For each program, over interleaved runs (medians quoted):
  * CPU at rest: share of one core over 20 s while nothing moves (from /proc/PID/stat),
    starting 6 s after the window maps; for the game also the frames it drew in that time.
    The game's board at rest is level 3 of a player past the first two levels (level 1 shows a
    first-time player a bobbing tutorial hand); the peer's is its first board
  * for the game, the same on level 1 with the tutorial hand, and on the home screen of a
    returning player, whose only motion is the mascot's looping animation
  * exec -> window mapped: the MapNotify of its first large window, seen by xev on the root
  * exec -> board showing: the first moment at least half of the light pixels of the settled
    picture (tile faces, text) are light on screen, read from Xvfb's memory-mapped screen
  * resident memory 3 s after the window maps (VmRSS), and with --software and headless
and for the game alone:
  * frame rate while playing at 1080x1920: a game of level 1 played by a bot through the
    driver and recorded, then replayed in a full-size window (every frame run, each drawn where
    its picture changed), counted from the start of the second frame (the first uploads and
    paints the art), with the 95th percentile of the spacing of frames
  * the renderer benchmark's 150-tile table in a full-size window (domino_sdl_bench)

Every run starts past the consent panel (--accept-consent), which a fresh install shows first.
The peer is skipped when it is not installed. Needs Xvfb and xev (x11-utils).

  tools/perf/compare.py --build build/default --runs 6 --out /tmp/perf.md
  tools/perf/compare.py --rest --runs 3     # only the three CPU rows, every run listed
"""

import argparse
import json
import mmap
import os
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_W, SCREEN_H = 1080, 1920
PEER = "/usr/games/gnome-mahjongg"
CLOCK = "2026-01-05T10:00:00"
TICK = os.sysconf("SC_CLK_TCK")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


class Display:
    """An Xvfb server whose screen is a file we can read while programs draw."""

    def __init__(self, number):
        self.number = number
        self.name = f":{number}"
        self.fbdir = tempfile.mkdtemp(prefix="perf-fb-")
        self.proc = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-fbdir",
             self.fbdir, "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(self.fbdir, "Xvfb_screen0")
        for _ in range(200):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") and os.path.exists(path):
                break
            time.sleep(0.05)
        else:
            raise SystemExit(f"Xvfb {self.name} did not start")
        self.file = open(path, "rb")
        self.mm = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.mm[:100])
        header_size, ncolors = header[0], header[19]
        self.bpl = header[12]
        self.offset = header_size + ncolors * 12

    def sample(self, step=12):
        """Lightness (min of R, G, B) of every step-th pixel of every step-th row."""
        out = []
        for y in range(0, SCREEN_H, step):
            row = self.mm[self.offset + y * self.bpl:self.offset + y * self.bpl + SCREEN_W * 4]
            b, g, r = row[0::4 * step], row[1::4 * step], row[2::4 * step]
            out.append(bytes(min(t) for t in zip(r, g, b)))
        return b"".join(out)

    def close(self):
        self.mm.close()
        self.file.close()
        self.proc.terminate()
        self.proc.wait()
        shutil.rmtree(self.fbdir, ignore_errors=True)


class MapWatcher:
    """Times the first MapNotify of a window at least 100x100 on the root window."""

    def __init__(self, display):
        env = dict(os.environ, DISPLAY=display.name)
        self.proc = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.mapped_at = None
        self.sizes = {}
        self.ready = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.3)

    def _read(self):
        kind = None
        for line in self.proc.stdout:
            m = re.match(r"(\w+) event,", line)
            if m:
                kind = m.group(1)
                continue
            if kind == "CreateNotify" or kind == "ConfigureNotify":
                w = re.search(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), height (\d+)",
                              line)
                if w:
                    self.sizes[w.group(1)] = (int(w.group(2)), int(w.group(3)))
            if kind == "MapNotify" and self.mapped_at is None:
                w = re.search(r"event 0x[0-9a-f]+, window (0x[0-9a-f]+)", line)
                if w and min(self.sizes.get(w.group(1), (0, 0))) >= 100:
                    self.mapped_at = time.monotonic()
                    self.ready.set()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class StatsReader:
    """Collects the game's --frame-stats lines from its standard error as they come."""

    LINE = re.compile(r"domino: window: (\d+) frames drawn in ([\d.]+) s .*?median ([\d.]+) ms, "
                      r"p95 ([\d.]+) ms; (\d+) frames run(?:, ([\d.]+) a second after the first)?")

    def __init__(self, stream):
        self.lines = []  # (monotonic time seen, drawn, seconds, median, p95, run)
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            m = self.LINE.search(line)
            if m:
                self.lines.append((time.monotonic(), int(m.group(1)), float(m.group(2)),
                                   float(m.group(3)), float(m.group(4)), int(m.group(5))))

    def first_after(self, t):
        for entry in self.lines:
            if entry[0] >= t:
                return entry
        return None


def wait_showing(display, start, limit=15.0):
    """Samples the screen from exec until `limit`; returns the time the board showed."""
    frames = []
    while time.monotonic() - start < limit:
        frames.append((time.monotonic(), display.sample()))
        time.sleep(0.004)
    settled = frames[-1][1]
    light = [i for i, v in enumerate(settled) if v >= 170]
    if not light:
        return None
    for t, pic in frames:
        if sum(1 for i in light if pic[i] >= 150) >= len(light) / 2:
            return t - start
    return None


def run_window(display, cmd, env, rest=True):
    """One start of a windowed program: map, board, memory and (optionally) rest costs."""
    watcher = MapWatcher(display)
    run_env = dict(os.environ, DISPLAY=display.name, **env)
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    stats = StatsReader(proc.stderr)
    result = {}
    try:
        showing = wait_showing(display, start, limit=8.0)
        result["board"] = showing
        if watcher.mapped_at:
            result["mapped"] = watcher.mapped_at - start
            # The sampling above ran past map + 3 s only if the map came early; wait if not.
            while time.monotonic() < watcher.mapped_at + 3.0:
                time.sleep(0.05)
            result["rss"] = rss_mb(proc.pid)
        if rest and watcher.mapped_at:
            begin_at = watcher.mapped_at + 6.0
            while time.monotonic() < begin_at:
                time.sleep(0.05)
            c0, t0 = cpu_seconds(proc.pid), time.monotonic()
            s0 = stats.lines[-1] if stats.lines else None
            time.sleep(20.0)
            c1, t1 = cpu_seconds(proc.pid), time.monotonic()
            s1 = stats.lines[-1] if stats.lines else None
            result["cpu"] = 100.0 * (c1 - c0) / (t1 - t0)
            if s0 and s1 and s1[2] > s0[2]:
                result["fps_rest"] = (s1[1] - s0[1]) / (s1[2] - s0[2])
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        watcher.close()
    return result


def domino_cmd(build, data, *extra):
    return [os.path.join(build, "domino"), "--data-dir", data, "--seed", "7", "--clock", CLOCK,
            "--accept-consent", "--frame-stats", *extra]


def headless_rss(build, data):
    """Peak resident memory of a headless run of 3 s of game time, in MB."""
    out = subprocess.run(["/usr/bin/time", "-f", "%M", os.path.join(build, "domino"), "--headless",
                          "--seconds", "3", "--data-dir", data, "--seed", "7", "--accept-consent"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(out.stderr.strip().splitlines()[-1]) / 1024.0


def returning_player(build, data):
    """A data folder whose player has reached level 5: the game opens on the home screen."""
    subprocess.run([os.path.join(build, "domino"), "--headless", "--driver", "--data-dir", data,
                    "--seed", "7", "--clock", CLOCK, "--accept-consent"],
                   input='{"cmd":"settle"}\n{"cmd":"player","set":{"level":5}}\n'
                         '{"cmd":"frames","n":5}\n{"cmd":"quit"}\n',
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True, check=True)
    return data


def past_the_hints(build, data):
    """A data folder whose player has won levels 1 and 2 (through the developer's win button):
    the game opens on level 3, where no hint moves."""
    win = ('{"cmd":"settle"}\n{"cmd":"press","path":"Canvas/ScreenInGame/btnLevelWin"}\n'
           '{"cmd":"settle"}\n'
           '{"cmd":"press","path":"Canvas/ScreenLevelWin/RewardPanel/noThanksBtn"}\n')
    subprocess.run([os.path.join(build, "domino"), "--headless", "--driver", "--data-dir", data,
                    "--seed", "7", "--clock", CLOCK, "--accept-consent"],
                   input=win + win + '{"cmd":"quit"}\n',
                   env=dict(os.environ, DOMINO_TEST_BUTTONS="1"), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, text=True, check=True)
    return data


def record_play(build, folder, seconds=20.0):
    """A bot plays level 1 through the driver; returns the recording's path."""
    rec = os.path.join(folder, "play.rec")
    proc = subprocess.Popen(
        [os.path.join(build, "domino"), "--headless", "--driver", "--seed", "7", "--clock", CLOCK,
         "--accept-consent", "--record", rec], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL, text=True)

    def ask(cmd):
        proc.stdin.write(json.dumps(cmd) + "\n")
        proc.stdin.flush()
        return json.loads(proc.stdout.readline())

    ask({"cmd": "settle"})
    played = 0.0
    while played < seconds:
        state = ask({"cmd": "state"})
        hand = set(f for f in (state.get("hand") or {}).get("faces", []) if f)
        tiles = [t for t in state.get("tiles", []) if t.get("free") and t.get("tap")]
        took = False
        for t in tiles:
            if hand & set(f for f in t["faces"] if f):
                ask({"cmd": "tap_tile", "tile": t["name"]})
                ask({"cmd": "wait", "seconds": 0.5})
                played += 0.5
                after = ask({"cmd": "state"})
                if all(x["name"] != t["name"] for x in after.get("tiles", [])):
                    took = True
                    break
        if not took:
            if state.get("deck", 0) == 0 or not tiles:
                break
            ask({"cmd": "tap_deck"})
            ask({"cmd": "wait", "seconds": 0.5})
            played += 0.5
    ask({"cmd": "quit"})
    proc.wait(timeout=30)
    return rec


def replay_fps(display, build, rec):
    """Replays a recording in a 1080x1920 window, every frame run at its 1/60 s and drawn where
    it changed; (frames a second, p95 frame spacing in ms, frames drawn a second)."""
    env = dict(os.environ, DISPLAY=display.name)
    out = subprocess.run([os.path.join(build, "domino"), "--replay", rec, "--window-size",
                          f"{SCREEN_W}x{SCREEN_H}", "--frame-stats"],
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    lines = StatsReader.LINE.findall(out.stderr)
    if not lines:
        return None
    # The pace of play is counted from the start of the second frame; the first uploads and
    # paints the art (the start is measured by the rows above). Builds that do not say it count
    # from the window's opening.
    drawn, secs, _, p95, run, playing = lines[-1]
    fps = float(playing) if playing else int(run) / float(secs)
    return fps, float(p95), int(drawn) / float(secs)


def bench_fps(display, build):
    """The renderer benchmark's 150-tile table in a 1080x1920 window, frames a second."""
    exe = os.path.join(build, "bench", "domino_sdl_bench")
    if not os.path.exists(exe):
        return None
    env = dict(os.environ, DISPLAY=display.name)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_RENDER_DRIVER", None)
    out = subprocess.run([exe, "--benchmark_filter=BM_WindowFrame150Tiles/1080/1",
                          "--benchmark_format=json"], env=env, capture_output=True, text=True)
    try:
        runs = json.loads(out.stdout)["benchmarks"]
        return runs[0]["fps"]
    except (ValueError, KeyError, IndexError):
        return None


def peer_env(home):
    """A fresh home for one start of the peer, so that no run sees another's settings."""
    for sub in ("cfg", "data", "cache"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "cfg"),
            "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "GSETTINGS_BACKEND": "memory"}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, pattern, unit=""):
    return "—" if v is None else format(v, pattern) + unit


def runs_line(args, load):
    return (f"Runs: {args.runs} interleaved; load average at start "
            f"{load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f} on {os.cpu_count()} cores.")


def emit(lines, args):
    """Prints the table, and writes it to --out when asked."""
    table = "\n".join(lines)
    print(table)
    if args.out:
        with open(args.out, "w") as f:
            f.write(table + "\n")


def startup_rows(display, args, peer, work, load):
    """The two start-up rows alone, with every run's figures, for quick repeated measures."""
    ours, theirs = [], []
    if peer:
        run_window(display, [peer], peer_env(os.path.join(work, "peer-warm")), rest=False)
    for i in range(args.runs):
        data = past_the_hints(args.build, os.path.join(work, f"d{i}"))
        ours.append(run_window(display, domino_cmd(args.build, data), {}, rest=False))
        log(f"run {i + 1}/{args.runs} domino", ours[-1])
        if peer:
            theirs.append(run_window(display, [peer], peer_env(os.path.join(work, f"peer{i}")),
                                     rest=False))
            log(f"run {i + 1}/{args.runs} peer", theirs[-1])
    lines = [runs_line(args, load), "",
             "| Measure | Domino Puzzle | Peer | Ratio | Domino Puzzle, every run |",
             "|---|---|---|---|---|"]
    for key, label in (("mapped", "exec → window mapped"), ("board", "exec → board showing")):
        a = median([r.get(key) for r in ours])
        b = median([r.get(key) for r in theirs]) if peer else None
        runs = ", ".join(fmt(r.get(key), ".2f") for r in ours)
        lines.append(f"| {label} | {fmt(a, '.2f', ' s')} | {fmt(b, '.2f', ' s')} | "
                     f"{fmt(a / b if a and b else None, '.2f', ' ×')} | {runs} |")
    emit(lines, args)


def rest_rows(display, args, work, load):
    """The three rows of CPU with little or nothing moving, with every run's figures: the board
    at rest, level 1's tutorial hand and the home screen's mascot, interleaved."""
    rows = (("board", "CPU while nothing moves, 20 s on the board (level 3)", past_the_hints),
            ("tutorial", "CPU on level 1, the tutorial hand bobbing, 20 s", lambda b, d: d),
            ("home", "CPU on the home screen, only the mascot's loop moving, 20 s",
             returning_player))
    results = {key: [] for key, _, _ in rows}
    for i in range(args.runs):
        for key, _, prepare in rows:
            data = os.path.join(work, f"{key}{i}")
            os.makedirs(data, exist_ok=True)
            results[key].append(run_window(display, domino_cmd(args.build, prepare(args.build, data)),
                                           {}))
            log(f"run {i + 1}/{args.runs} {key}", results[key][-1])
    lines = [runs_line(args, load), "",
             "| Measure | Domino Puzzle | every run (% of a core at frames drawn a second) |",
             "|---|---|---|"]
    for key, label, _ in rows:
        rs = results[key]
        cpu, fps = median([r.get("cpu") for r in rs]), median([r.get("fps_rest") for r in rs])
        runs = ", ".join(f"{fmt(r.get('cpu'), '.1f')} at {fmt(r.get('fps_rest'), '.1f')}"
                         for r in rs)
        lines.append(f"| {label} | {fmt(cpu, '.1f', ' %')} of a core ({fmt(fps, '.1f')} frames "
                     f"drawn a second) | {runs} |")
    emit(lines, args)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default="build/default", help="the build folder holding domino")
    ap.add_argument("--runs", type=int, default=6)
    ap.add_argument("--display", type=int, default=76)
    ap.add_argument("--peer", default=PEER)
    ap.add_argument("--out", help="also write the table to this file")
    ap.add_argument("--startup", action="store_true",
                    help="only the exec -> window and exec -> board rows, game and peer "
                         "interleaved, each run ended once its board settled")
    ap.add_argument("--rest", action="store_true",
                    help="only the three CPU rows (board at rest, tutorial hand, home mascot), "
                         "interleaved, with every run listed")
    args = ap.parse_args()
    for tool in ("Xvfb", "xev"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is needed (packages xvfb, x11-utils)")
    peer = args.peer if os.path.exists(args.peer) else None
    if not peer:
        log(f"{args.peer} is not installed: measuring the game alone")
    load = os.getloadavg()
    work = tempfile.mkdtemp(prefix="perf-")
    display = Display(args.display)
    if args.startup or args.rest:
        try:
            if args.startup:
                startup_rows(display, args, peer, work, load)
            else:
                rest_rows(display, args, work, load)
        finally:
            display.close()
            shutil.rmtree(work, ignore_errors=True)
        return
    ours, soft, theirs, homes, hints = [], [], [], [], []
    try:
        if peer:
            # The peer's first start on a display opens GL once to choose visuals and leaves the
            # answer on the root window (GDK_VISUALS); later starts never load GL. Start it once
            # untimed, so that every timed run measures the same steady program.
            run_window(display, [peer], peer_env(os.path.join(work, "peer-warm")), rest=False)
        for i in range(args.runs):
            log(f"run {i + 1}/{args.runs}")
            data = os.path.join(work, f"d{i}")
            ours.append(run_window(display, domino_cmd(
                args.build, past_the_hints(args.build, data)), {}))
            log("  domino", ours[-1])
            if peer:
                theirs.append(run_window(display, [peer], peer_env(os.path.join(work, f"peer{i}"))))
                log("  peer", theirs[-1])
            soft.append(run_window(display, domino_cmd(args.build, data + "s", "--software"), {},
                                   rest=False))
            if i < 3:
                homes.append(run_window(display, domino_cmd(
                    args.build, returning_player(args.build, data + "h")), {}))
                log("  home", homes[-1])
                hints.append(run_window(display, domino_cmd(args.build, data + "t"), {}))
                log("  tutorial", hints[-1])
        headless = median([headless_rss(args.build, os.path.join(work, f"h{i}"))
                           for i in range(3)])
        rec = record_play(args.build, work)
        plays = [replay_fps(display, args.build, rec) for _ in range(max(3, args.runs // 2))]
        plays = [p for p in plays if p]
        demo = median([bench_fps(display, args.build) for _ in range(3)])
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)

    def m(results, key):
        return median([r.get(key) for r in results])

    rows = []
    po = m(theirs, "cpu") if peer else None
    rows.append(("CPU while nothing moves, 20 s on the board (level 3)",
                 f"{fmt(m(ours, 'cpu'), '.1f', ' %')} of a core "
                 f"({fmt(m(ours, 'fps_rest'), '.1f')} frames drawn a second)",
                 fmt(po, ".1f", " %"), ""))
    rows.append(("CPU on level 1, the tutorial hand bobbing, 20 s",
                 f"{fmt(m(hints, 'cpu'), '.1f', ' %')} of a core "
                 f"({fmt(m(hints, 'fps_rest'), '.1f')} frames drawn a second)", "—", ""))
    rows.append(("CPU on the home screen, only the mascot's loop moving, 20 s",
                 f"{fmt(m(homes, 'cpu'), '.1f', ' %')} of a core "
                 f"({fmt(m(homes, 'fps_rest'), '.1f')} frames drawn a second)", "—", ""))
    for key, label in (("mapped", "exec → window mapped"), ("board", "exec → board showing")):
        a, b = m(ours, key), m(theirs, key) if peer else None
        rows.append((label, fmt(a, ".2f", " s"), fmt(b, ".2f", " s"),
                     fmt(a / b if a and b else None, ".2f", " ×")))
    a, b = m(ours, "rss"), m(theirs, "rss") if peer else None
    rows.append(("resident memory 3 s after the window maps",
                 f"{fmt(a, '.0f', ' MB')} ({fmt(m(soft, 'rss'), '.0f', ' MB')} with `--software`, "
                 f"{fmt(headless, '.0f', ' MB')} headless)", fmt(b, ".0f", " MB"),
                 fmt(a / b if a and b else None, ".2f", " ×")))
    if plays:
        fps = median([p[0] for p in plays])
        p95 = median([p[1] for p in plays])
        drawn = median([p[2] for p in plays])
        rows.append(("frame rate while playing at 1080x1920",
                     f"{fmt(fps, '.1f')} fps, p95 frame {fmt(p95, '.1f', ' ms')} "
                     f"({fmt(drawn, '.1f')} a second had something new to draw)", "—", ""))
    rows.append(("150-tile table at 1080x1920 (renderer benchmark)", fmt(demo, ".1f", " fps"),
                 "—", ""))
    lines = [runs_line(args, load), "",
             "| Measure | Domino Puzzle | Peer | Ratio |", "|---|---|---|---|"]
    lines += [f"| {a} | {b} | {c} | {d} |" for a, b, c, d in rows]
    emit(lines, args)


if __name__ == "__main__":
    main()
