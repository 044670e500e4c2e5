// The pages' service worker: after one visit both pages and the solver work without the network.
// At its install it keeps a copy of every file of the folder, whose list and version
// scripts/web/service_worker.sh writes in below: a changed folder is a changed service worker,
// which the browser installs at the next visit in place of this one, its copy complete before
// it serves. Files come from the network first, so that a visit sees the folder as it is, and
// from the copy when the network fails or sends no answer within a few seconds (a weak signal).
// A page served from a copy takes all its files from that copy, the copy kept while the page
// lives, so that no page mixes the files of two versions; the newer version meanwhile comes in
// the background.
'use strict';

const version = '@VERSION@';
const files = [/* @FILES@ */];
const cacheName = `yagoplan-${version}`;
// The pages served from a copy: the client's id under this prefix, the copy's name as its body.
const pagesCache = 'yagoplan-pages';
const pageKey = (clientId) => new URL(`pages/${encodeURIComponent(clientId)}`, location.href).href;
const answerWaitMilliseconds = 3500;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                      .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

// The copies of other versions go, but those of pages still open.
async function dropUnusedCopies() {
  const kept = new Set([cacheName]);
  if (await caches.has(pagesCache)) {
    const open = new Set((await self.clients.matchAll({includeUncontrolled: true, type: 'all'})).map((c) => c.id));
    const pages = await caches.open(pagesCache);
    for (const key of await pages.keys()) {
      const id = decodeURIComponent(new URL(key.url).pathname.split('/').pop());
      if (open.has(id)) kept.add(await (await pages.match(key)).text());
      else await pages.delete(key);
    }
    if ((await pages.keys()).length > 0) kept.add(pagesCache);
  }
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith('yagoplan-') && !kept.has(name)).map((name) => caches.delete(name)));
}

self.addEventListener('activate', (event) => {
  event.waitUntil(dropUnusedCopies().then(() => self.clients.claim()));
});

// A page's address keeps its design in the query: the copy is the file's. The folder's own
// address is its index.html.
async function fromCopy(request, name) {
  const cache = await caches.open(name);
  const url = new URL(request.url);
  const copy = await cache.match(url.pathname.endsWith('/') ? new URL('index.html', url).href : request, {ignoreSearch: true});
  return copy || Response.error();
}

// The copy a page was served from, if it was.
async function copyOfPage(clientId) {
  const found = clientId ? await caches.match(pageKey(clientId), {cacheName: pagesCache}) : undefined;
  return found ? found.text() : null;
}

async function servePageFromCopy(clientId, name) {
  if (clientId) await (await caches.open(pagesCache)).put(pageKey(clientId), new Response(name));
}

// The network's answer if its headers come in time, else null.
function inTime(network) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), answerWaitMilliseconds);
    network.then(resolve, () => resolve(null)).finally(() => clearTimeout(timer));
  });
}

async function answer(event) {
  const request = event.request;
  // A page on a copy, and what it starts (its workers), stay on that copy; each visit asks anew.
  const pageCopy = request.mode === 'navigate' ? null : await copyOfPage(event.clientId);
  if (pageCopy) {
    await servePageFromCopy(event.resultingClientId, pageCopy);
    return fromCopy(request, pageCopy);
  }
  const network = fetch(request);
  const fresh = await inTime(network);
  if (fresh) return fresh;
  // A page starting takes every file from the copy; one already on the network's files waits
  // for the network, whose version the copy may not be.
  if (request.mode !== 'navigate') return network;
  await servePageFromCopy(event.resultingClientId, cacheName);
  event.waitUntil(self.registration.update().catch(() => {}));
  return fromCopy(request, cacheName);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(answer(event));
});
