// Every file of the page is cached on install and served from the cache
// first, so the calculator opens and works with no network. The build fills
// in the list and a version taken from the files' contents.
const CACHE = 'sorbalem-@VERSION@';
const FILES = [
  './',
  '@FILES@',
];

self.addEventListener('install', (event) => {
  event.waitUntil(Promise.all([
    caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()),
    // Where the browser can, it serves the files straight from the cache,
    // without waiting for this worker to start. A query ("?lang=en") is no
    // file's name: such a request still comes to the handler below.
    event.addRoutes && self.URLPattern
      ? event.addRoutes({ condition: { urlPattern: new URLPattern({ search: '' }) }, source: { cacheName: CACHE } })
      : null,
  ]));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
  );
});
