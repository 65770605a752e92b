// The title screen as the page first shows it, drawn when the site is built: page.js itself draws
// the web host's first changes (vandrosk-title-page) in a DOM of its own here (jsdom, which has
// no layout), and what it draws goes into index.html as plain markup (make_site.py). The browser
// then shows the title with the page's first frame, before any script of the site has run.
//
// The title's pictures go into the markup as the pictures' own SVG, not as images with an
// address: a browser reads an SVG image into a document of its own, which costs it more than the
// rest of the title together; inline, the picture is part of the page and drawn with it.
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
  console.error('draw_title.js: jsdom is missing (Debian\'s node-jsdom: make deps-web installs it)');
  process.exit(1);
}

function fail(why) {
  console.error('draw_title.js: ' + why);
  process.exit(1);
}

function main() {
  const [pageDir, titleJson, outHtml, ...svgs] = process.argv.slice(2);
  if (!outHtml || !svgs.length) fail('usage: node draw_title.js PAGE_DIR TITLE_JSON OUT_HTML SVG...');
  const pictures = new Map(svgs.map((f) => [path.basename(f, '.svg'), f]));

  // The page as it is written, none of its own scripts run: page.js finds the elements it needs.
  const dom = new JSDOM(fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8'),
                        {url: 'http://localhost/', runScripts: 'outside-only'});
  const {window} = dom;
  const {document} = window;
  window.vandroskPicture = (name) => 'vandrosk-picture:' + name;
  window.vandroskFetchGame = () => {};
  window.eval(fs.readFileSync(path.join(pageDir, 'page.js'), 'utf8'));
  if (typeof window.vandroskDrawTitleCopy !== 'function') fail('page.js has no vandroskDrawTitleCopy');
  window.vandroskDrawTitleCopy(JSON.parse(fs.readFileSync(titleJson, 'utf8')));

  const stage = document.getElementById('stage');
  if (!stage || !stage.querySelector('.window.preview')) fail('page.js drew no title');
  for (const img of [...stage.querySelectorAll('img')]) {
    const src = img.getAttribute('src') || '';
    const name = src.startsWith('vandrosk-picture:') ? src.slice('vandrosk-picture:'.length) : '';
    if (!pictures.has(name)) fail(`the title shows a picture the game does not have: "${src}"`);
    const parsed = new window.DOMParser().parseFromString(fs.readFileSync(pictures.get(name), 'utf8'),
                                                          'image/svg+xml');
    const svg = parsed.documentElement;
    if (svg.localName !== 'svg' || parsed.querySelector('parsererror'))
      fail(`the picture ${name} is not an SVG the page can read`);
    // Identifiers would be shared with the rest of the page once inline.
    if (parsed.querySelector('[id]')) fail(`the picture ${name} names parts by id: it cannot go inline`);
    const inline = document.importNode(svg, true);
    const strip = (node) => {
      for (const child of [...node.childNodes]) {
        if (child.nodeType === child.COMMENT_NODE) child.remove();
        else strip(child);
      }
    };
    strip(inline);
    // The size the image had; the picture keeps its own way of filling it, as an image does.
    inline.setAttribute('width', img.getAttribute('width'));
    inline.setAttribute('height', img.getAttribute('height'));
    inline.setAttribute('aria-hidden', 'true'); // its control is the picture for a reader
    inline.removeAttribute('version');
    inline.removeAttribute('baseProfile');
    img.replaceWith(inline);
  }
  fs.writeFileSync(outHtml, stage.outerHTML + '\n');
  window.close();
}

main();
