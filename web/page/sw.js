// Serves the page from its cache, so that it works with the network off once loaded. The
// cache's name carries a hash of the build: a new build fills a new cache and drops the old
// ones, and never serves a stale file.
'use strict';

const cacheName = 'platewise-@BUILD_HASH@';
const files = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
    self.skipWaiting();
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                             .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(event.request)));
});
