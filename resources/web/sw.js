// Keeps the card's own files so that the installed card plays offline, and lets a new release
// reach a returning player whatever cache headers the server sends.
// - A new release comes with a new cache name (a digest of its files). Its cache is filled from
//   the network past the browser's HTTP cache, which may hold the old files as fresh for a day
//   behind a server that sends no Cache-Control; it is taken into use only once it holds every
//   file, and the old cache is then dropped: no cache ever holds files of two releases.
// - Online, each file is asked of the network first (revalidated past the HTTP cache), so the
//   page and its files are of one release, the newest; the cache answers only when the network
//   does not.
var CACHE = 'quorvel-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var fresh = request.mode === 'navigate' ? request.url : request;
  event.respondWith(fetch(fresh, { cache: 'no-cache' }).then(function (response) {
    // A server's error (a 404 mid-release, a 503) is no reason to leave the cached release.
    if (response.ok) return response;
    return fromCache(request).then(function (hit) { return hit || response; });
  }, function (error) {
    return fromCache(request).then(function (hit) {
      if (hit) return hit;
      throw error;
    });
  }));
});

function fromCache(request) {
  return caches.open(CACHE).then(function (cache) { return cache.match(request, { ignoreSearch: true }); });
}
