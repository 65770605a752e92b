// A whole game in the page through real input events in headless chromium: the menu's New Game,
// buying at the outfitting screen, Start Game, walking with the keyboard until a notice, a fight
// won with the mouse, the status panel under the mouse, a death with its message box, and the
// game-over screen. A screenshot of each screen goes to OUT_DIR.
// Usage: node game_e2e.js SITE_DIR OUT_DIR
'use strict';

const {serve, launch} = require('./lib');
const {helpers, sleep} = require('./play');

async function main() {
  const [site, out] = process.argv.slice(2);
  const server = await serve(site);
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // The page's windows and controls by the game's names, what they show, waiting, and
  // screenshots whose pictures are decoded first, as the player sees them once they are in.
  const {win, ctl, shown, text, enabled, boxOpen, waitFor, screenshot, fightByAttack} =
      helpers(page, out);
  // A real click in the middle of the element, as the player's mouse gives it.
  async function click(selector) {
    const el = await page.$(selector);
    if (!el) throw new Error('no element ' + selector);
    const box = await el.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
  async function hoverOver(selector, dx = 0.5, dy = 0.5) {
    const el = await page.$(selector);
    const box = await el.boundingBox();
    await page.mouse.move(box.x + box.width * dx, box.y + box.height * dy, {steps: 3});
  }
  // The control with the focus mark in the active window, and the one with the page's focus:
  // they must be one and the same.
  const focused = () =>
    page.evaluate(() => {
      const marks = [...document.querySelectorAll('.window.active .focused')];
      const at = document.activeElement && document.activeElement.closest('[data-control]');
      return {marks: marks.map((m) => m.dataset.control), page: at ? at.dataset.control : null};
    });
  async function focusOn(what) {
    const f = await focused();
    if (f.marks.length !== 1 || f.marks[0] !== f.page)
      throw new Error(`${what}: focus mark on ${f.marks.join(', ')}, page focus on ${f.page}`);
    return f.page;
  }
  async function tabTo(control, key) {
    for (let i = 0; i < 80; ++i) {
      if ((await focusOn('tabbing to ' + control)) === control) return;
      await page.keyboard.press(key);
    }
    throw new Error(key + ' never reached ' + control);
  }

  // Every button, option button, menu item and picture of a window, as the browser's
  // accessibility tree gives them, has a name; the names by control are returned.
  async function namesOf(screen, least) {
    const root = await page.$(win(screen));
    const tree = await page.accessibility.snapshot({root, interestingOnly: true});
    const found = [];
    const walk = (n) => {
      if (['button', 'radio', 'menuitem', 'img', 'image'].includes(n.role)) found.push(n);
      for (const c of n.children || []) walk(c);
    };
    if (tree) walk(tree);
    const nameless = found.filter((n) => !n.name || !n.name.trim());
    if (nameless.length)
      throw new Error(`${screen}: ${nameless.length} of ${found.length} controls without a name`);
    if (found.length < least)
      throw new Error(`${screen}: ${found.length} named controls, ${least} expected at least`);
    console.log(`${screen}: ${found.length} buttons, option buttons, menu items and pictures, ` +
                'each with a name');
    return found.map((n) => n.role + ' ' + n.name);
  }

  // The outfitting screen by keyboard alone: Tab and Shift+Tab move the game's focus (and the
  // page's with it), Space presses the focused button, the names say what each control does.
  async function keyboardOutfitting() {
    const names = await namesOf('Form6', 20);
    for (const want of ['button Hit points, one more', 'button Strength, one less'])
      if (!names.includes(want)) throw new Error('no "' + want + '" on the outfitting screen');
    for (const hotSpot of ['Label6', 'Label7'])
      if ((await page.$eval(ctl('Form6', hotSpot), (el) => el.getAttribute('aria-hidden'))) !==
          'true')
        throw new Error(`the hot spot ${hotSpot} is shown to assistive technology`);
    const first = await focusOn('the outfitting screen opened');
    await page.keyboard.press('Tab');
    const second = await focusOn('after Tab');
    if (second === first) throw new Error('Tab left the focus on ' + first);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    if ((await focusOn('after Shift+Tab')) !== first)
      throw new Error('Shift+Tab did not bring the focus back to ' + first);
    const hits = Number(await text(ctl('Form6', 'hits')));
    await tabTo('plushp', 'Tab');
    await page.keyboard.press('Space');
    await waitFor('Space on "+" of the hit points',
                  async () => Number(await text(ctl('Form6', 'hits'))) === hits + 1);
    await tabTo('minushp', 'Tab');
    await page.keyboard.press('Space');
    await waitFor('Space on "-" of the hit points',
                  async () => Number(await text(ctl('Form6', 'hits'))) === hits);
    console.log(`keyboard: Tab from ${first} to ${second}, Shift+Tab back, Space on + and - ` +
                'of the hit points');
  }


  try {
    // From the title to the dungeon: New Game, the Colossus Blade and five hit points (all of
    // the $1250), Start Game. Screenshots the first time only.
    let games = 0;
    async function newGame() {
      const first = games++ === 0;
      await page.goto(server.url, {waitUntil: 'load'});
      await waitFor('the title screen', () => shown(win('Form5')));
      await page.evaluate(() => document.fonts.ready);
      if (first) await screenshot('title');
      if (first) await namesOf('Form5', 2);
      if (first) {
        // The title window dragged by its caption bar: it stays where it was dropped.
        const before = await (await page.$(win('Form5'))).boundingBox();
        const bar = await (await page.$(`${win('Form5')} .caption .title`)).boundingBox();
        await page.mouse.move(bar.x + 20, bar.y + 8);
        await page.mouse.down();
        await page.mouse.move(bar.x + 60, bar.y + 38, {steps: 5});
        await page.mouse.up();
        await sleep(100);
        const after = await (await page.$(win('Form5'))).boundingBox();
        if (Math.round(after.x - before.x) !== 40 || Math.round(after.y - before.y) !== 30)
          throw new Error(`the title window moved by ${after.x - before.x}, ${after.y - before.y}`);
        // Its bottom-right corner dragged: the game takes the new client area, the window keeps it.
        const client = await (await page.$(`${win('Form5')} .client`)).boundingBox();
        const grip = await (await page.$(`${win('Form5')} .grip`)).boundingBox();
        await page.mouse.move(grip.x + 6, grip.y + 6);
        await page.mouse.down();
        await page.mouse.move(grip.x + 36, grip.y + 26, {steps: 5});
        await page.mouse.up();
        await sleep(200);
        const grown = await (await page.$(`${win('Form5')} .client`)).boundingBox();
        if (Math.round(grown.width - client.width) !== 30 ||
            Math.round(grown.height - client.height) !== 20)
          throw new Error(`the title window grew by ${grown.width - client.width}, ${
            grown.height - client.height}`);
      }
      await click(`${win('Form5')} .menutitle`);
      await waitFor('the File menu', () => shown(`${win('Form5')} .menutitle.open .menuitem`));
      if (first) await screenshot('file-menu');
      await click(`${win('Form5')} .menutitle.open .menuitem`);
      await waitFor('the outfitting screen', () => shown(win('Form6')));
      if (first) await screenshot('outfitting');
      if (first) await keyboardOutfitting();
      if (first) await screenshot('outfitting-keyboard');
      await click(ctl('Form6', 'Option1(3)'));
      for (let i = 0; i < 5; ++i) await click(ctl('Form6', 'plushp'));
      await waitFor('the purchase', async () => (await text(ctl('Form6', 'cash'))) === '$0');
      if (first) await screenshot('bought');
      await click(ctl('Form6', 'sendinginfo'));
      await waitFor('the dungeon', () => shown(win('Form1')));
      await sleep(100);
      if (first) await screenshot('dungeon');
    }
    await newGame();

    // Walks down and up with s and w until something meets the hero.
    let steps = 0;
    let sawNotice = false;
    async function walkUntilFight() {
      for (let i = 0; i < 400; ++i) {
        if (await shown(win('Form3'))) return;
        if (await shown(win('Form2'))) {
          if (!sawNotice) {
            sawNotice = true;
            await screenshot('notice');
          }
          await sleep(200);
          continue;
        }
        await page.keyboard.press(steps++ % 2 === 0 ? 's' : 'w');
        await sleep(60);
      }
      throw new Error('no fight after 400 steps');
    }

    // Fights with the sword until the monster dies (or the hero does: then the game goes on
    // with a continue, and the next fight is tried).
    let won = false;
    let died = false;
    for (let fights = 0; fights < 30 && !won; ++fights) {
      await walkUntilFight();
      await sleep(200);
      if (fights === 0) await screenshot('fight');
      const outcome = await fightByAttack(click, async () => {
        await screenshot('death-box');
        await click('dialog.box[open] button');
      });
      won = outcome === 'won';
      died = outcome === 'died';
      if (won) {
        await screenshot('fight-won');
        console.log('fight won: ' + (await text(ctl('Form3', 'casher'))));
        await click(ctl('Form3', 'Command1'));
        await waitFor('the dungeon after the fight', () => shown(win('Form1')));
      } else if (died) {
        // A continue while the game offers one; a new game after the last.
        await waitFor('the game-over screen', () => shown(win('Form8')));
        await sleep(100);
        if (await enabled(ctl('Form8', 'Command1')) &&
            /[1-9]/.test(await text(ctl('Form8', 'Command1')))) {
          await click(ctl('Form8', 'Command1'));
          await waitFor('the dungeon after a continue', () => shown(win('Form1')));
        } else {
          await newGame();
        }
        died = false;
      }
    }
    if (!won) throw new Error('no fight won in thirty');

    // The status panel, under the mouse over the icon; away over the floor.
    await hoverOver(ctl('Form1', 'Image10'));
    await waitFor('the status panel', () => shown(win('Form4')));
    await sleep(100);
    await screenshot('status-panel');
    await hoverOver(`${win('Form1')} .client`, 0.5, 0.6);
    await waitFor('the status panel to go', async () => !(await shown(win('Form4'))));

    // The next fight the hero only skips, until he dies.
    await walkUntilFight();
    // By time, not by turns: on a loaded machine a turn's animations can take seconds.
    let boxSeen = false;
    for (const end = Date.now() + 180000; Date.now() < end;) {
      if (await boxOpen()) {
        boxSeen = true;
        await sleep(300); // the timers keep running under the box
        await screenshot('death-box');
        await click('dialog.box[open] button');
        break;
      }
      if (await enabled(ctl('Form3', 'skip'))) await click(ctl('Form3', 'skip'));
      await sleep(100);
    }
    if (!boxSeen) throw new Error('the hero did not die');
    await waitFor('the game-over screen', () => shown(win('Form8')));
    await sleep(100);
    await screenshot('game-over');
    console.log('game over: ' + (await text(ctl('Form8', 'Command1'))));
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    console.log('1 passed, 0 failed');
  } catch (e) {
    await screenshot('failure').catch(() => {});
    throw e;
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((e) => {
  console.error(e);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
