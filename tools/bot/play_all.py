#!/usr/bin/env python3
"""Plays every shipped level through the driver, quitting and relaunching after each one, and
checks at every start that a screen has the focus and a visible, interactable button.

Usage: tools/bot/play_all.py DOMINO ASSETS DATA_DIR [LAST_LEVEL [SHOT_LEVELS]]
  DOMINO       the built program (build/default/domino)
  ASSETS       the assets folder (assets)
  DATA_DIR     a fresh folder for the saved game, kept from one launch to the next
  LAST_LEVEL   stop after this level (default: every shipped level)
  SHOT_LEVELS  comma-separated levels to photograph at 540x960, 1080x1920, 1600x900 and
               900x1600 before playing them, into DATA_DIR/../levelN_WxH.png
Prints one line per level won, then the problems met (an empty list when there were none).
"""
import json, subprocess, sys, os

BIN, ASSETS, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
LAST = int(sys.argv[4]) if len(sys.argv) > 4 else 10**9
SHOTS = {int(x) for x in (sys.argv[5].split(',') if len(sys.argv) > 5 else [])}
levels = json.load(open(os.path.join(ASSETS, 'ListLevelConfig.json')))['listLevelConfig']

class Session:
    def __init__(self, extra=()):
        self.p = subprocess.Popen([BIN, '--headless', '--driver', '--data-dir', DATA, '--seed', '7', *extra],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    def ask(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + '\n'); self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())
    def quit(self):
        self.ask(cmd='quit'); self.p.wait()

def to_board(s):
    """Presses the way on from whatever screen has the focus (home's play, a hint's continue)."""
    for _ in range(6):
        st = s.ask(cmd='state')
        hint = [b for b in pressable(s) if 'tutorial' in b.lower() and 'continue' in b.lower()]
        if hint:
            s.ask(cmd='press', path=hint[0]); s.ask(cmd='settle'); continue
        if st.get('focus') == 'ScreenInGame' and st.get('levelInit'): return st
        if st.get('focus') == 'ScreenInGame': s.ask(cmd='settle'); continue
        own = [b for b in pressable(s) if ('/' + str(st.get('focus')) + '/') in ('/' + b)]
        pick = [b for b in own if any(k in b.lower() for k in ('play', 'continue', 'ok'))] or own
        if not pick: return st
        s.ask(cmd='press', path=pick[0]); s.ask(cmd='settle')
    return s.ask(cmd='state')

def pressable(s):
    tree = s.ask(cmd='ui_tree')['objects']
    return [o['path'] for o in tree if o['type'] == 'Button' and o['visible'] and o['interactable']]

problems = []
for n, name in enumerate(levels, start=1):
    if n > LAST: break
    s = Session()
    s.ask(cmd='settle')
    st = s.ask(cmd='state')
    buttons = pressable(s)
    if not st.get('focus') or not buttons:
        problems.append((n, 'dead end at start', st.get('focus'), st.get('screens')))
        s.quit(); break
    st = to_board(s)
    if st['level'] != n:
        problems.append((n, 'level is', st['level'])); s.quit(); break
    if n in SHOTS:
        s.quit()
        for size in ['540x960', '1080x1920', '1600x900', '900x1600']:
            t = Session(['--size', size]); t.ask(cmd='settle'); to_board(t)
            t.ask(cmd='screenshot', path=os.path.join(os.path.dirname(os.path.abspath(DATA)), f'level{n}_{size}.png')); t.quit()
        s = Session(); s.ask(cmd='settle'); to_board(s)
    line = json.load(open(os.path.join(ASSETS, 'levels', name + '.line.json')))['steps']
    for step in line:
        a = s.ask(cmd='tap_deck') if step < 0 else s.ask(cmd='tap_tile', tile=f'Domino{step}')
        if not a['ok']:
            problems.append((n, 'step failed', step, a.get('error'))); break
        s.ask(cmd='settle')
        if s.ask(cmd='state').get('focus') != 'ScreenLevelWin': to_board(s)
    st = s.ask(cmd='state')
    if st['level'] != n + 1:
        problems.append((n, 'not won', st['level'], st.get('board'))); s.quit(); break
    s.ask(cmd='wait', seconds=5)
    a = s.ask(cmd='press', path='Canvas/ScreenLevelWin/RewardPanel/noThanksBtn')
    if not a['ok']: problems.append((n, 'no thanks', a.get('error')))
    s.ask(cmd='settle')
    s.quit()
    print('level', n, 'won', flush=True)
print('problems:', problems)
