// The site's service worker: it keeps every file of one build in a cache
// named by that build, and answers from it, so that the lesson opens and
// runs with no network. A new build is a new worker with a new cache; it
// takes over as soon as it has every file, and the old cache goes.
const Cache = 'korvandel-/*BUILD*/';
const Files = /*FILES*/;

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so that a new build's files are fetched.
  event.waitUntil(caches.open(Cache)
    .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('korvandel-') && name !== Cache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // A lesson's link carries its choices in the query; the page is the same file.
  event.respondWith(caches.open(Cache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept ?? fetch(event.request)));
});
