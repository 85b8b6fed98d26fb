import { tickSlack } from '../../base/tickSlack.js';
import { powerupRules as R } from './powerupRules.js';

// Play God: while it runs a tick of the match is this alone. The user moves
// and acts (its attacks become the god's actions); everything else, play
// time included, stands still. Installed on the Match's prototype.
export const playGod = {
  godTick(dt) {
    const g = this.god;
    // The seconds still to come, shown once each as they change; counted
    // before this tick's time goes, so the first number is the full length.
    const shown = Math.ceil(g.t - tickSlack);
    if (shown !== g.n) {
      g.n = shown;
      this.banner('PLAY GOD', String(shown), R.godBanner);
    }
    g.t -= dt;
    const a = g.by;
    if (a.alive) {
      // Whether it carries the enemy Artifact, as on any tick: taking or
      // passing one while the world stands still changes it.
      a.burden = this.gems[1 - a.team].holder === a;
      if (a.brain && !a.idle) a.brain.think(dt);
      a.update(dt);
    }
    this.updateMarbles(dt);
    if (this.state === 'play') this.checkWin();
    // A win has ended it already, without the closing banner.
    if (this.god !== g) return;
    if (g.t > tickSlack && a.alive && this.state === 'play') return;
    this.god = null;
    this.banner('', '', 0.1);
    this.sfx('stage');
  },
};
