import { firstWord } from '../base/firstWord.js';

// What the rules say, routed to the host's optional parts. The backdrop
// match has none of them, so each call is skipped when its part is absent;
// none of this may feed back into the simulation, as the wording depends on
// which side this computer views.
export const matchMessages = {
  feed(text, kind = '') {
    this.game?.hud?.feed?.(text, kind);
  },
  banner(title, sub, seconds) {
    this.game?.hud?.banner?.(title, sub, seconds);
  },
  voice(text, urgent = false) {
    this.game?.audio?.say?.(text, urgent);
  },
  say(actor, text) {
    if (actor.team === this.viewTeam) this.game?.hud?.chat?.(firstWord(actor.name), text);
  },
  toast(actor, text) {
    if (actor === this.human) this.game?.hud?.toast?.(text);
  },
  // `actor` may be any point with x, y, z: the sound is placed there.
  sfx(name, actor) {
    const audio = this.game?.audio;
    if (!audio?.play) return;
    let d = 0;
    const l = this.game.listener;
    if (actor && l) {
      const p = actor.pos ?? actor;
      const dx = p.x - l.x;
      const dz = p.z - l.z;
      d = Math.sqrt(dx * dx + dz * dz);
    }
    audio.play(name, d);
  },
  puff(x, y, z, colour, count = 8, speed = 4) {
    this.game?.fx?.puff?.(x, y, z, colour, count, speed);
  },
  ring(x, y, z, colour, radius) {
    this.game?.fx?.ring?.(x, y, z, colour, radius);
  },
  beam(a, b, colour, seconds = 0.35) {
    this.game?.fx?.line?.(a.pos.x, a.chestY, a.pos.z, b.pos.x, b.chestY, b.pos.z, colour, seconds);
  },
  line(x1, y1, z1, x2, y2, z2, colour, seconds) {
    this.game?.fx?.line?.(x1, y1, z1, x2, y2, z2, colour, seconds);
  },
  flash(x, y, z, colour) {
    this.game?.fx?.flash?.(x, y, z, colour);
  },
  // The camera shakes with a strength of `radius` when the view is near.
  shake(x, y, z, radius) {
    this.game?.shake?.(x, y, z, radius);
  },
  // What the local human feels: the hurt flash and blindness.
  hurtFlash(actor, amount) {
    if (actor === this.human) this.game?.hud?.hurt?.(amount);
  },
  blind(actor, seconds) {
    if (actor === this.human) this.game?.hud?.blind?.(seconds);
  },
};
