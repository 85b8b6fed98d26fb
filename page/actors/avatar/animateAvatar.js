import { animateBlockFigure, setFigureWeapon } from '../blockFigure.js';
import { clamp } from '../../base/math.js';
import { followBones } from './attachments.js';
import { aimedWeapons, poseLimbs } from './avatarPoses.js';

// The per-frame driver: clip weights, the jump scrub, the mixer's pace, the
// body's lean, the procedural pose, then everything that follows a bone.
// Runs for every avatar every drawn frame, so it allocates nothing.

// Index of each clip in av.acts and av.w (see buildAvatar).
const IDLE = 0;
const WALK = 1;
const RUN = 2;
const JUMP = 3;
const SWIM = 4;
const FLY = 5;

// Guard disc by guard strength: [scale, opacity].
const barrier = Object.freeze({ strong: [1.25, 0.4], light: [0.7, 0.28] });

const target = [0, 0, 0, 0, 0, 0];
const cues = { swim: false, air: false, flyClip: false, swimClip: false, jumpClip: false };

export function showWeapon(av, id) {
  if (av.cur === id) return;
  if (av.W[av.cur]) av.W[av.cur].visible = false;
  if (av.W[id]) av.W[id].visible = true;
  av.cur = id;
}

function guardDisc(av, guard) {
  const bar = av.bar;
  if (!bar) return;
  bar.visible = !!guard;
  if (!guard) return;
  const look = guard > 1 ? barrier.strong : barrier.light;
  bar.scale.setScalar(look[0]);
  bar.material.opacity = look[1] * (av.alpha ?? 1);
}

export function animateAvatar(av, dt, s) {
  if (!(dt > 0)) dt = 0;
  if (!av.human) {
    setFigureWeapon(av.fig, s.weapon, av.wskins);
    av.fig.alpha = av.alpha ?? 1; // its guard disc fades with invisibility too
    animateBlockFigure(av.fig, s, dt);
    return;
  }
  guardDisc(av, s.guard);
  showWeapon(av, s.weapon);
  if (s.frozen) return;
  const acts = av.acts;
  const w = av.w;
  const speed = s.speed > 0 ? s.speed : 0;
  const mode = s.mode;
  const swim = mode === 'swim' || !!s.fly;
  const air = !s.grounded && !swim && mode === 'foot';
  const flyClip = !!acts[FLY] && !!s.fly;
  const swimClip = !!acts[SWIM] && swim && !s.fly;
  const jumpClip = !!acts[JUMP] && !!av.jt;
  let run = clamp((speed - 3.2) / 3, 0, 1);
  let walk = clamp(speed / 2, 0, 1) * (1 - run);
  if (swim || air || mode === 'board' || mode === 'ride') run = walk = 0;
  target[WALK] = walk;
  target[RUN] = run;
  target[FLY] = flyClip ? clamp(0.3 + speed / 4, 0.3, 1) : 0;
  target[SWIM] = swimClip ? clamp(0.35 + speed / 3, 0.35, 1) : 0;
  target[JUMP] = air && jumpClip ? 1 : 0;
  target[IDLE] = Math.max(0, 1 - walk - run - target[FLY] - target[SWIM] - target[JUMP]);
  const f = Math.min(1, dt * (target[JUMP] > 0 || w[JUMP] > 0.3 ? 16 : 9));
  for (let i = 0; i < 6; i++) {
    if (!acts[i]) continue;
    w[i] += (target[i] - w[i]) * f;
    acts[i].setEffectiveWeight(Math.max(1e-4, w[i]));
  }
  if (jumpClip) scrubJump(acts[JUMP], av.jt, air, s.vy || 0, dt);
  av.mixer.timeScale = flyClip ? 1
    : swimClip ? clamp(0.45 + speed / 6, 0.45, 1.5)
      : swim ? 0.55
        : air ? 0.35
          : run > 0.5 ? clamp(speed / 5.5, 0.8, 2)
            : clamp(0.6 + speed / 3, 0.8, 1.6);
  av.mixer.update(dt);
  lean(av, s, flyClip || swimClip, swim, speed);
  // Only the model's world matrices are needed for posing; the gear and
  // weapons are placed below and the renderer updates them.
  av.body.updateWorldMatrix(false, false);
  av.model.updateMatrixWorld(true);
  cues.swim = swim;
  cues.air = air;
  cues.flyClip = flyClip;
  cues.swimClip = swimClip;
  cues.jumpClip = jumpClip;
  poseLimbs(av, s, cues);
  av.t += dt;
  followBones(av.body, av.follow);
  av.hand.rotation.x = s.atk > 0 || aimedWeapons[s.weapon] === 1 ? s.pitch || 0 : 0;
  if (av.cape) {
    const sway = flyClip || swimClip ? 0.1 : 0.42;
    av.cape.rotation.x = -(0.1 + Math.min(1, speed / 7) * sway
      + Math.sin(av.t * (3 + 0.6 * speed)) * (0.03 + Math.min(0.05, 0.008 * speed)));
  }
  powerWings(av, s, dt, speed);
  if (av.wings?.visible) {
    const flap = 0.35 + 0.3 * Math.sin(av.t * (s.grounded ? 1.2 : 7));
    av.wings.children[0].rotation.y = flap;
    av.wings.children[1].rotation.y = -flap;
  }
}

// The Jump clip stands still and is drawn to the time that matches the
// vertical speed: take-off rising fast, apex at the top, landing falling.
export function scrubJump(action, jt, air, vy, dt) {
  const off = jt[0];
  const apex = jt[1];
  const land = jt[2];
  if (!air) {
    action.time = off;
    return;
  }
  const want = vy > 0 ? apex + (off - apex) * clamp(vy / 9, 0, 1) : apex + (land - apex) * clamp(-vy / 13, 0, 1);
  action.time += (want - action.time) * Math.min(1, dt * 14);
}

const rideDrop = 0.85; // m: the hips come down from standing height to the seat

function lean(av, s, clip, swim, speed) {
  const w = av.w;
  const h = Math.max(w[FLY], w[SWIM]);
  const pitch = clip ? clamp(0.05 * (s.vy || 0), -0.45, 0.45) * h
    : swim ? -1.15 * Math.min(1, speed / 4 + 0.3) : 0;
  const body = av.body;
  body.rotation.x += (pitch - body.rotation.x) * 0.15;
  body.position.y += (-0.5 * h - body.position.y) * 0.12;
  body.rotation.y += ((s.mode === 'board' ? 0.9 : 0) - body.rotation.y) * 0.2;
  // Seated on a mount the hips come down onto the saddle.
  const seat = s.mode === 'ride' ? -rideDrop : 0;
  av.model.position.y += (seat - av.model.position.y) * 0.2;
}

function powerWings(av, s, dt, speed) {
  const pw = av.pw;
  if (!pw) return;
  av.pwk += ((s.wings ? 1 : 0) - av.pwk) * Math.min(1, 6 * dt);
  pw.visible = av.pwk > 0.03;
  if (av.wings) av.wings.visible = !pw.visible;
  if (!pw.visible) return;
  const ground = !!s.grounded;
  const b = ground ? 0.06 * Math.sin(1.6 * av.t) : 0.55 * Math.sin(av.t * (6.5 + Math.min(3, 0.3 * speed)));
  const x = ground ? 0.95 : 0.1;
  const scale = Math.max(0.01, av.pwk) * (ground ? 0.82 : 1);
  for (let i = 0; i < 2; i++) {
    const v = i === 0 ? -1 : 1;
    const wing = pw.children[i];
    wing.scale.setScalar(scale);
    wing.rotation.set(0, -v * (x + 0.22 + 0.75 * b), v * (ground ? 0.32 : 0.12 + 0.12 * b));
  }
}
