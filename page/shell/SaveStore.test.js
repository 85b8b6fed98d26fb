import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SaveStore, unsentKey } from './SaveStore.js';
import { defaultRecord, saveKey } from './saveDefaults.js';
import { merge } from './merge.js';

const mergeCases = [
  ['one stored field, the rest default', { notes: 500 }, (r) => {
    assert.equal(r.notes, 500);
    assert.deepEqual({ ...r, notes: 0 }, defaultRecord());
  }],
  ['a partial settings object keeps the other settings', { settings: { fov: 90 } }, (r) => {
    assert.equal(r.settings.fov, 90);
    assert.equal(r.settings.quality, 'high');
    assert.equal(r.settings.sens, 1);
  }],
  ['a stored array replaces the default whole', { duelWeapons: ['rope'], owned: ['a_red', 'x_cape'] }, (r) => {
    assert.deepEqual(r.duelWeapons, ['rope']);
    assert.deepEqual(r.owned, ['a_red', 'x_cape']);
  }],
  ['a weapon skin merges into the empty map', { equip: { wskin: { gun: 'w_gun' } } }, (r) => {
    assert.deepEqual(r.equip.wskin, { gun: 'w_gun' });
    assert.equal(r.equip.armor, null);
  }],
  ['empty slots take stored ids, and stored nulls stay', { equip: { armor: 'a_red', victory: null } }, (r) => {
    assert.equal(r.equip.armor, 'a_red');
    assert.equal(r.equip.victory, null);
  }],
  ['settings stored as null leave the default object', { settings: null }, (r) => {
    assert.deepEqual(r.settings, defaultRecord().settings);
  }],
  ['keys the defaults lack are kept', { extra: { deep: [1] }, settings: { future: 'x' } }, (r) => {
    assert.deepEqual(r.extra, { deep: [1] });
    assert.equal(r.settings.future, 'x');
  }],
  ['a value of another kind than the default is dropped',
    { notes: '500', owned: 'a_red', tutorial: 1, name: 7, settings: { sens: null, fov: '90' }, avatar: [] }, (r) => {
      assert.equal(r.notes, 0);
      assert.deepEqual(r.owned, []);
      assert.equal(r.tutorial, false);
      assert.equal(r.name, 'Player');
      assert.equal(r.settings.sens, 1);
      assert.equal(r.settings.fov, 70);
      assert.deepEqual(r.avatar, defaultRecord().avatar);
    }],
  ['prototype keys never reach the prototype',
    JSON.parse('{"__proto__":{"polluted":1},"constructor":{"prototype":{"polluted":2}},"settings":{"__proto__":{"polluted":3}}}'),
    (r) => {
      assert.equal(Object.getPrototypeOf(r), Object.prototype);
      assert.equal(r.polluted, undefined);
      assert.equal(r.settings.polluted, undefined);
      assert.equal({}.polluted, undefined);
      assert.equal(Object.hasOwn(r, 'constructor'), false);
    }],
  ['keys keep the defaults\' order, extras after', { zzz: 1, tutorial: true, v: 9 }, (r) => {
    assert.deepEqual(Object.keys(r), [...Object.keys(defaultRecord()), 'zzz']);
  }],
];

test('merge lays a stored record over the defaults', async (t) => {
  for (const [name, stored, check] of mergeCases) {
    await t.test(name, () => check(merge(defaultRecord(), stored)));
  }
});

test('merge never shares state with the defaults or the stored record', () => {
  const defaults = defaultRecord();
  const stored = { owned: ['a_red'] };
  const r = merge(defaults, stored);
  r.owned.push('x');
  r.settings.fov = 1;
  assert.deepEqual(stored.owned, ['a_red']);
  assert.equal(defaults.settings.fov, 70);
});

function fakeWorld({ save = '', status = 200, local = null } = {}) {
  const timers = new Map();
  let nextId = 1;
  const requests = [];
  const storage = new Map(local ? [[saveKey, local]] : []);
  const pending = [];
  return {
    requests,
    storage,
    pending,
    timers,
    options: {
      protocol: 'http:',
      fetch: (url, init = {}) => {
        requests.push({ url, method: init.method ?? 'GET', body: init.body, cache: init.cache });
        if ((init.method ?? 'GET') === 'GET') {
          return Promise.resolve({ ok: status < 300, text: () => Promise.resolve(save) });
        }
        // POSTs finish when the test says so, with the answer it gives.
        return new Promise((resolve) => pending.push((answer = { ok: true }) => resolve(answer)));
      },
      storage: { getItem: (k) => storage.get(k) ?? null, setItem: (k, v) => storage.set(k, v), removeItem: (k) => storage.delete(k) },
      setTimeout: (fn, ms) => (timers.set(nextId, { fn, ms }), nextId++),
      clearTimeout: (id) => timers.delete(id),
    },
    // Every waiting timer, the shortest first, as they would fall due.
    fire() {
      const due = [...timers.entries()].sort((a, b) => a[1].ms - b[1].ms);
      timers.clear();
      for (const [, t] of due) t.fn();
    },
  };
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

test('load prefers the launcher, then local storage, then the defaults', async (t) => {
  const cases = [
    ['launcher record wins', { save: '{"notes":7}', local: '{"notes":3}' }, 7, true],
    ['empty launcher file falls back to storage', { save: '', local: '{"notes":3}' }, 3, true],
    ['launcher text that is not an object counts as absent', { save: '[1]', local: '{"notes":3}' }, 3, true],
    ['broken launcher JSON falls back too', { save: '{"notes":', local: '{"notes":3}' }, 3, true],
    ['a launcher error status is not the launcher', { status: 404, local: '{"notes":3}' }, 3, false],
    ['nothing anywhere gives the defaults', {}, 0, true],
    ['broken storage gives the defaults', { save: '', local: '{oops' }, 0, true],
  ];
  for (const [name, setup, notes, native] of cases) {
    await t.test(name, async () => {
      const world = fakeWorld(setup);
      const store = new SaveStore(world.options);
      await store.load();
      assert.equal(store.data.notes, notes);
      assert.equal(store.native, native);
      assert.equal(world.requests[0].cache, 'no-store');
    });
  }
});

test('opened from a file: no launcher request, storage only, native stays false', async () => {
  const world = fakeWorld({ local: '{"notes":3}' });
  const store = new SaveStore({ ...world.options, protocol: 'file:' });
  await store.load();
  assert.equal(store.data.notes, 3);
  assert.equal(store.native, false);
  store.data.notes = 4;
  store.write();
  world.fire();
  assert.equal(world.requests.length, 0);
  assert.equal(JSON.parse(world.storage.get(saveKey)).notes, 4);
});

test('a burst of changes is one stored copy and one POST, 200 ms after the last', async () => {
  const world = fakeWorld();
  const store = new SaveStore(world.options);
  await store.load();
  let stores = 0;
  const setItem = world.options.storage.setItem;
  store.storage = { ...world.options.storage, setItem: (k, v) => (k === saveKey && stores++, setItem(k, v)) };
  for (const fov of [80, 85, 90]) {
    store.data.settings.fov = fov;
    store.write();
  }
  assert.equal(world.timers.size, 1);
  assert.equal([...world.timers.values()][0].ms, 200);
  world.fire();
  const posts = world.requests.filter((r) => r.method === 'POST');
  assert.equal(stores, 1);
  assert.equal(posts.length, 1);
  assert.equal(JSON.parse(posts[0].body).settings.fov, 90);
  assert.equal(posts[0].body, JSON.stringify(store.data));
});

test('a record from storage is also written to the launcher on the next write', async () => {
  const world = fakeWorld({ save: '', local: '{"notes":42}' });
  const store = new SaveStore(world.options);
  await store.load();
  store.write();
  world.fire();
  const post = world.requests.find((r) => r.method === 'POST');
  assert.equal(JSON.parse(post.body).notes, 42);
});

test('at most one POST in flight, and the newest record follows it', async () => {
  const world = fakeWorld();
  const store = new SaveStore(world.options);
  await store.load();
  for (const notes of [1, 2, 3]) {
    store.data.notes = notes;
    store.write();
    world.fire();
  }
  let posts = world.requests.filter((r) => r.method === 'POST');
  assert.deepEqual(posts.map((p) => JSON.parse(p.body).notes), [1], 'the others wait');
  world.pending.shift()();
  await settle();
  posts = world.requests.filter((r) => r.method === 'POST');
  assert.deepEqual(posts.map((p) => JSON.parse(p.body).notes), [1, 3], 'the stale record 2 is never sent');
  world.pending.shift()();
  await settle();
  assert.equal(world.requests.filter((r) => r.method === 'POST').length, 2);
});

test('a failing launcher or storage loses nothing else', async () => {
  const world = fakeWorld();
  const store = new SaveStore({
    ...world.options,
    fetch: (url, init = {}) => (init.method === 'POST' ? Promise.reject(new Error('down'))
      : Promise.resolve({ ok: true, text: () => Promise.resolve('') })),
    storage: { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('full'); } },
  });
  await store.load();
  store.write();
  assert.doesNotThrow(() => world.fire());
  await settle();
  store.write();
  world.fire();
  await settle();
  assert.equal(store.posting, false);
});

test('reset restores every field and writes', async () => {
  const world = fakeWorld({ save: JSON.stringify({ notes: 900, owned: ['a_red'], equip: { armor: 'a_red' },
    stats: { wins: 5 }, settings: { quality: 'low' }, tutorial: true }) });
  const store = new SaveStore(world.options);
  await store.load();
  assert.equal(store.data.stats.wins, 5);
  store.reset();
  assert.deepEqual(store.data, defaultRecord());
  world.fire();
  assert.deepEqual(JSON.parse(world.storage.get(saveKey)), defaultRecord());
});

test('a write the launcher refuses is kept, marked unsent, told once and sent again with a growing delay', async () => {
  const world = fakeWorld();
  let told = 0;
  const store = new SaveStore({ ...world.options, onUnsaved: () => told++ });
  await store.load();
  const posted = () => world.requests.filter((r) => r.method === 'POST').map((p) => JSON.parse(p.body).notes);
  store.data.notes = 1;
  store.write();
  world.fire();
  assert.equal(world.storage.get(unsentKey), '1', 'unsent until the launcher answers');
  world.pending.shift()({ ok: false, status: 500 });
  await settle();
  assert.equal(world.storage.get(unsentKey), '1');
  assert.equal(told, 1);
  assert.deepEqual([...world.timers.values()].map((t) => t.ms), [1000]);
  // A change while the retry waits replaces what it will send; no POST yet.
  store.data.notes = 2;
  store.write();
  world.fire(); // the debounce and the retry both fall due
  assert.deepEqual(posted(), [1, 2]);
  world.pending.shift()(Promise.reject(new Error('gone')));
  await settle();
  await settle();
  assert.equal(told, 1, 'told once a page');
  assert.deepEqual([...world.timers.values()].map((t) => t.ms), [2000]);
  world.fire();
  assert.deepEqual(posted(), [1, 2, 2]);
  world.pending.shift()();
  await settle();
  assert.equal(world.storage.has(unsentKey), false, 'a confirmed write clears the mark');
  assert.equal(world.timers.size, 0);
  // The next failure starts from the first delay again.
  store.write();
  world.fire();
  world.pending.shift()({ ok: false, status: 500 });
  await settle();
  assert.deepEqual([...world.timers.values()].map((t) => t.ms), [1000]);
});

test('at boot a local record marked unsent wins over the launcher\'s older copy and is sent to it', async (t) => {
  const cases = [
    // name, unsent mark, notes loaded, POSTs at boot
    ['marked: the local record wins and is sent', '1', 9, 1],
    ['not marked: the launcher\'s record wins', null, 4, 0],
  ];
  for (const [name, mark, notes, posts] of cases) {
    await t.test(name, async () => {
      const world = fakeWorld({ save: '{"notes":4}', local: '{"notes":9}' });
      if (mark) world.storage.set(unsentKey, mark);
      const store = new SaveStore(world.options);
      await store.load();
      assert.equal(store.data.notes, notes);
      const sent = world.requests.filter((r) => r.method === 'POST');
      assert.equal(sent.length, posts);
      if (posts) {
        assert.equal(JSON.parse(sent[0].body).notes, 9);
        world.pending.shift()();
        await settle();
        assert.equal(world.storage.has(unsentKey), false);
      }
    });
  }
});

test('a local copy that storage refused is never marked as the newer one', async () => {
  const world = fakeWorld({ save: '{"notes":4}' });
  const setItem = world.options.storage.setItem;
  const store = new SaveStore({
    ...world.options,
    storage: { ...world.options.storage, setItem: (k, v) => { if (k !== unsentKey) throw new Error('full'); setItem(k, v); } },
  });
  await store.load();
  store.data.notes = 5;
  store.write();
  world.fire();
  world.pending.shift()({ ok: false, status: 500 });
  await settle();
  assert.equal(world.storage.has(unsentKey), false);
});
