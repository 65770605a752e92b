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
  fs.mkdirSync(out, {recursive: true});
  return {win, ctl, shown, text, enabled, boxOpen, waitFor, middle, screenshot, withinScreen};
}

module.exports = {helpers, sleep};
