// The pages' service worker: after one visit both pages and the solver work without the network.
// At its install it keeps a copy of every file of the folder, whose list and version
// scripts/web/service_worker.sh writes in below: a changed folder is a changed service worker,
// which the browser installs at the next visit in place of this one. Files come from the network
// first, so that a visit sees the folder as it is, and from the copy when the network fails.
'use strict';

const version = '@VERSION@';
const files = [/* @FILES@ */];
const cacheName = `yagoplan-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                      .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

// The copies of other versions go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('yagoplan-') && name !== cacheName)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// A page's address keeps its design in the query: the copy is the file's. The folder's own
// address is its index.html.
async function fromCopy(request) {
  const cache = await caches.open(cacheName);
  const url = new URL(request.url);
  const copy = await cache.match(url.pathname.endsWith('/') ? new URL('index.html', url).href : request, {ignoreSearch: true});
  return copy || Response.error();
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request).catch(() => fromCopy(request)));
});
