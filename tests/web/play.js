// What the page tests ask of the page: its windows and controls by the game's names, what they
// show, waiting for a change, screenshots, and whether every window lies within the screen.
'use strict';

const fs = require('fs');
const path = require('path');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function helpers(page, out) {
  const win = (screen) => `.window[data-screen="${screen}"]`;
  const ctl = (screen, control) => `${win(screen)} [data-control="${control}"]`;
  const shown = (selector) =>
    page.evaluate((s) => {
      const el = document.querySelector(s);
      return !!el && el.offsetParent !== null && el.getClientRects().length > 0;
    }, selector);
  // The text a label shows (without the name it gives a screen reader only).
  const text = (selector) =>
    page.evaluate((s) => {
      const el = document.querySelector(s);
      if (!el) return '';
      return [...el.childNodes].filter((n) => !(n.classList && n.classList.contains('said')))
          .map((n) => n.textContent).join('');
    }, selector);
  const enabled = (selector) =>
    page.evaluate((s) => {
      const el = document.querySelector(s);
      return !!el && !el.disabled && el.offsetParent !== null;
    }, selector);
  const boxOpen = () => page.evaluate(() => !!document.querySelector('dialog.box[open]'));
  async function waitFor(what, test, ms = 15000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await test()) return;
      await sleep(25);
    }
    throw new Error('timed out waiting for ' + what);
  }
  // The middle of an element on the screen.
  async function middle(selector) {
    const el = await page.$(selector);
    if (!el) throw new Error('no element ' + selector);
    const box = await el.boundingBox();
    if (!box) throw new Error('not shown: ' + selector);
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  }
  let shot = 0;
  async function screenshot(name) {
    await page.evaluate(() => Promise.all(
      [...document.querySelectorAll('.window img[src]')].map((i) => i.decode().catch(() => {}))));
    const file = path.join(out, String(++shot).padStart(2, '0') + '-' + name + '.png');
    await page.screenshot({path: file});
    console.log('screenshot ' + file);
    return file;
  }
  // Every shown window and message box lies wholly within the screen.
  async function withinScreen(what) {
    const outside = await page.evaluate(() => {
      const width = document.documentElement.clientWidth;
      const height = document.documentElement.clientHeight;
      const found = [];
      for (const el of document.querySelectorAll('.window, dialog.box[open]')) {
        if (getComputedStyle(el).display === 'none') continue;
        const r = el.getBoundingClientRect();
        if (r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5)
          found.push(`${el.dataset.screen || 'box'} at ${Math.round(r.left)},${
            Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)} on ${width}x${
            height}`);
      }
      return found;
    });
    if (outside.length) throw new Error(`${what}: outside the screen: ${outside.join('; ')}`);
  }
  // The game's straight lines on a window as the screen shows them: across the middle of each,
  // a run of device pixels of the line's own colour, no blend of it with the colour beside it at
  // its edges (a line drawn across two half-covered pixels shows as a grey smear
  // with no pixel of its colour). Returns how many device pixels thick each line is.
  async function crispLines(screen) {
    const lines = await page.evaluate((w) => [...document.querySelectorAll(`${w} .lines line`)]
        .filter((l) => {
          // Shown, and not covered at its middle by a control or cut off by the window's edge.
          if (getComputedStyle(l).display === 'none') return false;
          const r = l.getBoundingClientRect();
          const client = l.closest('.client');
          return document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2) === client;
        })
        .map((l) => {
          const r = l.getBoundingClientRect();
          const [x1, y1, x2, y2] = ['x1', 'y1', 'x2', 'y2'].map((a) => l.getAttribute(a));
          return {x: r.x, y: r.y, width: r.width, height: r.height, stroke: l.getAttribute('stroke'),
                  across: x1 === x2 ? 'x' : y1 === y2 ? 'y' : ''};
        }).filter((l) => l.across), win(screen));
    if (!lines.length) throw new Error(screen + ' shows no straight line');
    const thickness = [];
    for (const l of lines) {
      // A strip across the middle of the line, 4 pixels either side.
      const clip = l.across === 'y' ?
        {x: l.x + l.width / 2, y: l.y - 4, width: 1, height: l.height + 8} :
        {x: l.x - 4, y: l.y + l.height / 2, width: l.width + 8, height: 1};
      const png = await page.screenshot({clip, encoding: 'base64'});
      // Decoded by the browser, beside the game's elements and touching none of them.
      const pixels = await page.evaluate(async (data) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + data;
        await img.decode();
        const c = new OffscreenCanvas(img.width, img.height);
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const d = g.getImageData(0, 0, img.width, img.height).data;
        const out = [];
        const along = img.width > img.height;
        const n = along ? img.width : img.height;
        for (let i = 0; i < n; ++i) {
          const at = along ? (Math.floor(img.height / 2) * img.width + i) * 4 :
                             (i * img.width + Math.floor(img.width / 2)) * 4;
          out.push([d[at], d[at + 1], d[at + 2]]);
        }
        return out;
      }, png);
      const ink = [1, 3, 5].map((i) => parseInt(l.stroke.slice(i, i + 2), 16));
      const near = (a, b) => !!a && !!b && a.every((v, i) => Math.abs(v - b[i]) <= 12);
      const inked = pixels.map((p, i) => (near(p, ink) ? i : -1)).filter((i) => i >= 0);
      const from = inked[0];
      const to = inked[inked.length - 1];
      // A pixel that mixes the line's colour with the one beyond it, in one proportion on
      // every channel (a colour that merely differs, as the next control's edge, is none).
      const blend = (p, beyond) => {
        if (!p || !beyond) return false;
        const shares = [];
        for (let c = 0; c < 3; ++c) {
          const span = beyond[c] - ink[c];
          if (Math.abs(span) < 24) {
            if (Math.abs(p[c] - ink[c]) > 12) return false;
            continue;
          }
          shares.push((p[c] - ink[c]) / span);
        }
        return shares.length > 0 && shares.every((t) => t > 0.08 && t < 0.92) &&
          Math.max(...shares) - Math.min(...shares) < 0.12;
      };
      const fault = !inked.length ? 'no pixel of its colour' :
        to - from + 1 !== inked.length ? 'a broken run' :
        blend(pixels[from - 1], pixels[from - 2]) || blend(pixels[to + 1], pixels[to + 2]) ?
          'a blended edge' : '';
      if (fault)
        throw new Error(`${screen}: a line of ${l.stroke} across ${l.across} shows ${fault}: ` +
                        JSON.stringify(pixels));
      thickness.push(inked.length);
    }
    return thickness;
  }

  // A fight by Attack alone, by time and not by turns (on a loaded machine a turn's animations
  // can take seconds): `press` presses Attack whenever it is enabled; `onBox` answers the death
  // box. Says how it ended: 'won' (Close Window shows), 'died' or 'undecided'.
  async function fightByAttack(press, onBox, ms = 120000) {
    let outcome = 'undecided';
    for (const end = Date.now() + ms; Date.now() < end;) {
      if (await boxOpen()) {
        await onBox();
        outcome = 'died';
        break;
      }
      if (await shown(ctl('Form3', 'Command1'))) {
        outcome = 'won';
        break;
      }
      if (await enabled(ctl('Form3', 'attack'))) await press(ctl('Form3', 'attack'));
      await sleep(100);
    }
    console.log(`fight: hero ${await text(ctl('Form3', 'Label3'))}, monster ${
      await text(ctl('Form3', 'Label2'))}, ${outcome}`);
    return outcome;
  }

  fs.mkdirSync(out, {recursive: true});
  return {win, ctl, shown, text, enabled, boxOpen, waitFor, middle, screenshot, withinScreen,
          crispLines, fightByAttack};
}

module.exports = {helpers, sleep};
