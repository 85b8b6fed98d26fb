import { defaultRecord, saveKey } from './saveDefaults.js';
import { merge } from './merge.js';

export const saveDebounceMs = 200;
// After a write the launcher could not make, the newest record is sent again
// after a delay that doubles up to the cap.
export const retryFirstMs = 1000;
export const retryMaxMs = 30000;
// Set in local storage while the copy there is newer than the launcher's, so
// the next boot sends it instead of loading the launcher's older record.
export const unsentKey = `${saveKey}-unsent`;

function browserStorage() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    // Some file:// and sandboxed pages throw on the mere access.
    return null;
  }
}

// The player's one persistent record. It lives in `data`; every change is
// written, 200 ms after the last of a burst, to local storage and, when the
// launcher served the page, to the launcher's save file, which wins on load
// unless the local copy is marked as not yet written there. `onUnsaved` is
// called once, the first time the launcher could not write a record.
export class SaveStore {
  constructor({
    fetch = globalThis.fetch?.bind(globalThis),
    storage = browserStorage(),
    protocol = globalThis.location?.protocol ?? 'file:',
    // Wrapped: the browser's timer functions refuse to run with this store as `this`.
    setTimeout = (fn, ms) => globalThis.setTimeout(fn, ms),
    clearTimeout = (id) => globalThis.clearTimeout(id),
    onUnsaved = null,
  } = {}) {
    this.fetch = fetch;
    this.storage = storage;
    this.protocol = protocol;
    this.setTimeout = setTimeout;
    this.clearTimeout = clearTimeout;
    this.data = defaultRecord();
    this.native = false;
    this.timer = null;
    this.posting = false;
    this.queued = null;
    this.onUnsaved = onUnsaved;
    this.retryTimer = null;
    this.retryMs = retryFirstMs;
    this.warned = false;
    this.localKept = false;
  }

  async load() {
    let record = null;
    if (this.protocol.startsWith('http')) record = await this.fromLauncher();
    const local = this.fromStorage();
    if (this.native && local && this.unsent()) {
      // The launcher missed the last writes: its copy is older than ours.
      this.data = merge(defaultRecord(), local);
      this.localKept = true;
      this.post(JSON.stringify(this.data));
      return this.data;
    }
    this.data = merge(defaultRecord(), record ?? local);
    return this.data;
  }

  unsent() {
    try {
      return this.storage?.getItem(unsentKey) === '1';
    } catch {
      return false;
    }
  }

  markUnsent(on) {
    try {
      if (on) this.storage?.setItem(unsentKey, '1');
      else this.storage?.removeItem?.(unsentKey);
    } catch {
      // Without storage there is no local copy to protect.
    }
  }

  async fromLauncher() {
    try {
      const response = await this.fetch('/api/save', { cache: 'no-store' });
      if (!response.ok) return null;
      this.native = true;
      const text = await response.text();
      if (!text.trim().startsWith('{')) return null;
      return JSON.parse(text);
    } catch {
      return null;
    }
  }

  fromStorage() {
    try {
      const text = this.storage?.getItem(saveKey);
      return text ? JSON.parse(text) : null;
    } catch {
      return null;
    }
  }

  write() {
    if (this.timer !== null) this.clearTimeout(this.timer);
    this.timer = this.setTimeout(() => {
      this.timer = null;
      this.flush();
    }, saveDebounceMs);
  }

  flush() {
    const text = JSON.stringify(this.data);
    this.localKept = false;
    try {
      this.storage?.setItem(saveKey, text);
      this.localKept = Boolean(this.storage);
    } catch {
      // Full or disabled storage: the launcher's copy (if any) still lands.
    }
    if (!this.native) return;
    // Until the launcher answers, the local copy is the newer one (a page
    // closed mid-write must not lose it), if storage kept it at all.
    this.markUnsent(this.localKept);
    this.post(text);
  }

  // One POST at a time, the newest record after it: two in flight could
  // land out of order and an older record overwrite a newer one. While a
  // retry waits, new records only replace the one it will send.
  post(text) {
    if (this.posting || this.retryTimer !== null) {
      this.queued = text;
      return;
    }
    this.posting = true;
    const sent = (async () => {
      try {
        const response = await this.fetch('/api/save', {
          method: 'POST', body: text, headers: { 'Content-Type': 'application/json' },
        });
        return Boolean(response?.ok);
      } catch {
        return false;
      }
    })();
    sent.then((ok) => {
      this.posting = false;
      const next = this.queued ?? (ok ? null : text);
      this.queued = null;
      if (ok) {
        this.retryMs = retryFirstMs;
        if (next === null) this.markUnsent(false);
      } else {
        this.failed();
      }
      if (next === null) return;
      if (ok) this.post(next);
      else this.retryLater(next);
    });
  }

  failed() {
    if (this.localKept) this.markUnsent(true);
    if (this.warned) return;
    this.warned = true;
    try {
      this.onUnsaved?.();
    } catch {
      // A warning that fails must not stop the retries.
    }
  }

  retryLater(text) {
    const wait = this.retryMs;
    this.retryMs = Math.min(retryMaxMs, this.retryMs * 2);
    this.queued = text;
    this.retryTimer = this.setTimeout(() => {
      this.retryTimer = null;
      const next = this.queued;
      this.queued = null;
      if (next !== null) this.post(next);
    }, wait);
  }

  reset() {
    this.data = defaultRecord();
    this.write();
    return this.data;
  }
}
