// Vandrosk's loader, put inline into index.html when the site is built (ui/web/make_site.py), so
// that it runs even when a file of the site is missing. It shows a loading line with the share of
// the game's program and pictures downloaded, says in the page why the game cannot start when it
// cannot, brings every picture in before the title shows, keeps the site for offline play (the
// service worker, sw.js) and, once a run is under way, has the browser ask before the page goes.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('progress');
  const line = loading.querySelector('.line');
  let failed = false;
  let started = false;

  // ---- Why the game cannot start ---------------------------------------------------------------

  function fail(why) {
    if (failed || started) return;
    failed = true;
    // The title's copy in the page goes too: it would never answer.
    window.vandroskCannotStart = true;
    if (window.vandroskDropPreview) window.vandroskDropPreview();
    for (const el of document.querySelectorAll('#desktop .window.preview')) el.remove();
    loading.hidden = true;
    const box = document.getElementById('failed');
    box.querySelector('.why').textContent = why;
    box.hidden = false;
  }

  function missing(name, status) {
    return new Error('The file ' + name + ' could not be loaded from the server (' + status +
                     '). The site is incomplete: build it again (make web) or copy every file ' +
                     'of the site.');
  }

  function unreachable(name) {
    return new Error('The file ' + name + ' could not be loaded: the network is down or the ' +
                     'server does not answer. Reload the page once you are online.');
  }

  // A script of the site that did not come (index.html names this on each script's onerror).
  window.vandroskFileFailed = (name) => fail('The file ' + name + ' could not be loaded: it is ' +
                                             'missing from the server, or the network is down.');
  // The module's own failure to start (page.js calls this).
  window.vandroskFail = (e) => fail(e && e.message ? e.message : String(e));
  window.addEventListener('error', (e) => {
    if (e.error || e.message) fail('The game stopped with an error while starting: ' + e.message);
  });
  window.addEventListener('unhandledrejection', (e) => {
    const r = e.reason;
    fail(r && r.message ? r.message : 'The game stopped with an error while starting: ' + r);
  });

  // ---- Downloads, counted ----------------------------------------------------------------------

  // The bytes to come, as make_site.py measured them (uncompressed: the browser counts what it
  // has unpacked).
  const sizes = {'vandrosk-web.wasm': @VANDROSK_WASM_BYTES@, 'art.json': @VANDROSK_ART_BYTES@};
  const got = {};

  function showProgress() {
    let have = 0;
    let all = 0;
    for (const name in sizes) {
      all += sizes[name];
      have += Math.min(got[name] || 0, sizes[name]);
    }
    const percent = Math.floor((100 * have) / all);
    bar.value = percent;
    line.textContent = percent < 100 ? 'Loading Vandrosk\u2026 ' + percent + '%'
                                     : 'Starting Vandrosk\u2026';
  }

  // The file's response, its body counted into the loading line as it arrives.
  function fetchCounted(name) {
    return fetch(name, {credentials: 'same-origin'}).then((r) => {
      if (!r.ok) throw missing(name, r.status + ' ' + r.statusText);
      if (!r.body || typeof TransformStream !== 'function') return r;
      const counted = r.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          got[name] = (got[name] || 0) + chunk.byteLength;
          showProgress();
          out.enqueue(chunk);
        },
      }));
      return new Response(counted, {headers: {'Content-Type': r.headers.get('Content-Type') || ''}});
    }, () => {
      throw unreachable(name);
    });
  }

  // ---- The checks before anything is fetched ---------------------------------------------------

  if (location.protocol === 'file:') {
    fail('Vandrosk was opened from a file on this computer (' + location.href + '). A browser ' +
         'does not run the game from a file: serve its folder with a web server (for example ' +
         '"python3 -m http.server" in that folder, or "make serve-web") and open the http:// ' +
         'address it gives.');
  } else if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
    fail('This browser cannot run WebAssembly, which the game is made of. Open the game in a ' +
         'recent Chromium, Firefox or Safari, or turn WebAssembly back on if it was turned off.');
  }

  // ---- The game's program and pictures ---------------------------------------------------------

  // The program and the pictures are fetched once the title's first frame, drawn from the copy
  // the page carries, is on the screen (page.js calls vandroskFetchGame when there is no copy).
  // Fetched from the page's first moment, they would share the link and the processor with the
  // few files that frame needs (the fonts) and hold it back: by a third on a fast link, by
  // seconds on a slow one, where the title is the player's sign that the game is coming.
  // Fetched once that frame has begun, the program's compiling, on a processor of two, still
  // took the one the frame was drawn on: the title showed some 16 ms later (of 110), and was
  // ready no sooner for it.
  let beginFetching;
  const fetching = new Promise((resolve) => {
    beginFetching = resolve;
  });
  window.vandroskFetchGame = () => beginFetching();

  // The WebAssembly compiles while it downloads, not once the module's script has come and run;
  // page.js hands the compiled module to it. A server that sends .wasm as anything but
  // application/wasm gets the slower compilation from its bytes.
  window.vandroskWasm = failed ? new Promise(() => {}) : fetching
    .then(() => fetchCounted('vandrosk-web.wasm'))
    .then((r) => (typeof WebAssembly.compileStreaming === 'function' &&
                  r.headers.get('Content-Type') === 'application/wasm'
      ? WebAssembly.compileStreaming(r)
      : r.arrayBuffer().then((b) => WebAssembly.compile(b))))
    .catch((e) => {
      if (e instanceof WebAssembly.CompileError)
        throw new Error('The game\'s program (vandrosk-web.wasm) is damaged and cannot run: ' +
                        e.message);
      throw e;
    });

  // Every picture of the game, from one file: an address of its own in the page for each
  // (window.vandroskPicture), all of them in before the title shows, so that no screen ever
  // shows before its pictures. The addresses are data: URLs, which a browser reads at once and
  // draws in the very frame the picture is first put on the page (a blob: URL waits for a load
  // of its own). Each is read when its screen first shows it, not all at the start: reading the
  // eighty pictures at once holds the page up for a quarter of a second.
  let art = {};
  const pictures = new Map();
  window.vandroskPicture = (name) => {
    let url = pictures.get(name);
    if (url === undefined && art[name] !== undefined) {
      url = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(art[name]);
      pictures.set(name, url);
    }
    return url || '';
  };
  window.vandroskArt = failed ? new Promise(() => {}) : fetching
    .then(() => fetchCounted('art.json'))
    .then((r) => r.json())
    .then((pack) => {
      art = pack;
    });

  // ---- Started ---------------------------------------------------------------------------------

  // page.js calls this when the title (or the script driver) is on the page.
  window.vandroskStarted = function () {
    if (started) return;
    started = true;
    loading.hidden = true;
    keepOffline();
  };

  // The service worker keeps the whole site, so the next start needs no network. It is
  // registered once the title shows and the page has a moment: its downloads (the whole site
  // again, or a quick "not modified" for each file the browser has) come after the game's own and
  // never hold up the title's first frame.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    const register = () => navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn('Vandrosk will need the network next time: ' + e.message);
    });
    if (typeof requestIdleCallback === 'function') requestIdleCallback(register, {timeout: 5000});
    else setTimeout(register, 1000);
  }

  // ---- Leaving ---------------------------------------------------------------------------------

  // A run is under way while the outfitting screen, the dungeon, a notice, a fight or the status
  // panel shows; on the title, the news and the game-over screen (or once the game has ended)
  // there is nothing to lose, and the page goes without a question.
  const runScreens = new Set(['Form1', 'Form2', 'Form3', 'Form4', 'Form6']);
  function inRun() {
    if (!started || !document.getElementById('ended').hidden) return false;
    for (const w of document.querySelectorAll('#desktop .window[data-screen]'))
      if (runScreens.has(w.dataset.screen) && w.style.display !== 'none') return true;
    return false;
  }
  window.vandroskInRun = inRun;
  window.addEventListener('beforeunload', (e) => {
    if (!inRun()) return;
    e.preventDefault();
    e.returnValue = ''; // older browsers ask only when this is set
  });

  if (!failed) showProgress();

  // ---- Fitting the screen ----------------------------------------------------------------------

  // The windows keep their layout in the game's pixels, drawn at the scale that lets the largest
  // window fit the screen (never above 1: a desktop player sees them as the desktop does). The
  // scale is a transform of the stage that holds them, so texts, pictures and frames are drawn
  // afresh at every scale and device pixel ratio, never blown up. page.js fits every window with
  // these; the loader fits the title's copy with them at the start of the page's first frame.
  window.vandroskFitting = {
    // The scale for a largest window of width x height on a screen of screenWidth x screenHeight.
    scale: (screenWidth, screenHeight, width, height) =>
      Math.min(1, screenWidth / (width || 1), screenHeight / (height || 1)),
    // The stage at that scale: as large as the screen, in the windows' pixels.
    setScale(stage, scale, screenWidth, screenHeight) {
      stage.style.transform = scale < 1 ? `scale(${scale})` : '';
      stage.style.width = scale < 1 ? screenWidth / scale + 'px' : '';
      stage.style.height = scale < 1 ? screenHeight / scale + 'px' : '';
    },
    // Where a window of width x height that the game puts at left, top goes on a stage of
    // stageWidth x stageHeight, as the desktop keeps a window on the screen: right and bottom
    // edges first, so that a window larger than the stage shows its top left.
    place: (left, top, width, height, stageWidth, stageHeight) => [
      Math.max(0, Math.min(left, stageWidth - width)),
      Math.max(0, Math.min(top, stageHeight - height)),
    ],
  };

  // ---- The title's copy, then the page's script ------------------------------------------------

  // The page comes with the title drawn in it (page.js says how), at the place the game gives
  // it, unseen until it is fitted here to the screen (on a phone, scaled down), from each
  // window's place and size as the game gives them (data-box). It is fitted at the start of the
  // page's first frame: the screen's size read while the page is still being read costs a layout
  // of its own, some 8 ms before the frame's, which held the title back by as much. In a tab
  // no one looks at there is no frame; page.js fits the copy when it comes.
  //
  // page.js is fetched and run once the copy is on the screen: run at once, as the page's own
  // script would, its work came straight after the copy's first frame and held that frame back
  // from the screen by a quarter (the browser reports the first paint once it is shown); fetched
  // ahead of time (a preload), it held the frame back by some 20 ms of 160 on a fast link and
  // brought the title ready no sooner, nor on a slow link, where the game's program is the
  // longer wait. A page no one looks at paints nothing: page.js comes after a second all the
  // same.
  let pageStarted = false;
  function startPage() {
    if (pageStarted) return;
    pageStarted = true;
    const script = document.createElement('script');
    script.src = 'page.js';
    script.onerror = () => window.vandroskFileFailed('page.js');
    document.body.append(script);
  }
  function whenRead(then) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', then);
    else then();
  }
  const stage = document.getElementById('stage');
  const copy = failed || !stage ? [] : [...stage.querySelectorAll('.window.preview')];
  if (copy.length) {
    requestAnimationFrame(() => {
      if (!stage.classList.contains('unfitted')) return; // page.js has fitted it already
      const fitting = window.vandroskFitting;
      const boxes = copy.map((w) => (w.dataset.box || '').split(',').map(Number));
      const scale = fitting.scale(innerWidth, innerHeight, Math.max(...boxes.map((b) => b[2])),
                                  Math.max(...boxes.map((b) => b[3])));
      fitting.setScale(stage, scale, innerWidth, innerHeight);
      copy.forEach((w, i) => {
        const [left, top, width, height] = boxes[i];
        const [x, y] = fitting.place(left, top, width, height, innerWidth / scale,
                                     innerHeight / scale);
        w.style.left = x + 'px';
        w.style.top = y + 'px';
      });
      stage.classList.remove('unfitted');
    });
  }
  // The copy on the screen: the game's program and pictures start on their way, and page.js.
  const copyShown = () => {
    beginFetching();
    whenRead(startPage);
  };
  if (copy.length && typeof PerformanceObserver === 'function' &&
      (PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      copyShown();
    }).observe({type: 'paint', buffered: true});
    setTimeout(copyShown, 1000);
  } else if (copy.length) {
    requestAnimationFrame(() => setTimeout(copyShown, 0));
  } else {
    whenRead(startPage);
  }

  // The start-up benchmark reads the first frame that shows the copy in the game's two fonts.
  if (copy.length && document.fonts) {
    const font = '"Liberation Sans"';
    Promise.all([document.fonts.load('11px ' + font), document.fonts.load('bold 11px ' + font)])
      .then(() => requestAnimationFrame(() => {
        if (!window.vandroskFirstPaint) window.vandroskFirstPaint = performance.now();
      }), () => {}); // fonts that did not come: the page says so when its files do not come
  }
})();
