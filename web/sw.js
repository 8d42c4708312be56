// Keeps every file of the page so that it opens without a network after the
// first visit. The build writes the list of the files and the version, a
// digest of them, so that a new build replaces the kept files as a whole.
"use strict";

const VERSION = "@VERSION@";
const CACHE = "zirkota-" + VERSION;
const FILES = ["./", /* @FILES@ */];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("zirkota-") && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The kept copy first; the network only for what was never kept.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request)));
});
