// The installable site: a page with a manifest registers the site's service
// worker, which keeps every file so the lesson opens with no network. The
// single file has none and needs none.
export function keepOffline(): void {
  if (!document.querySelector('link[rel="manifest"]')) return;
  try {
    // A sandboxed frame, a private window or plain http refuse workers; the
    // page then runs as ever, from the network.
    navigator.serviceWorker?.register('sw.js').catch(() => {});
  } catch {
    // Reading navigator.serviceWorker itself throws in an opaque origin.
  }
}
