import { atan2 } from '../../base/detMath.js';
import { yawOf } from '../../base/math.js';

// A stand-in controller for the runner, the benchmark and the long-fight
// test: every seat goes for the nearest living enemy and uses everything it
// has on a fixed rhythm, so a match fights hard without the bots. It reads
// only the simulation and draws no random numbers, so two copies stay
// together; each brain keeps one aim record and allocates nothing per tick.
class BrawlBrain {
  constructor(match, actor, grab) {
    this.m = match;
    this.a = actor;
    this.grab = grab;
    this.aim = { x: 0, y: 0, z: 0 };
  }

  think() {
    const a = this.a;
    const m = this.m;
    const cmd = a.cmd;
    const k = m.frame + 37 * a.seat + 101 * a.team;
    let foe = null;
    let best = Infinity;
    for (const e of m.teams[1 - a.team]) {
      if (!e.alive) continue;
      const dx = e.pos.x - a.pos.x;
      const dy = e.pos.y - a.pos.y;
      const dz = e.pos.z - a.pos.z;
      const d = dx * dx + dy * dy + dz * dz;
      if (d < best) {
        best = d;
        foe = e;
      }
    }
    const goal = foe ? foe.pos : m.world.starts[1 - a.team];
    const dx = goal.x - a.pos.x;
    const dz = goal.z - a.pos.z;
    const flat = Math.sqrt(dx * dx + dz * dz);
    cmd.yaw = yawOf(dx, dz);
    const aimY = foe ? foe.chestY : goal.y + 1;
    cmd.pitch = atan2(aimY - a.chestY, Math.max(flat, 0.5));
    this.aim.x = goal.x;
    this.aim.y = aimY;
    this.aim.z = goal.z;
    cmd.aim = this.aim;
    cmd.mz = flat > 5 ? 1 : 0.2;
    cmd.mx = (k >> 6) & 1 ? 0.6 : -0.6;
    cmd.sprint = flat > 20;
    cmd.atk = true;
    cmd.atkP = k % 20 === 0;
    cmd.jump = k % 97 === 0;
    cmd.jumpHeld = k % 97 < 12;
    cmd.rmbP = k % 150 === 0;
    cmd.rmb = k % 400 < 90; // a shield holds its barrier now and then
    cmd.q = k % 210 === 0;
    cmd.swap = k % 240 === 0;
    cmd.grab = this.grab && k % 30 === 0;
    cmd.use = -1;
    if (k % 180 === 0) {
      for (let i = 0; i < a.pu.length; i++) {
        if (a.pu[i]) {
          cmd.use = i;
          break;
        }
      }
    }
  }

  reset() {}

  hurt() {}
}

// Puts a brawling brain in every seat without a human. With `grab` the
// brawlers also try for the Artifacts, so a match can end.
export function brawl(match, { grab = false } = {}) {
  for (const a of match.actors) if (!a.human && !a.idle) a.brain = new BrawlBrain(match, a, grab);
  return match;
}
