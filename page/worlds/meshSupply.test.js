import { afterEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { meshJob } from './meshJobs.js';
import { MeshSupply } from './meshSupply.js';

const realWorker = globalThis.Worker;
afterEach(() => {
  globalThis.Worker = realWorker;
});

test('without a worker jobs run on the page, one a pump, each callback once', () => {
  const s = new MeshSupply();
  assert.equal(s.threaded, false);
  const got = [];
  s.ask('p19', (p) => got.push(['a', p]));
  s.ask('p19', (p) => got.push(['b', p])); // the same job: one run
  s.ask('cyeti', (p) => got.push(['c', p]));
  assert.ok(s.busy());
  assert.equal(s.pump(), true);
  assert.deepEqual(got.map((g) => g[0]), ['a', 'b']);
  assert.equal(got[0][1], got[1][1]);
  assert.ok(got[0][1].geo.index.length > 0);
  assert.equal(s.pump(), true);
  assert.deepEqual(got[2], ['c', null]);
  assert.equal(s.pump(), false);
  assert.equal(s.busy(), false);
});

// A stand-in worker that runs jobs as the real one would, a turn later.
class EchoWorker {
  postMessage(msg) {
    setTimeout(() => this.onmessage?.({ data: { name: msg.name, parts: meshJob(msg.name, msg.course) } }), 0);
  }

  terminate() {
    this.dead = true;
  }
}

test('a worker\'s replies reach the callbacks, and a job is never run twice', async () => {
  globalThis.Worker = EchoWorker;
  const s = new MeshSupply('self.onmessage = () => {}');
  assert.equal(s.threaded, true);
  const got = [];
  s.ask('g2', (p) => got.push(p), { seed: 5, ph: [1, 2, 3, 4, 5, 6] });
  s.ask('g2', (p) => got.push(p));
  assert.equal(s.pump(), false, 'nothing runs on the page');
  await new Promise((r) => setTimeout(r, 20));
  assert.equal(got.length, 2);
  assert.ok(got[0].floor.position.length > 0);
  const w = s.worker;
  s.dispose();
  assert.ok(w.dead);
});

test('a worker that fails hands its jobs back to the page', async () => {
  globalThis.Worker = class {
    constructor() {
      setTimeout(() => this.onerror?.({ preventDefault() {} }), 0);
    }

    postMessage() {}

    terminate() {}
  };
  const s = new MeshSupply('broken');
  assert.equal(s.threaded, true);
  let got;
  s.ask('p17', (p) => {
    got = p;
  });
  await new Promise((r) => setTimeout(r, 10));
  assert.equal(s.threaded, false);
  assert.equal(s.pump(), true);
  assert.ok(got.geo.position.length > 0);
  // A page that refuses workers outright meshes on the page from the start.
  globalThis.Worker = class {
    constructor() {
      throw new Error('no workers here');
    }
  };
  assert.equal(new MeshSupply('code').threaded, false);
});
