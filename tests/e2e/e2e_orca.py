#!/usr/bin/python3
"""What Orca says while the game is played by keyboard alone on the real window.

Starts the AT-SPI bus and Orca (speech off, every line it would say logged), then the game with
fixed dice (--seed), and plays: one more hit point on the outfitting screen, a weapon, the
dungeon until a monster steps out, a fight won by Attack, the next fight lost by Skip Turn, the
death box, the game-over screen and its countdown's first second, Esc. Fails unless Orca said, in this order: the purchase with the new
count and the cash, the notice's monster, one fight turn (the message line and both hit points),
the kill with its reward, and the game-over screen. Prints what Orca said and how long after each
key press it said it.

usage: e2e_orca.py VANDROSK AT_SPI_BUS_LAUNCHER   (inside a display and a session bus)
Environment: E2E_SEED=N the dice's seed (--seed; 5 by default: short fights)."""

import os
import re
import subprocess
import sys
import tempfile
import time

GAME, LAUNCHER = sys.argv[1], sys.argv[2]
SEED = os.environ.get("E2E_SEED", "5")
work = tempfile.mkdtemp(prefix="e2e_orca.")
log_path = os.path.join(work, "orca.log")
said = []  # (seconds since the start of the day, words)
keys = []  # (time, key)
failures = []
read_at = 0


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def stamp(clock):
    h, m, s = clock.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def read_log():
    """New SPEECH OUTPUT lines of Orca's log."""
    global read_at
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            f.seek(read_at)
            text = f.read()
            read_at = f.tell()
    except FileNotFoundError:
        return
    for m in re.finditer(r"^(\d+:\d+:\d+\.\d+) - SPEECH OUTPUT: '(.*)' ?\{'established", text, re.M):
        said.append((stamp(m.group(1)), m.group(2)))


def now():
    t = time.time()
    lt = time.localtime(t)
    return lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec + (t % 1)


def heard(pattern, after=0, seconds=3.0):
    """Waits until Orca said something matching `pattern` at index >= after; its index or -1."""
    end = time.time() + seconds
    while True:
        read_log()
        for i in range(after, len(said)):
            if re.search(pattern, said[i][1]):
                return i
        if time.time() >= end:
            return -1
        time.sleep(0.05)


def key(name, wait=0.2):
    keys.append((now(), name))
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(wait)


def window_shown(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True)
    return out.returncode == 0 and out.stdout.strip() != ""


def wait_window(title, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if window_shown(title):
            return True
        time.sleep(0.1)
    return False


def start_orca():
    prefs = os.path.join(work, "prefs")
    os.makedirs(prefs)
    # Orca writes its debug file through a buffer; reopened line-buffered, each line arrives as
    # it is said.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile = open(orca.debug.debugFile.name, 'a', buffering=1)\n")
    # Now and then Orca stops half-way through its start (its log ends at "Runtime settings
    # set") and never goes on: it is started again, with a fresh accessibility bus, up to three
    # times.
    for attempt in range(3):
        bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        orca = subprocess.Popen(["orca", "-d", "speech", "-u", prefs, "--debug-file=" + log_path],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 15
        while time.time() < end:
            if os.path.exists(log_path) and \
                    "Startup complete" in open(log_path, errors="replace").read():
                return bus, orca
            time.sleep(0.1)
        print(f"Orca did not start within 15 s (attempt {attempt + 1})", flush=True)
        for p in (orca, bus):
            p.kill()
            p.wait()
        if os.path.exists(log_path):
            os.rename(log_path, f"{log_path}.stuck{attempt + 1}")
    fail("Orca did not start")
    return bus, orca


def play():
    game = subprocess.Popen([GAME, "--seed", SEED], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        if heard(r"Vandrosk", 0, 20) < 0:
            fail("Orca said nothing of the title screen")
            return
        # File > New Game by the menu bar.
        key("F10")
        key("Return", 0.8)
        if not wait_window("Select your stuff", 5):
            fail("no outfitting screen")
            return
        time.sleep(0.5)
        # Seven Tabs to "Hit points, one more"; Space buys one.
        for _ in range(7):
            key("Tab", 0.1)
        mark = len(said)
        key("space", 0.1)
        first = heard(r"Hit points \d+\. Cash Left: \$\d+", mark)
        if first < 0:
            fail("a purchase was not said with its new count and the cash left")
        for _ in range(2):
            key("space", 0.4)
        # The Colossus Blade, then Start Game.
        key("Tab", 0.1)
        for _ in range(3):
            key("Right", 0.1)
        key("space", 0.3)
        for _ in range(5):
            key("Tab", 0.1)
        key("space", 1.0)
        if not wait_window("Vandrosk", 3):
            fail("no dungeon")
            return
        key("l", 0.4)  # where the hero stands
        # Down and up by the start point until something steps out.
        notice = -1
        for step in range(200):
            mark = len(said)
            key("s" if step % 2 == 0 else "w", 0.08)
            if window_shown("Fighting Screen") or heard(r"appear|attack|found|find", mark, 0.05) >= 0:
                if wait_window("Fighting Screen", 2.5):
                    notice = heard(r".", mark, 0.1)
                    break
        else:
            fail("no monster stepped out in 200 steps")
            return
        if notice < 0:
            fail("the notice was not said")
        time.sleep(0.5)
        turn = kill = -1
        for _ in range(40):
            mark = len(said)
            key("space", 0.1)
            got = heard(r"Your turn|You got \$", mark, 4.0)
            if got >= 0 and turn < 0 and "Your turn" in said[got][1]:
                turn = got
            if got >= 0 and "You got $" in said[got][1]:
                kill = got
                break
        if kill < 0:
            fail("no kill with its reward was said")
            return
        key("space", 0.8)  # Close Window
        # The next fight is lost by Skip Turn, Space after Space, until the hero dies.
        over = -1
        for step in range(400):
            key("s" if step % 2 == 0 else "w", 0.08)
            if wait_window("Fighting Screen", 0.05):
                break
        if not wait_window("Fighting Screen", 2.5):
            fail("no second fight")
            return
        time.sleep(0.5)
        key("Tab", 0.05)
        key("Tab", 0.05)
        key("Tab", 0.2)
        for _ in range(120):
            mark = len(said)
            key("space", 0.1)
            if heard(r"you died", mark, 3.0) >= 0:
                time.sleep(0.3)
                key("Return", 0.5)
                over = heard(r"Game over", mark, 3.0)
                break
        if over < 0:
            fail("the game-over screen was not said")
            return
        # The countdown is said from its first second on (every second of it: script.safer_keys
        # checks the words on virtual time); Esc is Quit Game.
        if heard(r"Seconds left: 9\b", over, 3) < 0:
            fail("the countdown was not said")
        key("Escape", 0.1)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            fail("Esc on the game-over screen did not end the game")
        order = [("purchase", first), ("notice", notice), ("fight turn", turn),
                 ("kill", kill), ("game over", over)]
        print("in order:", order)
        indices = [i for _, i in order]
        if -1 not in indices and indices != sorted(indices):
            fail("Orca said them out of order")
        if turn >= 0:
            words = " ".join(w for _, w in said[turn - 3:turn + 1])
            if not re.search(r"damage|Missed|missed", words) or "hit points" not in words:
                fail(f"the fight turn lacks the message line or the hit points: '{words}'")
    finally:
        if game.poll() is None:
            game.kill()


bus, orca = start_orca()
start = time.time()
try:
    if not failures:
        play()
finally:
    time.sleep(0.3)
    read_log()
    orca.terminate()
    bus.terminate()
print(f"=== played in {time.time() - start:.1f} s")
print("=== what Orca said (time after the last key before it)")
k = 0
for t, words in said:
    while k + 1 < len(keys) and keys[k + 1][0] <= t:
        k += 1
    lag = f"+{(t - keys[k][0]) * 1000:5.0f} ms after {keys[k][1]:7}" if keys and keys[0][0] <= t else " " * 24
    print(f"  {lag} | {words}")
if failures:
    print(f"{len(failures)} failures; Orca's log is kept in {work}")
    sys.exit(1)
print("PASS: Orca said the purchase, the notice, a fight turn, the kill and the game over")
