// The page on a phone, by touch alone: a 390 x 844 screen at three device pixels a pixel, no
// mouse and no keyboard. Taps open the File menu and New Game, buy at the outfitting screen and
// start the game; the direction pad walks the hero into a fight, taps win it, a tap on the status
// icon opens the status panel and one on the floor closes it; a long press shows what a hover
// shows. After every step each shown window lies wholly within the screen. Screenshots go to
// OUT_DIR.
// Usage: node phone_e2e.js SITE_DIR OUT_DIR
'use strict';

const {serve, launch} = require('./lib');
const {helpers, sleep} = require('./play');

// The game the test plays: the same dungeon each time.
const kSeed = 3;

async function main() {
  const [site, out] = process.argv.slice(2);
  const server = await serve(site);
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulate({
    viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    userAgent: (await browser.userAgent()).replace('HeadlessChrome', 'Chrome') + ' Mobile',
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const {win, ctl, shown, text, waitFor, middle, screenshot, withinScreen, crispLines,
         fightByAttack} = helpers(page, out);
  const tap = async (selector) => {
    const at = await middle(selector);
    await page.touchscreen.tap(at.x, at.y);
  };
  const longPress = async (selector) => {
    const at = await middle(selector);
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(800);
    await page.touchscreen.touchEnd();
  };
  const padShown = () => page.evaluate(() => {
    const pad = document.getElementById('pad');
    return !!pad && !pad.hidden && pad.getClientRects().length > 0;
  });

  try {
    await page.goto(server.url + '?seed=' + kSeed, {waitUntil: 'load'});
    await waitFor('the title screen', () => shown(win('Form5')));
    await page.evaluate(() => document.fonts.ready);
    if (await page.evaluate(() => matchMedia('(hover: hover)').matches))
      throw new Error('the phone has a hover');
    await withinScreen('the title screen');
    await screenshot('phone-title');

    // Dragged by its caption half off the screen, the title window comes back wholly into view.
    const bar = await middle(`${win('Form5')} .caption .title`);
    await page.touchscreen.touchStart(bar.x, bar.y);
    for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(bar.x + 30 * i, bar.y + 20 * i);
    // The finger stops before it lifts: a flick's end would make the browser take the next tap
    // for the one that stops a fling.
    await sleep(300);
    await page.touchscreen.touchMove(bar.x + 150, bar.y + 100);
    await sleep(300);
    await page.touchscreen.touchEnd();
    await sleep(100);
    await withinScreen('the title window dragged to the right');

    await tap(`${win('Form5')} .menutitle`);
    await waitFor('the File menu', () => shown(`${win('Form5')} .menutitle.open .menuitem`));
    await screenshot('phone-file-menu');
    await tap(`${win('Form5')} .menutitle.open .menuitem`);
    await waitFor('the outfitting screen', () => shown(win('Form6')));
    await withinScreen('the outfitting screen');
    console.log('lines of the outfitting screen, device pixels thick: ' +
                (await crispLines('Form6')).join(' '));

    // A long press on the herbs shows their description, as the pointer over them does.
    await longPress(ctl('Form6', 'Image3'));
    await waitFor('the herbs\' description',
                  async () => (await text(ctl('Form6', 'description'))).length > 0, 5000);
    console.log('long press: ' + (await text(ctl('Form6', 'description'))));
    // The weapons cut off before are reached by a tap: the Colossus Blade, and five hit points.
    await tap(ctl('Form6', 'Option1(3)'));
    for (let i = 0; i < 5; ++i) await tap(ctl('Form6', 'plushp'));
    await waitFor('the purchase', async () => (await text(ctl('Form6', 'cash'))) === '$0');
    await screenshot('phone-outfitting');
    await tap(ctl('Form6', 'sendinginfo'));
    await waitFor('the dungeon', () => shown(win('Form1')));
    await sleep(100);
    await withinScreen('the dungeon');
    if (!(await padShown())) throw new Error('no direction pad on the dungeon');
    await screenshot('phone-dungeon');

    // The pad walks as w and s do: the hero's place changes with a tap.
    // The hero's eight frames: where each is and whether it shows.
    const hero = () => page.evaluate((w) => [1, 2, 3, 4, 5, 6, 7, 8].map((n) => {
      const el = document.querySelector(`${w} [data-control="Image${n}"]`);
      return el ? `${el.style.left},${el.style.top},${el.style.display}` : '';
    }).join(' '), win('Form1'));
    let steps = 0;
    async function walkUntilFight() {
      for (let i = 0; i < 400; ++i) {
        if (await shown(win('Form3'))) return;
        if (await shown(win('Form2'))) {
          await withinScreen('a notice');
          await sleep(200);
          continue;
        }
        try {
          await tap(steps % 2 === 0 ? '#pad .pad-down' : '#pad .pad-up');
          ++steps;
        } catch (e) {
          // The last step's fight or notice came between the look above and this tap, and the
          // pad went with the dungeon: the loop looks again.
          if (!/^not shown/.test(e.message)) throw e;
        }
        await sleep(60);
      }
      throw new Error('no fight after 400 taps on the pad');
    }
    const before = await hero();
    await tap('#pad .pad-down');
    await waitFor('a step by the pad', async () => (await hero()) !== before ||
                  (await shown(win('Form2'))) || (await shown(win('Form3'))), 5000);

    let won = false;
    for (let fights = 0; fights < 30 && !won; ++fights) {
      await walkUntilFight();
      await sleep(200);
      await withinScreen('the fight');
      if (fights === 0) await screenshot('phone-fight');
      const outcome = await fightByAttack(tap, async () => {
        await withinScreen('the death box');
        await tap('dialog.box[open] button');
      });
      won = outcome === 'won';
      const died = outcome === 'died';
      if (won) {
        await screenshot('phone-fight-won');
        await tap(ctl('Form3', 'Command1'));
        await waitFor('the dungeon after the fight', () => shown(win('Form1')));
      } else if (died) {
        await waitFor('the game-over screen', () => shown(win('Form8')));
        await withinScreen('the game-over screen');
        await tap(ctl('Form8', 'Command1'));
        await waitFor('the dungeon after a continue', () => shown(win('Form1')));
      }
    }
    if (!won) throw new Error('no fight won in thirty');

    // A tap on the status icon opens the status panel, as the pointer over it does; a tap on the
    // floor closes it.
    await sleep(200);
    await tap(ctl('Form1', 'Image10'));
    await waitFor('the status panel', () => shown(win('Form4')));
    await sleep(100);
    await withinScreen('the status panel');
    await screenshot('phone-status-panel');
    const floor = await (await page.$(`${win('Form1')} .client`)).boundingBox();
    await page.touchscreen.tap(floor.x + floor.width * 0.5, floor.y + floor.height * 0.6);
    await waitFor('the status panel to go', async () => !(await shown(win('Form4'))));
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    console.log('1 passed, 0 failed');
  } catch (e) {
    await screenshot('phone-failure').catch(() => {});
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
