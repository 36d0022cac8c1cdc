#!/usr/bin/env python3
"""Presses every button reachable from the home screen through the driver and reports those
whose press changes nothing a player or the log can see.

Usage: tools/bot/press_all.py DOMINO WORK_DIR [--level N] [--gold G] [--no-ads] [--depth D] [--jobs J]
  DOMINO    the built program (build/default/domino)
  WORK_DIR  a folder of its own: the saved game it starts from, one copy of it per press, the
            game's log (WORK_DIR/game.log)
Each button is pressed in a fresh launch that replays the presses leading to it, so one
button's effect never hides another's. A press counts as doing something when the buttons,
texts or screens showing, the player record, the ad showing, or the log's lines change within
two seconds of game time; a press that quits the game counts too. The buttons a press brings
are pressed in turn, D presses deep (default 4); each button path is pressed once, on the
first way found to it. The in-game test buttons show (DOMINO_TEST_BUTTONS=1).
When nothing of that changed, two screenshots (before and after) are compared and the box of
changed pixels is shown, for a person to judge (the home mascot moves by itself). A button
covered by another or scrolled off the screen is out of reach, tried again (up to three times)
when another way shows it, and listed as never in reach if none does.
Prints every press with what changed, then the buttons that did nothing, those never in reach
and the dead ends (a press after which no button shows), with the log's error lines. Exit
status 1 when there were any.
"""
import argparse, concurrent.futures, json, os, shutil, subprocess, sys, threading

CONSENT = 'CanvasConsent/PanelConsent/btnAccept'
ap = argparse.ArgumentParser()
ap.add_argument('bin'); ap.add_argument('work')
ap.add_argument('--level', type=int, default=10)
ap.add_argument('--gold', type=int, default=300)
ap.add_argument('--no-ads', action='store_true')
ap.add_argument('--depth', type=int, default=4)
ap.add_argument('--jobs', type=int, default=4)
args = ap.parse_args()
os.makedirs(args.work, exist_ok=True)
BASE = os.path.join(args.work, 'base')
ENV = dict(os.environ, DOMINO_TEST_BUTTONS='1')
log_lock = threading.Lock()
LOG = open(os.path.join(args.work, 'game.log'), 'a')


class Session:
    def __init__(self, data):
        self.err = data + '.log'
        self.p = subprocess.Popen([args.bin, '--headless', '--driver', '--data-dir', data, '--seed', '7'],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=open(self.err, 'w'), text=True, env=ENV)

    def ask(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + '\n'); self.p.stdin.flush()
        line = self.p.stdout.readline()
        if not line: raise EOFError(self.p.wait())
        return json.loads(line)

    def log_lines(self):
        with open(self.err, errors='replace') as f: return f.read().splitlines()

    def close(self):
        try: self.ask(cmd='quit')
        except (EOFError, BrokenPipeError): pass
        self.p.wait()


def tree(s):
    return s.ask(cmd='ui_tree')['objects']


def pressable(objs):
    return [o['path'] for o in objs if o['type'] == 'Button' and o['visible'] and o['interactable']]


def snapshot(s):
    objs = tree(s)
    st = s.ask(cmd='state')
    ad = s.ask(cmd='ads').get('showing')
    # Rectangles count too: a switch's knob moves, a list scrolls.
    seen = {(o['path'], o.get('text'), o['interactable'],
             tuple(round(o['rect'][k]) for k in ('x', 'y', 'width', 'height')) if o.get('rect') else None)
            for o in objs if o['visible']}
    keep = {k: st.get(k) for k in ('level', 'gold', 'helpers', 'streak', 'focus', 'screens', 'board', 'saved')}
    return seen, keep, ad and ad.get('format'), pressable(objs)


def settle(s):
    s.ask(cmd='frames', n=2)
    a = s.ask(cmd='settle')
    s.ask(cmd='wait', seconds=2)
    return a


def prepare():
    shutil.rmtree(BASE, ignore_errors=True)
    s = Session(BASE)
    s.ask(cmd='frames', n=2)
    s.ask(cmd='press', path=CONSENT)
    s.ask(cmd='frames', n=10); s.ask(cmd='settle')
    fields = {'level': args.level, 'gold': args.gold}
    if args.no_ads: fields['isNoAds'] = True
    assert s.ask(cmd='player', set=fields)['ok']
    s.ask(cmd='frames', n=2); s.close()


counter = [0]


def try_press(prefix, button, focus):
    """Replays PREFIX in a fresh copy of the saved game, then presses BUTTON and compares."""
    with log_lock:
        counter[0] += 1; data = os.path.join(args.work, f'run{counter[0]}')
    shutil.copytree(BASE, data)
    s = Session(data)
    out = {'prefix': prefix, 'button': button, 'focus': focus}
    try:
        settle(s)
        for p in prefix:
            if not s.ask(cmd='press', path=p)['ok']:
                out['result'] = 'prefix failed at ' + p; return out
            settle(s)
        before = snapshot(s)
        lines_before = len(s.log_lines())
        s.ask(cmd='screenshot', path=data + '.a.png')
        a = s.ask(cmd='press', path=button)
        if not a['ok']:
            err = a.get('error', '')
            out['result'] = ('out of reach: ' if 'covered' in err or 'off the screen' in err
                             else 'press refused: ') + err
            return out
        settle(s)
        after = snapshot(s)
        s.ask(cmd='screenshot', path=data + '.b.png')
        new_lines = s.log_lines()[lines_before:]
        changed = []
        if before[0] != after[0]:
            gone = {x[0] for x in before[0] - after[0]}; came = {x[0] for x in after[0] - before[0]}
            changed.append(f'ui: {len(came)} in, {len(gone)} out ' + ', '.join(sorted(came | gone))[:160])
        changed += [k for k in before[1] if before[1][k] != after[1][k]]
        if before[2] != after[2]: changed.append(f'ad: {after[2]}')
        if new_lines: changed.append('log: ' + ' | '.join(new_lines[:3])[:200])
        out['changed'] = changed
        if not changed:
            box = pixel_change(data + '.a.png', data + '.b.png')
            if box: changed.append(f'pixels only, within x {box[0]}-{box[2]}, y {box[1]}-{box[3]}')
        out['result'] = 'did something' if changed else 'did nothing'
        out['dead_end'] = not after[3] and not after[2]
        out['state'] = after[1]['focus'], after[1]['screens']
        # A refused press changes nothing, so the buttons a popup covers are found here, in
        # this launch, up to the first press that is taken (which ends what this launch shows).
        out['new'] = []
        for i, b in enumerate(after[3]):
            err = s.ask(cmd='press', path=b).get('error', '')
            if 'covered' in err or 'off the screen' in err: continue
            out['new'] = [b] + after[3][i + 1:]
            break
    except EOFError as e:
        out['result'] = f'the game ended (status {e.args[0]})'; out['changed'] = ['quit']
    finally:
        if s.p.poll() is None: s.close()
        with log_lock:
            text = '\n'.join(s.log_lines())
            LOG.write(f'=== {prefix} -> {button}\n{text}\n'); LOG.flush()
            out['errors'] = [l for l in text.splitlines() if l.startswith('[E]') or 'runtime error' in l
                             or 'AddressSanitizer' in l]
        shutil.rmtree(data, ignore_errors=True)
        for f in (data + '.a.png', data + '.b.png', data + '.log'):
            if os.path.exists(f): os.remove(f)
    return out


def pixels(path):
    # The `convert` on this machine turns a PNG into a PPM and nothing else; that is all this needs.
    d = subprocess.run(['convert', path, 'ppm:-'], capture_output=True).stdout
    magic, w, h, _, body = d.split(maxsplit=4)
    return int(w), int(h), body


def pixel_change(a, b):
    """The box of pixels that differ between two screenshots (every 4th pixel looked at), or None."""
    try:
        w, h, pa = pixels(a); _, _, pb = pixels(b)
    except (ValueError, OSError):
        return None
    xs, ys = [], []
    for y in range(0, h, 4):
        ra, rb = pa[y * w * 3:(y + 1) * w * 3], pb[y * w * 3:(y + 1) * w * 3]
        if ra == rb: continue
        for x in range(0, w, 4):
            if max(abs(ra[3 * x + i] - rb[3 * x + i]) for i in range(3)) > 8: xs.append(x); ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


prepare()
PEEK = os.path.join(args.work, 'peek')
shutil.rmtree(PEEK, ignore_errors=True); shutil.copytree(BASE, PEEK)
s = Session(PEEK); settle(s)
start = snapshot(s); s.close(); shutil.rmtree(PEEK, ignore_errors=True)
print('start:', start[1]['focus'], start[1]['screens'], flush=True)
if not start[3]: print('dead end at start'); sys.exit(1)

# A button is pressed once for each screen that has the focus when it shows: the bottom bar's
# home does one thing over the shop and another over the home screen.
done = {(b, start[1]['focus']) for b in start[3]}
tries = {}
frontier = [([], b, start[1]['focus']) for b in start[3]]
results = []
with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
    depth = 1
    while frontier and depth <= args.depth:
        nxt = []
        for r in pool.map(lambda pb: try_press(*pb), frontier):
            results.append(r)
            print(' > '.join(r['prefix'] + [r['button']]), '->', r['result'], r.get('changed', ''), flush=True)
            key = (r['button'], r['focus'])
            if r['result'].startswith('out of reach') and tries.get(key, 0) < 3:
                # Under a popup or scrolled away: another way may bring it into reach.
                tries[key] = tries.get(key, 0) + 1
                done.discard(key)
            focus = r.get('state', (None,))[0]
            for b in r.get('new', []):
                if (b, focus) not in done:
                    done.add((b, focus)); nxt.append((r['prefix'] + [r['button']], b, focus))
        frontier, depth = nxt, depth + 1

reached = {r['button'] for r in results if not r['result'].startswith('out of reach')}
bad = [r for r in results if r['result'] != 'did something' and not r['result'].startswith('out of reach')]
never = sorted({f"{r['button']} (over {r['focus']})" for r in results if r['button'] not in reached})
dead = [r for r in results if r.get('dead_end')]
errs = sorted({l for r in results for l in r['errors']})
print(f'pressed {len(results)} buttons; not doing something: {len(bad)}; dead ends: {len(dead)}')
for r in bad: print('  NOTHING/REFUSED', ' > '.join(r['prefix'] + [r['button']]), r['result'])
for b in never: print('  NEVER IN REACH', b)
for r in dead: print('  DEAD END after', ' > '.join(r['prefix'] + [r['button']]), r['state'])
print('error lines:', len(errs))
for l in errs[:40]: print('  ', l)
sys.exit(1 if bad or dead or errs or never else 0)
