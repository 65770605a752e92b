// The page's start in headless chromium, as players on every kind of link meet it:
//   - a page that cannot start says why in the page (a file of the site missing or damaged, no
//     WebAssembly, opened from disk);
//   - on a throttled link (Fast 3G) a loading line counts up to the title, and no screen of a
//     game (title, outfitting, dungeon, notices, fights) ever shows a frame without its pictures;
//   - after one visit the game starts and plays with the server gone (the service worker's cache,
//     named by the game's version), and the browser can install it;
//   - once a run is under way a reload asks first; the title never asks.
// Screenshots of the loading line and of a failed start go to OUT_DIR.
// Usage: node load_e2e.js SITE_DIR OUT_DIR
'use strict';

const fs = require('fs');
const path = require('path');
const {PredefinedNetworkConditions} = require('puppeteer-core');
const {serve, launch} = require('./lib');
const play = require('./play');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const win = (screen) => `.window[data-screen="${screen}"]`;
const ctl = (screen, control) => `${win(screen)} [data-control="${control}"]`;

// The game's version, from its one source.
function gameVersion() {
  const cmake = fs.readFileSync(path.join(__dirname, '../../CMakeLists.txt'), 'utf8');
  const m = /project\(vandrosk\s+VERSION\s+([0-9.]+)/.exec(cmake);
  if (!m) throw new Error('no project(VERSION) in CMakeLists.txt');
  return m[1];
}

// The characters the site's fonts keep (ui/web/web.cmake), as [first, last] code points.
function fontRanges() {
  const cmake = fs.readFileSync(path.join(__dirname, '../../ui/web/web.cmake'), 'utf8');
  const m = /set\(VANDROSK_FONT_CHARACTERS "([^"]+)"\)/.exec(cmake);
  if (!m) throw new Error('no VANDROSK_FONT_CHARACTERS in ui/web/web.cmake');
  return m[1].split(',').map((r) => r.replace(/^U\+/, '').split('-').map((x) => parseInt(x, 16)))
    .map(([a, b]) => [a, b === undefined ? a : b]);
}

// The characters of `text` the fonts lack (line ends and tabs are no characters drawn).
function uncovered(text, ranges) {
  const out = new Set();
  for (const ch of text) {
    const c = ch.codePointAt(0);
    if (c === 10 || c === 13 || c === 9) continue;
    if (!ranges.some(([a, b]) => c >= a && c <= b)) out.add(ch);
  }
  return [...out];
}

// Every character in the game's sources (its texts are there, in the code), so that a text with
// a character the fonts lack fails here before a player meets it.
function sourceCharacters() {
  let all = '';
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, {withFileTypes: true})) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (/\.(cpp|h|js|html)$/.test(e.name)) all += fs.readFileSync(p, 'utf8');
    }
  };
  for (const d of ['app', 'combat', 'dungeon', 'outfit', 'shell', 'ui'])
    walk(path.join(__dirname, '../..', d));
  return all;
}

// Set up in the page before its own scripts: every animation frame, each picture the page shows
// must be loaded; any that is not is noted with its screen and control. The loading line's texts
// are noted as they change.
function watchPage() {
  window.vandroskMissing = [];
  window.vandroskLoadingLines = [];
  const check = () => {
    for (const img of document.querySelectorAll('#desktop .window img[src]')) {
      if (img.getClientRects().length === 0) continue; // not shown
      if (!img.complete || img.naturalWidth === 0) {
        const screen = img.closest('.window').dataset.screen;
        const control = img.closest('[data-control]').dataset.control;
        const note = screen + ' ' + control;
        if (!window.vandroskMissing.includes(note)) window.vandroskMissing.push(note);
      }
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.querySelector('#loading .line');
    const note = () => {
      const lines = window.vandroskLoadingLines;
      if (lines[lines.length - 1] !== line.textContent) lines.push(line.textContent);
    };
    note();
    new MutationObserver(note).observe(line, {childList: true, characterData: true,
                                              subtree: true});
  });
}

async function main() {
  const [site, out] = process.argv.slice(2);
  fs.mkdirSync(out, {recursive: true});
  const version = gameVersion();
  let passed = 0;
  let failed = 0;
  const check = (ok, what) => {
    if (ok) {
      ++passed;
      console.log('ok   ' + what);
    } else {
      ++failed;
      console.log('FAIL ' + what);
    }
  };

  const ranges = fontRanges();
  const lacking = uncovered(sourceCharacters(), ranges);
  check(lacking.length === 0, `fonts: every character of the game's sources is in the fonts${
    lacking.length ? '; lacking: ' + lacking.join(' ') : ''}`);
  const browser = await launch();
  let server = await serve(site);
  const helpers = (page) => {
    const shown = (selector) => page.evaluate((s) => {
      const el = document.querySelector(s);
      return !!el && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    }, selector);
    const waitFor = async (what, test, ms = 60000) => {
      const end = Date.now() + ms;
      while (Date.now() < end) {
        if (await test()) return;
        await sleep(25);
      }
      throw new Error('timed out waiting for ' + what);
    };
    const click = async (selector) => {
      const el = await page.$(selector);
      if (!el) throw new Error('no element ' + selector);
      const box = await el.boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    };
    // New Game from the title's File menu, by the mouse (the player's first gesture).
    const newGame = async () => {
      await waitFor('the title screen', () => shown(win('Form5')));
      await click(`${win('Form5')} .menutitle`);
      await waitFor('the File menu', () => shown(`${win('Form5')} .menutitle.open .menuitem`));
      await click(`${win('Form5')} .menutitle.open .menuitem`);
      await waitFor('the outfitting screen', () => shown(win('Form6')));
    };
    return {shown, waitFor, click, newGame};
  };

  try {
    // ---- A page that cannot start says why --------------------------------------------------
    const garbage = Buffer.from('this is not WebAssembly');
    const cases = [
      {what: 'the .wasm missing', status: {'/vandrosk-web.wasm': 404},
       want: /vandrosk-web\.wasm could not be loaded from the server \(404/},
      {what: 'the module\'s script missing', status: {'/vandrosk-web.js': 404},
       want: /vandrosk-web\.js could not be loaded/},
      {what: 'the page\'s script missing', status: {'/page.js': 404},
       want: /page\.js could not be loaded/},
      {what: 'the pictures missing', status: {'/art.json': 404},
       want: /art\.json could not be loaded from the server \(404/},
      {what: 'the .wasm damaged', body: {'/vandrosk-web.wasm': garbage},
       want: /vandrosk-web\.wasm\) is damaged/},
      {what: 'the server gone on a first visit', abort: /./,
       want: /could not be loaded.*the network is down/},
      {what: 'no WebAssembly in the browser', before: () => delete window.WebAssembly,
       want: /cannot run WebAssembly/},
      {what: 'opened from disk', url: 'file://' + path.resolve(site, 'index.html'),
       want: /opened from a file on this computer/},
    ];
    for (const c of cases) {
      const page = await browser.newPage();
      await page.setViewport({width: 1024, height: 768});
      if (c.before) await page.evaluateOnNewDocument(c.before);
      if (c.status || c.body || c.abort) {
        await page.setRequestInterception(true);
        page.on('request', (r) => {
          const at = new URL(r.url()).pathname;
          if (c.status && c.status[at]) r.respond({status: c.status[at], body: 'not here'});
          else if (c.body && c.body[at])
            r.respond({status: 200, contentType: 'application/wasm', body: c.body[at]});
          else if (c.abort && at !== '/') r.abort('internetdisconnected');
          else r.continue();
        });
      }
      await page.goto(c.url || server.url, {waitUntil: 'load'});
      const h = helpers(page);
      let why = '';
      try {
        await h.waitFor('the reason', () => h.shown('#failed'), 15000);
        why = await page.$eval('#failed .why', (el) => el.textContent);
      } catch (e) {
        why = '(no reason shown)';
      }
      const loadingGone = !(await h.shown('#loading'));
      const noGame = (await page.$$('#desktop .window')).length === 0;
      check(c.want.test(why) && loadingGone && noGame,
            `${c.what}: "${why}"${loadingGone ? '' : ', the loading line still shows'}${
              noGame ? '' : ', a window shows'}`);
      if (c.what === 'the .wasm missing') await page.screenshot({path: `${out}/cannot-start.png`});
      await page.close();
    }

    // ---- Fast 3G: a loading line, then never a screen without its pictures --------------------
    {
      const page = await browser.newPage();
      await page.setViewport({width: 1024, height: 768});
      await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 3G']);
      await page.evaluateOnNewDocument(watchPage);
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      const h = helpers(page);
      const started = Date.now();
      await page.goto(server.url, {waitUntil: 'domcontentloaded'});
      await h.waitFor('the loading line at some progress', () => page.evaluate(() =>
        /Loading Vandrosk\u2026 [1-9][0-9]?%/.test(
          document.querySelector('#loading .line').textContent)));
      await page.screenshot({path: `${out}/loading.png`});
      // The title drawn from the page's copy shows long before the program has come, the
      // loading line under it; it takes no input (a click on its File menu opens nothing).
      await h.waitFor('the title\'s copy', () => h.shown('#desktop .window.preview'));
      const copyAfter = Date.now() - started;
      const copy = await page.evaluate(() => {
        const w = document.querySelector('#desktop .window.preview');
        return {inert: w.inert, screen: w.dataset.screen || '', caption: w.getAttribute('aria-label'),
                pictures: w.querySelectorAll('img').length === 2 &&
                  [...w.querySelectorAll('img')].every((i) => i.complete && i.naturalWidth),
                line: document.querySelector('#loading .line').textContent};
      });
      await page.screenshot({path: `${out}/loading-title.png`});
      await h.click('#desktop .window.preview .menutitle').catch(() => {});
      const opened = await h.shown('#desktop .menutitle.open');
      const copyStill = await h.shown('#desktop .window.preview');
      check(copy.inert && !copy.screen && copy.caption === 'Vandrosk ' + version && copy.pictures &&
            /Loading Vandrosk\u2026 \d+%/.test(copy.line) && !opened && copyStill,
            `Fast 3G: the title's copy showed after ${copyAfter} ms with its pictures, at "${
              copy.line}", and took no input${opened ? ' (its menu opened)' : ''}`);
      await h.waitFor('the title screen', () => h.shown(win('Form5')));
      const titleAfter = Date.now() - started;
      const windowsNow = await page.evaluate(() => document.querySelectorAll('#desktop .window').length);
      check(windowsNow === 1 && !(await h.shown('#desktop .window.preview')),
            `Fast 3G: the game's own title took the copy's place (${windowsNow} window on the page)`);
      const lines = await page.evaluate(() => window.vandroskLoadingLines);
      const percents = lines.map((l) => /(\d+)%/.exec(l)).filter((m) => m).map((m) => Number(m[1]));
      const rising = percents.every((p, i) => i === 0 || p >= percents[i - 1]);
      check(percents.length >= 5 && rising && percents[percents.length - 1] >= 90 &&
            !(await h.shown('#loading')),
            `Fast 3G: the loading line counted ${percents.length} steps up to ${
              percents[percents.length - 1]}% and went with the title (after ${titleAfter} ms)`);

      // A game as far as a fight: title, outfitting, dungeon, the notices met, the fight.
      await h.newGame();
      await h.click(ctl('Form6', 'Option1(1)'));
      await h.click(ctl('Form6', 'sendinginfo'));
      await h.waitFor('the dungeon', () => h.shown(win('Form1')));
      let notices = 0;
      let shownText = '';
      const noteText = async () => {
        shownText += await page.evaluate(() => document.body.innerText);
      };
      await noteText();
      for (let i = 0, steps = 0; i < 600; ++i) {
        if (i % 20 === 0) await noteText();
        if (await h.shown(win('Form3'))) break;
        if (await h.shown(win('Form2'))) {
          ++notices;
          await noteText();
          await h.waitFor('the notice to go', async () => !(await h.shown(win('Form2'))));
          continue;
        }
        await page.keyboard.press(steps++ % 2 === 0 ? 's' : 'w');
        await sleep(60);
      }
      await h.waitFor('a fight', () => h.shown(win('Form3')));
      await sleep(1500); // the fight's opening animations
      await noteText();
      const notInFonts = uncovered(shownText, ranges);
      check(notInFonts.length === 0, `fonts: every character the screens showed is in the fonts${
        notInFonts.length ? '; lacking: ' + notInFonts.join(' ') : ''}`);
      const missing = await page.evaluate(() => window.vandroskMissing);
      check(missing.length === 0 && errors.length === 0,
            `Fast 3G: title, outfitting, dungeon, ${notices} notices and a fight, every frame ` +
            `with its pictures${missing.length ? '; shown without: ' + missing.join(', ') : ''}${
              errors.length ? '; page errors: ' + errors.join('; ') : ''}`);
      await page.close();
    }

    // ---- A phone on Fast 3G: the title's copy never shows cut off ------------------------------
    // The copy in the page is drawn where the game puts the title, which a phone's screen does
    // not hold: the loader fits it to the screen before the first frame, as page.js fits every
    // window, so it shows whole from the start, before page.js has come.
    {
      const page = await browser.newPage();
      await page.setViewport({width: 390, height: 844, isMobile: true, hasTouch: true,
                              deviceScaleFactor: 3});
      await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 3G']);
      // The copy looked at every 10 ms (a headless page draws frames only as it changes).
      await page.evaluateOnNewDocument(() => {
        window.vandroskCopyLooks = {beforePage: 0, shown: 0, outside: 0};
        const look = () => {
          const looks = window.vandroskCopyLooks;
          for (const w of document.querySelectorAll('#desktop .window.preview')) {
            if (w.getClientRects().length === 0 || getComputedStyle(w).visibility !== 'visible')
              continue;
            ++looks.shown;
            if (!window.vandroskPage) ++looks.beforePage;
            const r = w.getBoundingClientRect();
            const e = document.documentElement;
            if (r.left < -0.5 || r.top < -0.5 || r.right > e.clientWidth + 0.5 ||
                r.bottom > e.clientHeight + 0.5)
              ++looks.outside;
          }
        };
        setInterval(look, 10);
      });
      const h = helpers(page);
      await page.goto(server.url, {waitUntil: 'domcontentloaded'});
      await h.waitFor('the title screen', () => h.shown(win('Form5')), 30000);
      await play.helpers(page, out).withinScreen('the title on a phone');
      const looks = await page.evaluate(() => window.vandroskCopyLooks);
      check(looks.beforePage > 0 && looks.outside === 0,
            `phone, Fast 3G: the title's copy showed whole (${looks.shown} looks, ${
              looks.beforePage} of them before page.js had come, ${looks.outside} outside the screen)`);
      await page.close();
    }

    // ---- Leaving: the title goes without a question, a run asks ------------------------------
    {
      const page = await browser.newPage();
      await page.setViewport({width: 1024, height: 768});
      const h = helpers(page);
      const dialogs = [];
      page.on('dialog', (d) => {
        dialogs.push(d.type());
        // The first question is answered "stay", the next "leave".
        (dialogs.length === 1 ? d.dismiss() : d.accept()).catch(() => {});
      });
      await page.goto(server.url, {waitUntil: 'load'});
      await h.waitFor('the title screen', () => h.shown(win('Form5')));
      // A click on the title (a gesture: browsers ask only on pages the player has touched).
      await h.click(`${win('Form5')} .client`);
      await page.reload({waitUntil: 'load'});
      await h.waitFor('the title screen again', () => h.shown(win('Form5')));
      check(dialogs.length === 0, 'leaving: a reload on the title asks nothing');
      await h.newGame();
      const reload = page.reload({waitUntil: 'load'}).catch(() => {});
      await h.waitFor('the question', async () => dialogs.length > 0, 10000).catch(() => {});
      await sleep(300);
      const stayed = await h.shown(win('Form6'));
      check(dialogs[0] === 'beforeunload' && stayed,
            `leaving: a reload during a run asks first (${dialogs[0] || 'no question'}), and ` +
            `"stay" keeps the run (${stayed ? 'the outfitting screen still shows' : 'gone'})`);
      const again = page.reload({waitUntil: 'load'});
      await again;
      await reload;
      await h.waitFor('the title after leaving', () => h.shown(win('Form5')));
      check(dialogs.length === 2 && dialogs[1] === 'beforeunload',
            'leaving: answered "leave", the page goes to a new title');
      await page.close();
    }

    // ---- After one visit, offline -------------------------------------------------------------
    {
      const page = await browser.newPage();
      await page.setViewport({width: 1024, height: 768});
      const h = helpers(page);
      await page.goto(server.url, {waitUntil: 'load'});
      await h.waitFor('the title screen', () => h.shown(win('Form5')));
      // The worker installed, holding every file of the site.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await h.waitFor('the worker to take the page',
                      () => page.evaluate(() => !!navigator.serviceWorker.controller), 15000);
      const caches = await page.evaluate(() => caches.keys());
      check(caches.length === 1 && caches[0].startsWith('vandrosk-' + version + '-'),
            `offline: the site kept in the cache ${caches.join(', ')} (the game's version ${
              version})`);
      const client = await page.createCDPSession();
      const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
      const manifest = await client.send('Page.getAppManifest');
      const app = JSON.parse(manifest.data || '{}');
      check(installabilityErrors.length === 0 && app.display === 'standalone' &&
            app.name === 'Vandrosk' && app.icons.some((i) => i.sizes === '512x512'),
            `installable: ${installabilityErrors.length ? JSON.stringify(installabilityErrors)
                                                        : 'no installability errors'}, ${
              app.display} app "${app.name}" with ${app.icons.length} icons`);
      await page.close();

      // The server gone and the browser offline: a new visit starts from the cache alone.
      const at = server.url;
      await server.close();
      server = null;
      const off = await browser.newPage();
      await off.setViewport({width: 1024, height: 768});
      await off.setOfflineMode(true);
      const errors = [];
      off.on('pageerror', (e) => errors.push(e.message));
      const o = helpers(off);
      await off.goto(at, {waitUntil: 'load'});
      await o.waitFor('the title screen offline', () => o.shown(win('Form5')), 20000);
      await off.screenshot({path: `${out}/offline-title.png`});
      await o.newGame();
      await o.click(ctl('Form6', 'Option1(1)'));
      await o.click(ctl('Form6', 'sendinginfo'));
      await o.waitFor('the dungeon offline', () => o.shown(win('Form1')));
      const failedShown = await o.shown('#failed');
      check(!failedShown && errors.length === 0,
            'offline: with the server gone the game starts from the cache and plays into the ' +
            'dungeon' + (errors.length ? '; page errors: ' + errors.join('; ') : ''));
      await off.close();
    }
  } catch (e) {
    console.error(e);
    ++failed;
  } finally {
    await browser.close();
    if (server) await server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
