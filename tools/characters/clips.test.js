// The clips' motion, checked on the skeleton alone (no mesh): planted feet
// in the gaits, a run whose arms swing and whip through, a crawl whose
// elbow leads the recovery, and the jump's key poses in order.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { characterBody } from './characterBody.js';
import { makeRig, forwardKinematics } from './rig.js';
import { clipTable, JUMP_NAME } from './clipTable.js';

const DEG = Math.PI / 180;
const setups = Object.fromEntries(['man', 'woman'].map((kind) => {
  const rig = makeRig(characterBody(kind).skeleton);
  return [kind, { rig, clips: Object.fromEntries(clipTable(rig, kind).map((c) => [c.name, c])) }];
}));
const sample = (clip, n) => Array.from({ length: n }, (_, i) => (i * clip.duration) / n);
const angle = (a, b) => Math.acos(Math.max(-1, Math.min(1, (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (Math.hypot(...a) * Math.hypot(...b)))));
const minus = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];

for (const kind of ['man', 'woman']) {
  const { rig, clips } = setups[kind];
  const at = (name, t) => forwardKinematics(rig, clips[name].fn(t)).pos;

  describe(`${kind} clips`, () => {
    test('walk and run: a foot on the ground slides back at the clip speed, so it stays planted in play', () => {
      for (const name of ['Walk', 'Run']) {
        const clip = clips[name], dt = 1 / 240;
        let planted = 0;
        for (const t of sample(clip, 120)) {
          const a = at(name, t).LeftToeBase, b = at(name, t + dt).LeftToeBase;
          // the ball of the foot on the ground at both instants: in stance
          if (a[1] > rig.head.LeftToeBase[1] + 0.002 || b[1] > rig.head.LeftToeBase[1] + 0.002) continue;
          planted++;
          const v = (a[2] - b[2]) / dt;
          assert.ok(Math.abs(v - clip.speed) < 0.08 * clip.speed, `${name} t=${t.toFixed(3)}: foot slides at ${v.toFixed(2)} m/s, body ${clip.speed}`);
        }
        assert.ok(planted > 10, `${name}: the foot is flat on the ground for part of the cycle`);
      }
    });

    test('run: the arms swing well fore and aft with bent elbows, the forearm lagging the upper arm', () => {
      const clip = clips.Run, ts = sample(clip, 84);
      const swing = [], flex = [];
      for (const t of ts) {
        const p = at('Run', t);
        swing.push(p.LeftHand[2] - p.LeftArm[2]);
        flex.push(Math.PI - angle(minus(p.LeftArm, p.LeftForeArm), minus(p.LeftHand, p.LeftForeArm)));
      }
      assert.ok(Math.max(...swing) - Math.min(...swing) > 0.35, `hand travels ${(Math.max(...swing) - Math.min(...swing)).toFixed(2)} m`);
      assert.ok(Math.min(...flex) > 60 * DEG && Math.max(...flex) < 115 * DEG, 'elbow bent like a runner\'s');
      // follow-through: the elbow bends most after the hand is furthest forward
      const iSwing = swing.indexOf(Math.max(...swing)), iFlex = flex.indexOf(Math.max(...flex));
      const lag = ((iFlex - iSwing + ts.length) % ts.length) / ts.length;
      assert.ok(lag > 0 && lag < 0.25, `elbow lag ${lag.toFixed(2)} of a cycle`);
    });

    test('swim: the recovering elbow rides above the shoulder with the hand hanging below it', () => {
      const clip = clips.Swim;
      // the left arm's recovery is at phase 0.7 … 0.85 of the stroke
      for (const u of [0.7, 0.75, 0.8, 0.85]) {
        const p = at('Swim', u * clip.duration);
        assert.ok(p.LeftForeArm[1] > p.LeftArm[1] + 0.05, `u=${u}: elbow ${p.LeftForeArm[1].toFixed(2)} vs shoulder ${p.LeftArm[1].toFixed(2)}`);
        assert.ok(p.LeftHand[1] < p.LeftForeArm[1], `u=${u}: hand below the elbow`);
      }
      // and the pull reaches well under the body
      const pull = at('Swim', 0.35 * clip.duration);
      assert.ok(pull.LeftHand[1] < pull.LeftArm[1] - 0.25);
    });

    test('jump: crouched before take-off, feet off the ground at the apex, down again at landing', () => {
      // the toes are the last to leave and the first to land
      const toe = (t) => at(JUMP_NAME, t).LeftToeBase[1];
      const rest = rig.head.LeftToeBase[1];
      assert.ok(at(JUMP_NAME, 0.36).Hips[1] < rig.head.Hips[1] - 0.12, 'crouch');
      assert.ok(toe(0.75) > rest + 0.15, 'airborne at the apex');
      for (const t of [0.483, 1.1]) assert.ok(Math.abs(toe(t) - rest) < 0.005, `toes on the ground at ${t} s`);
    });
  });
}
