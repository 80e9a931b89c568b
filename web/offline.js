// Keeps the page working offline once it has been loaded: every file of the
// site is fetched from the network when it can be, and from the copy kept
// here when it cannot.
'use strict';

const cacheName = 'vellamor';
const siteFiles = [
  './', 'index.html', 'vellamor-page.js', 'vellamor.js', 'vellamor.wasm', 'offline.js', 'manifest.webmanifest',
  'favicon.ico', 'icons/vellamor-192.png', 'icons/vellamor-512.png', 'pdf-lib.min.js', 'sheet-pdf.js',
];

// The first visit keeps a copy of the whole site at once, before the page
// that registered this worker is reloaded.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(cacheName).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() =>
        caches.match(event.request, { ignoreSearch: true }).then((cached) => cached || Response.error())
      )
  );
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
