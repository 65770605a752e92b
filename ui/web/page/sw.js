// Vandrosk's service worker: keeps the whole site in a cache named by the game's version, so that
// after one visit the game starts, and installs, with no network. Filled in when the site is
// built (ui/web/make_site.py): the version, the site's files and a digest of them, which makes a
// new build a new worker that replaces the old cache on the next visit.
'use strict';

const version = '@VANDROSK_VERSION@';
const digest = '@VANDROSK_SITE_DIGEST@';
const files = @VANDROSK_SITE_FILES@;
// The version names the cache; the digest tells two builds of one version apart, so that a page
// never mixes the files of two builds.
const cacheName = 'vandrosk-' + version + '-' + digest;

self.addEventListener('install', (event) => {
  // Each file asked of the server again ('no-cache': a 304 when the browser has it already), so
  // that the cache never keeps a file of an older build.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((n) => n.startsWith('vandrosk-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache, anything else (and anything missing from the cache) from
// the network. The page itself, under any query, is the cached start page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) => {
    const kept = request.mode === 'navigate'
      ? cache.match(request, {ignoreSearch: true}).then((r) => r || cache.match('./'))
      : cache.match(request);
    return kept.then((r) => r || fetch(request));
  }));
});
