import { defaultRecord, saveKey } from './saveDefaults.js';
import { merge } from './merge.js';

export const saveDebounceMs = 200;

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
// launcher served the page, to the launcher's save file, which wins on load.
export class SaveStore {
  constructor({
    fetch = globalThis.fetch?.bind(globalThis),
    storage = browserStorage(),
    protocol = globalThis.location?.protocol ?? 'file:',
    // Wrapped: the browser's timer functions refuse to run with this store as `this`.
    setTimeout = (fn, ms) => globalThis.setTimeout(fn, ms),
    clearTimeout = (id) => globalThis.clearTimeout(id),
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
  }

  async load() {
    let record = null;
    if (this.protocol.startsWith('http')) record = await this.fromLauncher();
    if (!record) record = this.fromStorage();
    this.data = merge(defaultRecord(), record);
    return this.data;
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
    try {
      this.storage?.setItem(saveKey, text);
    } catch {
      // Full or disabled storage: the launcher's copy (if any) still lands.
    }
    if (this.native) this.post(text);
  }

  // One POST at a time, the newest record after it: two in flight could
  // land out of order and an older record overwrite a newer one.
  post(text) {
    if (this.posting) {
      this.queued = text;
      return;
    }
    this.posting = true;
    const sent = (async () => {
      try {
        await this.fetch('/api/save', { method: 'POST', body: text, headers: { 'Content-Type': 'application/json' } });
      } catch {
        // The next change writes again.
      }
    })();
    sent.finally(() => {
      this.posting = false;
      const next = this.queued;
      this.queued = null;
      if (next !== null) this.post(next);
    });
  }

  reset() {
    this.data = defaultRecord();
    this.write();
    return this.data;
  }
}
