#!/usr/bin/python3
"""The whole game by keyboard alone on the real window, watched through AT-SPI as a screen
reader watches it: xdotool key events only, from the title to a won fight, the status panel's
Use, a death and Continue, and the game-over screen. On every screen the accessible tree is
dumped; the test fails on an interactive control without a name or a role, and on an exposed
hot spot. The fight's message line must announce each new text (a name or text change event
carrying it).

usage: e2e_keyboard.py VANDROSK   (inside a display and a session bus; see e2e_keyboard.sh)
Environment: E2E_SHOTS=DIR keeps screenshots of the focus mark there; E2E_SEED=N the dice's seed
(--seed; 10 by default: a short first fight)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME = sys.argv[1]
SHOTS = os.environ.get("E2E_SHOTS", "")
SEED = os.environ.get("E2E_SEED", "10")
INTERACTIVE = {"push button", "radio button", "check box", "toggle button", "menu item", "menu"}
# The hidden hot spots, by window: their places in the client area, in pixels (255 twips
# square). None of them may be shown to assistive technology.
HOT_SPOTS = {
    "Select your stuff": [(144, 256, 17, 17), (144, 360, 17, 17)],
    "Status": [(32, 128, 17, 17)],
}

events = []  # (time, type, role, name, data)
failures = []
keys_by_screen = {}


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def pump(seconds):
    """Lets the game run and the accessibility events arrive."""
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.01)


def on_event(e):
    try:
        role = e.source.getRoleName()
        name = e.source.name
    except Exception:  # the object went away meanwhile
        role, name = "?", "?"
    data = e.any_data if isinstance(e.any_data, str) else ""
    events.append((time.time(), e.type, role, name, data))


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in desktop:
        if a is not None and a.name.lower().startswith("vandrosk"):
            return a
    return None


def windows():
    a = app()
    out = {}
    if a is None:
        return out
    for w in a:
        if w is None:
            continue
        states = w.getState()
        if states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE):
            out[w.name] = w
    return out


def window(title_part, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for name, w in windows().items():
            if title_part in name:
                return w
        pump(0.1)
    return None


def shown(node):
    s = node.getState()
    return s.contains(pyatspi.STATE_SHOWING) or s.contains(pyatspi.STATE_VISIBLE)


def walk(node, depth, out):
    for child in node:
        if child is None:
            continue
        out.append((depth, child))
        walk(child, depth + 1, out)


def dump(title_part, label):
    """Dumps the window's tree and checks it; returns (interactive, named and with a role)."""
    w = window(title_part)
    if w is None:
        fail(f"{label}: no window '{title_part}'")
        return (0, 0)
    nodes = []
    walk(w, 1, nodes)
    origin = None
    print(f"--- {label}: window '{w.name}' ({w.getRoleName()})")
    interactive = good = 0
    for depth, n in nodes:
        role = n.getRoleName()
        name = n.name
        ext = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # Places on the screen (Qt 6.4 reports window-relative extents wrongly).
        print(f"{'  ' * depth}{role}: '{name}' @{ext.x},{ext.y} {ext.width}x{ext.height}"
              f"{'' if shown(n) else ' (not shown)'}")
        if role == "filler" and origin is None:
            origin = (ext.x, ext.y)  # the client surface
        if role in INTERACTIVE:
            interactive += 1
            if name and role not in ("unknown", "invalid"):
                good += 1
            else:
                fail(f"{label}: a {role} without a name")
        elif role in ("unknown", "invalid", ""):
            fail(f"{label}: '{name}' has no role")
    spots = HOT_SPOTS.get(next((k for k in HOT_SPOTS if k in w.name), ""), [])
    if spots and origin is None:
        fail(f"{label}: no client surface to measure the hot spots from")
    for x, y, wd, ht in spots:
        ox, oy = origin or (0, 0)
        for depth, n in nodes:
            ext = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if (ext.x - ox, ext.y - oy, ext.width, ext.height) == (x, y, wd, ht):
                fail(f"{label}: the hot spot at {x},{y} is exposed as {n.getRoleName()}")
    print(f"=== {label}: {interactive} interactive controls, {good} with a name and a role")
    return (interactive, good)


def focused_window_name():
    out = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True,
                         text=True)
    return out.stdout.strip()


def key(*names, wait=0.15):
    for k in names:
        screen = focused_window_name()
        keys_by_screen[screen] = keys_by_screen.get(screen, 0) + 1
        subprocess.run(["xdotool", "key", k], check=True)
        pump(wait)


def message_box(seconds=0.1):
    """The game's open message box, if any."""
    end = time.time() + seconds
    while True:
        for w in windows().values():
            if w.getRoleName() in ("alert", "dialog"):
                return w
        if time.time() >= end:
            return None
        pump(0.05)


def game_over(seconds=0.1):
    """The game-over screen: the window with the Continue button."""
    end = time.time() + seconds
    while True:
        for w in windows().values():
            nodes = []
            walk(w, 1, nodes)
            if any(n.getRoleName() == "push button" and n.name.startswith("Continue")
                   for _, n in nodes):
                return w
        if time.time() >= end:
            return None
        pump(0.05)


def turn_over(since, seconds=3.5):
    """Waits for the end of a fight turn: the monster's answer on the message line, the kill's
    Close Window, or a box; at most `seconds`."""
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        for t, typ, role, name, data in events:
            said = data or name
            if t >= since and role == "label" and (
                    "hits you" in said or "missed!!!" in said or "kill" in said):
                pump(0.4)  # the flinch, and the buttons back
                return
        if message_box() is not None:
            return
    return


def herbs():
    nodes = []
    walk(window("Status"), 1, nodes)
    return [n.name for _, n in nodes if n.name.startswith("Herbs ")]


def shot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")])


def focused_name(w):
    nodes = []
    walk(w, 1, nodes)
    for _, n in nodes:
        if n.getState().contains(pyatspi.STATE_FOCUSED):
            return n.name
    return None


def main():
    keys_by_screen.clear()
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:text-changed", "object:state-changed:focused",
                                           "focus:", "window:")
    # Fixed dice: the same walk, fights and death on every run.
    game = subprocess.Popen([GAME, "--seed", SEED], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    figures = {}
    try:
        if window("Vandrosk 1.31", 20) is None:
            fail("no title window")
            return
        pump(0.5)
        figures["title"] = dump("Vandrosk 1.31", "title")
        # Help > What's New by the menu bar (F10), then Esc closes it.
        key("F10", "Right", "Return", wait=0.5)
        figures["what's new"] = dump("What's new", "what's new")
        key("Escape", wait=0.5)
        if window("What's new", 1):
            fail("Esc did not close the what's-new screen")
        # File > New Game.
        key("F10", "Return", wait=0.8)
        shop = window("Select your stuff")
        if shop is None:
            fail("no outfitting screen")
            return
        figures["outfitting"] = dump("Select your stuff", "outfitting")
        # The Colossus Blade ($1000) and five hit points ($250): Tab to "HP +", five Spaces;
        # Tab to the weapons, three Rights, Space; Tab five times to Start Game, Space.
        key(*["Tab"] * 7)
        shot("outfit_focus_plushp")
        key(*["space"] * 5)
        key("Tab", "Right", "Right", "Right")
        shot("outfit_focus_weapon")
        key("space")
        print("focus after choosing:", focused_name(shop))
        key(*["Tab"] * 5)
        key("space", wait=1.0)
        if window("Dungeon") is None:
            fail("no dungeon")
            return
        figures["dungeon"] = dump("Dungeon", "dungeon")
        won = died = used = False
        steps = 0
        while not (won and died) and steps < 800 and not failures:
            if game.poll() is not None:
                fail("the game ended")
                return
            # Walk down and up by the start point until a notice comes.
            key("s" if steps % 2 == 0 else "w", wait=0.06)
            steps += 1
            if window("Encounter", 0.05) is None:
                continue
            if "notice" not in figures:
                figures["notice"] = dump("Encounter", "notice")
            fight = window("Fighting Screen", 3)
            if fight is None:
                continue  # a find
            pump(0.3)
            if "fight" not in figures:
                figures["fight"] = dump("Fighting Screen", "fight")
                shot("fight_focus_attack")
            if won:
                key("Tab", "Tab", "Tab")  # Skip Turn: the hero only skips, until he dies
                print("skipping; the focus is on", focused_name(fight), flush=True)
            fight_keys = 3 if won else 0
            for turn in range(60):
                fight_keys += 1
                if "turn" not in figures:
                    figures["turn"] = time.time()
                key("space", wait=0.05)
                turn_over(time.time() - 0.05)  # the swing and the monster's answer
                if message_box() is not None:
                    break
                f = window("Fighting Screen", 0.2)
                if f is None:
                    break
                if focused_name(f) == "Close Window":
                    won = True
                    print(f"a fight won by {fight_keys + 1} keys: Space on Attack "
                          f"{fight_keys} times, Space on Close Window", flush=True)
                    shot("fight_won_close_window")
                    key("space", wait=0.6)
                    break
            if message_box() is not None:
                key("Return", wait=1.0)  # "O well, you died..." answered
                over = game_over(3)
                if over is None:
                    fail("no game-over screen after the death")
                    return
                if "game over" not in figures:
                    figures["game over"] = dump(over.name, "game over")
                    shot("game_over")
                names = []
                walk(over, 1, names)
                if not won and any(n.name == "Continue (0 Left)" for _, n in names):
                    # Three deaths before a won fight: the dice were against the hero. Esc is
                    # Quit Game; the test plays a new game.
                    print("three deaths before a won fight: a new game", flush=True)
                    key("Escape", wait=1.0)
                    return "again"
                if won and any(n.name == "Continue (0 Left)" for _, n in names):
                    # The game rightly refuses a Continue with none left (Enter does nothing):
                    # these dice give the test no Continue to check.
                    fail(f"seed {SEED}: no continue left at the death after the won fight; "
                         "the test needs dice that leave one (E2E_SEED)")
                    return
                died = died or won
                key("Return", wait=1.0)  # Continue
                if game_over(0.5) is not None or window("Dungeon", 3) is None:
                    still = game_over(0.1)
                    buttons = []
                    if still is not None:
                        walk(still, 1, buttons)
                    fail("Continue did not bring the dungeon back; windows: "
                         f"{list(windows())}, the X focus on '{focused_window_name()}', buttons "
                         f"{[n.name for _, n in buttons if n.getRoleName() == 'push button']}")
                    shot("continue_failed")
                    return
            if won and not used:
                # The status panel by F2: Use has the focus, Space eats a herb; F2 closes it.
                pump(0.5)
                key("F2", wait=0.6)
                if window("Status", 3) is None:
                    fail("F2 did not open the status panel")
                    return
                figures["status panel"] = dump("Status", "status panel")
                shot("status_panel_focus_use")
                before = herbs()
                key("space", wait=0.5)
                after = herbs()
                print("the status panel's Use:", before, "->", after)
                if before == after:
                    fail("Use by Space changed no herb count")
                used = True
                key("F2", wait=0.6)
                if window("Status", 0.5) is not None:
                    fail("F2 did not close the status panel")
        if not won:
            fail("no fight was won")
        if not died:
            fail("no death and Continue after the won fight")
        # F10 on the dungeon changes nothing; Ctrl+Q is the quit label.
        key("F10", wait=0.5)
        if game.poll() is not None:
            fail("F10 on the dungeon ended the game")
        key("ctrl+q", wait=1.0)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            fail("Ctrl+Q on the dungeon did not end the game")
        # The fight's message line: each new text announced by a name change carrying it.
        # The fight's message line: each new text announced, by a text change whose inserted
        # text is the new message, and by a name change (the name read then is the new text).
        def is_message(text):
            return "damage" in text or "missed" in text or "kill" in text
        inserted = [e for e in events if e[1].startswith("object:text-changed:insert")
                    and e[2] == "label" and is_message(e[4])]
        renamed = [e for e in events if e[1].startswith("object:property-change:accessible-name")
                   and e[2] == "label" and is_message(e[3])]
        if not inserted:
            fail("the fight's message line fired no text change carrying its new text")
        if not renamed:
            fail("the fight's message line fired no name change")
        if inserted:
            print(f"the message line's text changes: {len(inserted)}, e.g. '{inserted[0][4]}'")
    finally:
        if game.poll() is None:
            game.kill()
        print("=== figures")
        for k, v in figures.items():
            if k != "turn":
                print(f"{k}: {v[0]} interactive controls, {v[1]} with a name and a role")
        print("keys per screen:", keys_by_screen)
        print(f"{len(events)} accessibility events heard")
        print("one fight turn, as a screen reader hears it:")
        start = figures.get("turn", 0)
        for t, typ, role, name, data in events:
            if start <= t <= start + 3.3:
                said = f" -> '{data}'" if data else ""
                print(f"  +{t - start:4.2f}s {typ} | {role} | '{name}'{said}")


for attempt in range(3):
    if main() != "again":
        break
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("PASS: the game played by keyboard, every screen named for a screen reader")
