// The page by keyboard alone: no mouse moves or clicks at all. On the title screen the menus:
// F10 opens File with New Game marked, the arrows move the mark and go to Help and back, Esc
// closes; Alt+H and a letter choose What's New, whose Esc closes it; F10 and Enter choose New
// Game. The outfitting screen buys by Tab, the arrows and Space and starts by Alt+S; in the dungeon F2 opens
// the status panel, Alt+U eats a herb there and F2 closes it; s and w walk into a fight, fought
// with Tab and Space until it is decided.
// Usage: node keyboard_e2e.js SITE_DIR OUT_DIR
'use strict';

const {serve, launch} = require('./lib');
const {helpers, sleep} = require('./play');

const kSeed = 3;

async function main() {
  const [site, out] = process.argv.slice(2);
  const server = await serve(site);
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const {win, ctl, shown, text, enabled, boxOpen, waitFor, screenshot, crispLines} =
    helpers(page, out);
  const press = (key) => page.keyboard.press(key);
  const alt = async (key) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key);
    await page.keyboard.up('Alt');
  };
  // The open menu and its marked item; the marked item has the page's focus.
  const menu = () => page.evaluate(() => {
    const title = document.querySelector('.menutitle.open');
    const marked = document.querySelector('.menuitem.marked');
    return {
      title: title ? title.firstChild.textContent : '',
      item: marked ? marked.textContent : '',
      focused: !!marked && document.activeElement === marked,
      expanded: title ? title.getAttribute('aria-expanded') : '',
    };
  });
  async function expectMenu(what, title, item) {
    const m = await menu();
    if (m.title !== title || m.item !== item || (item && !m.focused) ||
        (title && m.expanded !== 'true'))
      throw new Error(`${what}: menu ${JSON.stringify(m)}, expected ${title} / ${item}`);
  }
  const focusedControl = () => page.evaluate(() => {
    const at = document.activeElement && document.activeElement.closest('[data-control]');
    return at ? at.dataset.control : null;
  });
  async function tabTo(control) {
    for (let i = 0; i < 40; ++i) {
      if ((await focusedControl()) === control) return;
      await press('Tab');
      await sleep(20);
    }
    throw new Error('Tab never reached ' + control);
  }
  let mouseUsed = false;
  await page.exposeFunction('vandroskMouseUsed', () => {
    mouseUsed = true;
  });
  await page.evaluateOnNewDocument(() => {
    // A click that a key makes (Enter on the box's button) has no count of presses.
    for (const type of ['mousedown', 'click', 'pointerdown', 'mousemove'])
      window.addEventListener(type, (e) => {
        if (e.isTrusted && (type !== 'click' || e.detail > 0)) window.vandroskMouseUsed();
      }, true);
  });

  try {
    await page.goto(server.url + '?seed=' + kSeed, {waitUntil: 'load'});
    await waitFor('the title screen', () => shown(win('Form5')));
    await page.evaluate(() => document.fonts.ready);

    await press('F10');
    await expectMenu('F10', 'File', 'New Game');
    await screenshot('keyboard-menu');
    await press('ArrowDown');
    await expectMenu('Down', 'File', 'Exit');
    await press('ArrowDown');
    await expectMenu('Down past the last item', 'File', 'New Game');
    await press('ArrowUp');
    await expectMenu('Up', 'File', 'Exit');
    await press('ArrowRight');
    await expectMenu('Right', 'Help', "What's New in v1.3?");
    await press('ArrowLeft');
    await expectMenu('Left', 'File', 'New Game');
    await press('Escape');
    await expectMenu('Esc', '', '');
    if (!(await shown(win('Form5')))) throw new Error('Esc in the menu closed the title');

    // A menu's letter with Alt, then an item's letter alone.
    await alt('h');
    await expectMenu('Alt+H', 'Help', "What's New in v1.3?");
    await press('w');
    await waitFor('the what\'s-new screen', async () =>
      (await page.evaluate(() => document.querySelectorAll('.window').length)) > 1 &&
      !(await menu()).title);
    const whatsNew = await page.evaluate(() =>
      [...document.querySelectorAll('.window')].map((w) => w.dataset.screen)
          .find((s) => s !== 'Form5'));
    await press('Escape');
    await waitFor('the what\'s-new screen to close', async () => !(await shown(win(whatsNew))));

    await press('F10');
    await expectMenu('F10 again', 'File', 'New Game');
    await press('Enter');
    await waitFor('the outfitting screen', () => shown(win('Form6')));
    console.log('lines of the outfitting screen, pixels thick: ' +
                (await crispLines('Form6')).join(' '));

    // A herb and the hit points by Tab and Space; Alt+S starts the game.
    const herbs = Number(await text(ctl('Form6', 'herbs')));
    await tabTo('plusherbs');
    await press('Space');
    await waitFor('a herb bought',
                  async () => Number(await text(ctl('Form6', 'herbs'))) === herbs + 1);
    await tabTo('plushp');
    for (let i = 0; i < 3; ++i) await press('Space');
    // The $200 sword: Tab to the weapons, the arrows to it, Space chooses it.
    const cash = await text(ctl('Form6', 'cash'));
    for (let i = 0; i < 40 && !/^Option1\(/.test(await focusedControl()); ++i) await press('Tab');
    for (let i = 0; i < 6 && (await focusedControl()) !== 'Option1(1)'; ++i)
      await press('ArrowRight');
    await press('Space');
    await waitFor('the sword bought', async () => (await text(ctl('Form6', 'cash'))) !== cash);
    await screenshot('keyboard-outfitting');
    await alt('s');
    await waitFor('the dungeon', () => shown(win('Form1')));
    await sleep(100);

    // F2 opens the status panel, Alt+U uses the herb, F2 closes the panel.
    await press('F2');
    await waitFor('the status panel', () => shown(win('Form4')));
    await waitFor('the herbs counted',
                  async () => Number(await text(ctl('Form4', 'herbs'))) === herbs + 1);
    await alt('u');
    await waitFor('a herb used', async () => Number(await text(ctl('Form4', 'herbs'))) === herbs);
    await screenshot('keyboard-status-panel');
    await press('F2');
    await waitFor('the status panel to go', async () => !(await shown(win('Form4'))));

    let steps = 0;
    for (let i = 0; !(await shown(win('Form3'))); ++i) {
      if (i > 400) throw new Error('no fight after 400 steps');
      if (!(await shown(win('Form2')))) await press(steps++ % 2 === 0 ? 's' : 'w');
      await sleep(60);
    }
    await sleep(200);
    await screenshot('keyboard-fight');
    const monster = await text(ctl('Form3', 'Label2'));
    let outcome = '';
    // What the fight loop saw and did, each change once, for the report if it never ends.
    const seen = [];
    const note = (what) => {
      if (seen[seen.length - 1] !== what) seen.push(what);
    };
    for (const end = Date.now() + 120000; !outcome && Date.now() < end;) {
      note(`${await page.evaluate(() => [...document.querySelectorAll('.window[data-screen]')]
        .filter((w) => w.style.display !== 'none').map((w) => w.dataset.screen).join('+'))}, focus ${
        await focusedControl()}${(await boxOpen()) ? ', a box' : ''}`);
      if (await boxOpen()) {
        outcome = 'the hero died';
        await press('Enter');
      } else if (await shown(win('Form8'))) {
        // The death box opened in the moment between reading Attack's state and the Space on
        // it, and that Space, pressed after the box showed, answered it: the game-over screen.
        outcome = 'the hero died (the box answered by the Space on Attack)';
      } else if (!(await shown(win('Form3'))) && (await shown(win('Form1')))) {
        // The same moment on a win: the fight's last blow showed the button that ends it and
        // gave it the focus between reading Attack's state and the Space, which pressed it.
        outcome = 'won (the Space on Attack pressed the button that ends the fight)';
      } else if (await shown(ctl('Form3', 'Command1'))) {
        outcome = 'won: ' + (await text(ctl('Form3', 'casher')));
      } else if ((await shown(win('Form3'))) && (await enabled(ctl('Form3', 'attack')))) {
        // Space on Attack when it has the focus, else Tab on towards it.
        const key = (await focusedControl()) === 'attack' ? 'Space' : 'Tab';
        note('pressed ' + key);
        await press(key);
      }
      await sleep(100);
    }
    if (!outcome) {
      throw new Error('the fight was not decided by keyboard; the fight went: ' +
                      seen.slice(-30).join('; '));
    }
    console.log(`fight by keyboard: monster ${monster} at first, ${outcome}`);
    await screenshot('keyboard-fight-end');
    if (mouseUsed) throw new Error('the mouse was used');
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    console.log('1 passed, 0 failed');
  } catch (e) {
    await screenshot('keyboard-failure').catch(() => {});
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
