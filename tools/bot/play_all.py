#!/usr/bin/env python3
"""Plays every shipped level through the driver, quitting and relaunching after each one, and
checks at every start and after every move that a screen (or the consent panel) shows a
visible, interactable button.

Usage: tools/bot/play_all.py DOMINO ASSETS DATA_DIR [LAST_LEVEL [SHOT_LEVELS]] [options]
  DOMINO       the built program (build/default/domino, or build/asan/domino)
  ASSETS       the assets folder (assets)
  DATA_DIR     a fresh folder for the saved game, kept from one launch to the next
  LAST_LEVEL   stop after this level (default: every shipped level)
  SHOT_LEVELS  comma-separated levels to photograph at 540x960, 1080x1920, 1600x900 and
               900x1600 before playing them, into DATA_DIR/../levelN_WxH.png
Options:
  --first N        start at level N (set through the driver's `player` on the first start), so
                   that several bots can share the levels out
  --kill-mid       kill the process (SIGKILL) half-way through every level, relaunch and play
                   the level again from its start
  --no-ads         play with `isNoAds` set
  --log FILE       the game's standard error, all launches (default DATA_DIR/../game.log)
  --fresh          empty DATA_DIR and the log first (for the test suite, which runs it again and again)
Prints one line per level won, then the problems met (an empty list when there were none),
and the log's error lines ("[E]"), each with the level it was met on. Exit status 1 when
there were problems or error lines.
"""
import argparse, json, os, shutil, subprocess, sys

CONSENT = 'CanvasConsent/PanelConsent/btnAccept'

ap = argparse.ArgumentParser()
ap.add_argument('bin'); ap.add_argument('assets'); ap.add_argument('data')
ap.add_argument('last', nargs='?', type=int, default=10**9)
ap.add_argument('shots', nargs='?', default='')
ap.add_argument('--first', type=int, default=1)
ap.add_argument('--kill-mid', action='store_true')
ap.add_argument('--no-ads', action='store_true')
ap.add_argument('--log')
ap.add_argument('--fresh', action='store_true')
args = ap.parse_args()
BIN, ASSETS, DATA, LAST = args.bin, args.assets, args.data, args.last
SHOTS = {int(x) for x in args.shots.split(',') if x}
LOG = args.log or os.path.join(os.path.dirname(os.path.abspath(DATA)), 'game.log')
levels = json.load(open(os.path.join(ASSETS, 'ListLevelConfig.json')))['listLevelConfig']
if args.fresh:
    shutil.rmtree(DATA, ignore_errors=True)
    if os.path.exists(LOG): os.remove(LOG)
os.makedirs(DATA, exist_ok=True)
log = open(LOG, 'a')


class Session:
    def __init__(self, extra=()):
        log.write(f'=== launch {" ".join(extra)}\n'); log.flush()
        self.p = subprocess.Popen([BIN, '--headless', '--driver', '--data-dir', DATA, '--seed', '7', *extra],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def ask(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + '\n'); self.p.stdin.flush()
        line = self.p.stdout.readline()
        if not line:
            raise RuntimeError(f'the game ended (status {self.p.wait()}) on {cmd}')
        return json.loads(line)

    def quit(self):
        self.ask(cmd='quit'); self.p.wait()

    def kill(self):
        self.p.kill(); self.p.wait()


def pressable(s):
    tree = s.ask(cmd='ui_tree')['objects']
    return [o['path'] for o in tree if o['type'] == 'Button' and o['visible'] and o['interactable']]


def clear_ads(s):
    """Sits out a full-window ad and closes it, as a player would."""
    for _ in range(40):
        ad = s.ask(cmd='ads').get('showing')
        if not ad: return
        if ad.get('canClose'): s.ask(cmd='ads', close=True)
        else: s.ask(cmd='wait', seconds=1)


def start(s):
    """The first frames of a launch: accepts the consent panel when it shows, lets the game wake."""
    s.ask(cmd='frames', n=2)
    if CONSENT in pressable(s):
        s.ask(cmd='press', path=CONSENT)
    # The game wakes a few frames after the answer; before that nothing is busy for `settle`.
    s.ask(cmd='frames', n=10)
    s.ask(cmd='settle')
    clear_ads(s)
    return s.ask(cmd='state')


def to_board(s):
    """Presses the way on from whatever screen has the focus (home's play, a hint's continue)."""
    for _ in range(8):
        clear_ads(s)
        st = s.ask(cmd='state')
        buttons = pressable(s)
        hint = [b for b in buttons if 'tutorial' in b.lower() and 'continue' in b.lower()]
        if hint:
            s.ask(cmd='press', path=hint[0]); s.ask(cmd='settle'); continue
        if st.get('focus') == 'ScreenInGame' and st.get('levelInit'): return st
        if st.get('focus') == 'ScreenInGame': s.ask(cmd='settle'); continue
        own = [b for b in buttons if ('/' + str(st.get('focus')) + '/') in ('/' + b)]
        pick = [b for b in own if any(k in b.lower() for k in ('play', 'continue', 'ok', 'claim'))] or own
        if not pick: return st
        s.ask(cmd='press', path=pick[0]); s.ask(cmd='settle')
    return s.ask(cmd='state')


problems = []


def dead_end(s, n, where):
    """Something to press must show: a focused screen with a button, or the ad's close."""
    st = s.ask(cmd='state')
    if s.ask(cmd='ads').get('showing'): return False
    if st.get('focus') and pressable(s): return False
    problems.append((n, 'dead end ' + where, st.get('focus'), st.get('screens'), st.get('board')))
    return True


def launch(n, where):
    s = Session()
    st = start(s)
    if dead_end(s, n, where):
        s.quit(); return None
    return s


def play_line(s, n, line, stop_at=None):
    for i, step in enumerate(line):
        if stop_at is not None and i == stop_at: return 'stopped'
        a = s.ask(cmd='tap_deck') if step < 0 else s.ask(cmd='tap_tile', tile=f'Domino{step}')
        if not a['ok']:
            problems.append((n, 'step failed', i, step, a.get('error'))); return 'failed'
        s.ask(cmd='settle')
        st = s.ask(cmd='state')
        if st.get('focus') != 'ScreenLevelWin':
            if dead_end(s, n, f'after step {i}'): return 'failed'
            to_board(s)
    return 'done'


# The log's error lines are read level by level, from where the last level left off.
log_seen = 0
errors = []


def scan_log(n):
    global log_seen
    log.flush()
    with open(LOG, errors='replace') as f:
        f.seek(log_seen); text = f.read(); log_seen = f.tell()
    errors.extend((n, l) for l in text.splitlines() if l.startswith('[E]') or 'runtime error' in l
                  or 'ERROR: AddressSanitizer' in l or 'LeakSanitizer' in l)


log_seen = os.path.getsize(LOG)
if args.first > 1 or args.no_ads:
    s = Session(); start(s)
    fields = {}
    if args.first > 1: fields['level'] = args.first
    if args.no_ads: fields['isNoAds'] = True
    a = s.ask(cmd='player', set=fields)
    if not a['ok']: problems.append((args.first, 'player set', a.get('error')))
    s.ask(cmd='frames', n=2); s.quit()

for n, name in enumerate(levels, start=1):
    if n < args.first: continue
    if n > LAST: break
    s = launch(n, 'at start')
    if not s: break
    st = to_board(s)
    if st['level'] != n:
        problems.append((n, 'level is', st['level'], st.get('focus'))); s.quit(); break
    if n in SHOTS:
        s.quit()
        for size in ['540x960', '1080x1920', '1600x900', '900x1600']:
            t = Session(['--size', size]); start(t); to_board(t)
            t.ask(cmd='screenshot', path=os.path.join(os.path.dirname(os.path.abspath(DATA)), f'level{n}_{size}.png')); t.quit()
        s = launch(n, 'at start after shots')
        if not s: break
        to_board(s)
    line = json.load(open(os.path.join(ASSETS, 'levels', name + '.line.json')))['steps']
    if args.kill_mid and len(line) > 1:
        if play_line(s, n, line, stop_at=len(line) // 2) != 'stopped':
            s.quit(); break
        s.kill()
        s = launch(n, 'after a kill mid-level')
        if not s: break
        st = to_board(s)
        if st['level'] != n:
            problems.append((n, 'level after kill is', st['level'], st.get('focus'))); s.quit(); break
    if play_line(s, n, line) != 'done':
        s.quit(); break
    st = s.ask(cmd='state')
    if st['level'] != n + 1:
        problems.append((n, 'not won', st['level'], st.get('board'))); s.quit(); break
    s.ask(cmd='wait', seconds=5)
    clear_ads(s)
    a = s.ask(cmd='press', path='Canvas/ScreenLevelWin/RewardPanel/noThanksBtn')
    if not a['ok']: problems.append((n, 'no thanks', a.get('error')))
    s.ask(cmd='settle')
    if dead_end(s, n, 'after the win'): s.quit(); break
    s.quit()
    scan_log(n)
    print('level', n, 'won', flush=True)
scan_log(0)
print('problems:', problems)
print('error lines:', len(errors))
for n, l in errors[:50]: print(' ', n, l)
sys.exit(1 if problems or errors else 0)
