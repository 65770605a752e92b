// Shared by the browser tests and the benchmark: the static site served on 127.0.0.1 by a small
// server of our own, and Debian's chromium started headless with a fresh profile and nothing that
// reaches the network.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves `root` as a static host does, gzip-compressed when the browser asks for it (compressed
// once per file and kept, as a host with precompressed files or a compressing cache sends it). Each response
// is counted in `sent` (bytes on the wire, by path). `extra` maps more paths to files; `cache`
// lets the browser keep what it loaded for an hour (a revisit), else nothing is kept.
function serve(root, extra = {}, cache = false) {
  root = path.resolve(root);
  const sent = new Map();
  const gzipped = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = extra[url.pathname] || path.join(root, decodeURIComponent(url.pathname));
    if (!extra[url.pathname] && !file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                       'Cache-Control': cache ? 'max-age=3600' : 'no-store'};
      // Fonts and PNGs are compressed already: a static host sends them as they are.
      const packed = ['.woff2', '.png'].includes(path.extname(file));
      if (!packed && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, {level: 6}));
        body = gzipped.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      sent.set(url.pathname, body.length);
      res.writeHead(200, headers).end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`, sent,
               // Closed at once, the browser's kept-alive connections too: the site is gone.
               close: () => new Promise((r) => {
                 server.close(r);
                 server.closeAllConnections();
               })});
    });
  });
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vandrosk-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-dev-shm-usage', '--window-size=1024,768',
           // Headless chromium loads its address bar's drop-down (a page of its own, in a
           // renderer of its own) for every new tab: some 300 ms of a core while the game's page
           // starts beside it, on a 2-core machine. No test looks at the address bar.
           '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

module.exports = {serve, launch};
