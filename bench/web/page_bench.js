// The page in headless chromium: time from navigation to the title screen on the screen beside a
// page that shows one label (the same kind of server, same run, alternating), and to the title
// ready to play (the module's own, which replaces the copy the page comes with); and the timer
// callbacks per second the page runs while the game idles on the title, the outfitting screen and
// the dungeon.
//
// "On the screen" is the browser's own paint timing: the first largest-contentful-paint entry for
// the title's window (or the label), the time the frame that shows it was presented. Beside it, the
// start of that frame as each page marks it (an animation frame once the game's fonts are in),
// which leaves out the work between a frame's start and its showing.
// Usage: node page_bench.js SITE_DIR [RUNS]   (run from tests/web, where puppeteer-core is)
'use strict';

const path = require('path');
const {serve, launch} = require(path.resolve('lib.js'));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Counts every timeout, interval and animation-frame callback the page runs.
function countCallbacks() {
  window.vandroskCallbacks = 0;
  const count = (f) => function (...a) {
    ++window.vandroskCallbacks;
    return typeof f === 'function' ? f.apply(this, a) : undefined;
  };
  const st = window.setTimeout;
  window.setTimeout = (f, ...rest) => st(count(f), ...rest);
  const si = window.setInterval;
  window.setInterval = (f, ...rest) => si(count(f), ...rest);
  const raf = window.requestAnimationFrame;
  window.requestAnimationFrame = (f) => raf(count(f));
}

// Notes when the browser first presents a frame with the title's window or the label in it.
function watchPaints() {
  window.vandroskShown = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      const el = e.element;
      if (!window.vandroskShown && el && el.closest('#desktop .window, #label'))
        window.vandroskShown = e.renderTime || e.startTime;
    }
  }).observe({type: 'largest-contentful-paint', buffered: true});
}

async function main() {
  const site = process.argv[2];
  const runs = Number(process.argv[3] || 10);
  const extra = {'/label.html': path.resolve(__dirname, 'label.html')};
  const server = await serve(site, extra);
  const browser = await launch();
  try {
    // A first visit (nothing kept: each page in a browser context of its own, no cache and no
    // service worker), and a revisit (the browser keeps what it loaded, compiled WebAssembly
    // included, and the game's service worker answers from its cache); each page alternately
    // with the one label, medians. The label comes from a server (an origin) of its own, the same
    // kind of server, so that the game's service worker never stands in front of it.
    for (const [what, cache] of [['first visit', false], ['revisit', true]]) {
      const at = cache ? await serve(site, extra, true) : server;
      const labelAt = await serve(site, extra, cache);
      const kept = cache ? await browser.createBrowserContext() : null;
      const game = [];
      const label = [];
      const gameFrame = [];
      const labelFrame = [];
      const ready = [];
      for (let i = 0; i < runs + (cache ? 1 : 0); ++i) {
        for (const [url, into, frames] of [[labelAt.url + 'label.html', label, labelFrame],
                                           [at.url, game, gameFrame]]) {
          const context = kept || await browser.createBrowserContext();
          const page = await context.newPage();
          await page.evaluateOnNewDocument(watchPaints);
          await page.goto(url, {waitUntil: 'load'});
          await page.waitForFunction(() => window.vandroskFirstPaint && window.vandroskShown,
                                     {polling: 10});
          const [shown, frame] = await page.evaluate(() => [window.vandroskShown,
                                                            window.vandroskFirstPaint]);
          if (!cache || i > 0) { // a revisit's first load only fills the cache
            into.push(shown);
            frames.push(frame);
          }
          if (into === game) {
            // The title the player can use: the module's own, in place of the page's copy.
            await page.waitForFunction(() => window.vandroskTitleReady, {polling: 10});
            if (!cache || i > 0) ready.push(await page.evaluate(() => window.vandroskTitleReady));
          }
          if (cache && i === 0 && url === at.url) {
            // The worker in place before the revisits are timed.
            await page.evaluate(() => navigator.serviceWorker.ready);
          }
          await page.close();
          if (!kept) await context.close();
        }
      }
      if (kept) await kept.close();
      await labelAt.close();
      if (cache) await at.close();
      console.log(`first paint, ${what}: title screen ${median(game).toFixed(1)} ms, one label ${
        median(label).toFixed(1)} ms (medians of ${runs}), ratio ${
        (median(game) / median(label)).toFixed(2)}; their frames begun at ${
        median(gameFrame).toFixed(1)} and ${median(labelFrame).toFixed(1)} ms, ratio ${
        (median(gameFrame) / median(labelFrame)).toFixed(2)}; the title ready to play ${
        median(ready).toFixed(1)} ms`);
    }

    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 768});
    await page.evaluateOnNewDocument(countCallbacks);
    await page.goto(server.url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.vandroskFirstPaint, {polling: 50});
    const idle = async (where) => {
      await sleep(1000);
      const before = await page.evaluate(() => [window.vandroskCallbacks, window.vandroskPumps()]);
      await sleep(5000);
      const after = await page.evaluate(() => [window.vandroskCallbacks, window.vandroskPumps()]);
      console.log(`idle on ${where}: ${((after[0] - before[0]) / 5).toFixed(1)} timer callbacks/s, ${
        ((after[1] - before[1]) / 5).toFixed(1)} pumps/s`);
    };
    const clickAt = async (selector) => {
      const box = await (await page.$(selector)).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    };
    await idle('the title');
    await clickAt('.window[data-screen="Form5"] .menutitle');
    await clickAt('.window[data-screen="Form5"] .menutitle.open .menuitem');
    await page.waitForSelector('.window[data-screen="Form6"]', {visible: true});
    await page.mouse.move(1000, 700);
    await idle('the outfitting screen');
    await clickAt('.window[data-screen="Form6"] [data-control="Option1(1)"]');
    await clickAt('.window[data-screen="Form6"] [data-control="sendinginfo"]');
    await page.waitForSelector('.window[data-screen="Form1"]', {visible: true});
    await page.mouse.move(1000, 700);
    await idle('the dungeon');
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
