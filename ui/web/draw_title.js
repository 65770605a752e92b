// The title screen as the page first shows it, drawn when the site is built: page.js itself draws
// the web host's first changes (vandrosk-title-page) in a DOM of its own here (jsdom, which has
// no layout), and what it draws goes into index.html as plain markup (make_site.py). The browser
// then shows the title with the page's first frame, before any script of the site has run.
//
// Usage: node draw_title.js PAGE_DIR TITLE_JSON OUT_HTML SVG...
//   PAGE_DIR    ui/web/page (index.html and page.js)
//   TITLE_JSON  the title's first changes, from vandrosk-title-page
//   OUT_HTML    the stage with the title's copy in it
//   SVG...      the game's pictures (the title's are taken from them)
'use strict';

const fs = require('fs');
const path = require('path');
let JSDOM;
try {
  ({JSDOM} = require('jsdom'));
} catch (e) {
  console.error('draw_title.js: jsdom is missing ' +
                '(Debian\'s node-jsdom: make deps-web installs it)');
  process.exit(1);
}

function fail(why) {
  console.error('draw_title.js: ' + why);
  process.exit(1);
}

function main() {
  const [pageDir, titleJson, outHtml, ...svgs] = process.argv.slice(2);
  if (!outHtml || !svgs.length)
    fail('usage: node draw_title.js PAGE_DIR TITLE_JSON OUT_HTML SVG...');
  const pictures = new Map(svgs.map((f) => [path.basename(f, '.svg'), f]));

  // The page as it is written, none of its own scripts run: page.js finds the elements it needs.
  const dom = new JSDOM(fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8'),
                        {url: 'http://localhost/', runScripts: 'outside-only'});
  const {window} = dom;
  const {document} = window;
  // The pictures at the very addresses the page gives them (loader.js), so that the game's own
  // title, when it replaces the copy, finds them drawn already.
  const missing = new Set();
  window.vandroskPicture = (name) => {
    if (!pictures.has(name)) {
      missing.add(name);
      return '';
    }
    return 'data:image/svg+xml;charset=utf-8,' +
      encodeURIComponent(fs.readFileSync(pictures.get(name), 'utf8'));
  };
  window.vandroskFetchGame = () => {};
  window.eval(fs.readFileSync(path.join(pageDir, 'page.js'), 'utf8'));
  if (typeof window.vandroskDrawTitleCopy !== 'function')
    fail('page.js has no vandroskDrawTitleCopy');
  const changes = JSON.parse(fs.readFileSync(titleJson, 'utf8'));
  window.vandroskDrawTitleCopy(changes);

  const stage = document.getElementById('stage');
  if (!stage || !stage.querySelector('.window.preview')) fail('page.js drew no title');
  // Each window's place and size on the screen as the game gives them (its frame and menu bar
  // included), for the loader to fit the copy to the screen at the start of the page's first
  // frame without measuring a window.
  for (const op of changes) {
    if (op.op !== 'create') continue;
    const el = stage.querySelector(`.window.preview[data-preview="${op.name}"]`);
    if (!el) fail(`page.js drew no window for ${op.name}`);
    el.dataset.box = [op.left, op.top, op.width + op.frameWidth,
                      op.height + op.frameHeight + op.menuHeight].join(',');
  }
  if (missing.size)
    fail('the title shows pictures the game does not have: ' + [...missing].join(', '));
  // Unseen until the loader has fitted it to the screen: the browser may show the page's first
  // frame while it is still reading the page, between the copy and the loader.
  stage.classList.add('unfitted');
  fs.writeFileSync(outHtml, stage.outerHTML + '\n');
  window.close();
}

main();
