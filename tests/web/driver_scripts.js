// Every script of tests/scripts run by the page's driver in headless chromium: its standard output,
// standard error and exit status must be byte for byte those of the native `vandrosk-sim script`.
// Usage: node driver_scripts.js SITE_DIR NATIVE_VANDROSK_SIM SCRIPTS_DIR
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {serve, launch} = require('./lib');

async function main() {
  const [site, sim, scripts] = process.argv.slice(2);
  const files = fs.readdirSync(scripts).filter((f) => f.endsWith('.vds')).sort();
  if (files.length === 0) throw new Error('no scripts in ' + scripts);
  const server = await serve(site);
  const browser = await launch();
  let passed = 0;
  let failed = 0;
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', e.message));
    await page.goto(server.url + '#driver', {waitUntil: 'load'});
    await page.waitForFunction(() => window.vandroskReady === true, {timeout: 30000, polling: 50});
    for (const f of files) {
      const file = path.join(scripts, f);
      const text = fs.readFileSync(file, 'utf8');
      let want;
      try {
        want = {out: execFileSync(sim, ['script', file], {stdio: ['ignore', 'pipe', 'pipe']}),
                err: Buffer.alloc(0), status: 0};
      } catch (e) {
        want = {out: e.stdout, err: e.stderr, status: e.status};
      }
      const got = await page.evaluate((t) => window.vandroskRunScript(t), text);
      const same = got.status === want.status && got.out === want.out.toString('utf8') &&
                   got.err === want.err.toString('utf8');
      if (same) {
        ++passed;
        console.log('ok      ' + f);
      } else {
        ++failed;
        console.log('DIFFERS ' + f + ' (status ' + got.status + ', native ' + want.status + ')');
        const a = want.out.toString('utf8').split('\n');
        const b = got.out.split('\n');
        for (let i = 0; i < Math.max(a.length, b.length); ++i) {
          if (a[i] !== b[i]) {
            console.log('  line ' + (i + 1) + ': native ' + JSON.stringify(a[i]) + ', page ' +
                        JSON.stringify(b[i]));
            break;
          }
        }
        if (got.err !== want.err.toString('utf8'))
          console.log('  stderr: native ' + JSON.stringify(want.err.toString('utf8')) +
                      ', page ' + JSON.stringify(got.err));
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
