import { Scene } from 'three';
import { Actor } from '../actors/Actor.js';
import { Bot } from '../actors/bots/Bot.js';
import { World } from '../physics/World.js';
import { hexColour } from '../base/hexColour.js';
import { buildWorld, isBuilt } from '../worlds/builderRegistry.js';
import { fallbackWorld, worldMeta } from '../worlds/worldCatalogue.js';
import { seatSpot } from '../worlds/worldDefaults.js';
import { difficultyFor } from './tables/difficultyTable.js';
import { gemModel, disposeGem, syncGems } from './gemVisuals.js';
import { matchClock } from './matchClock.js';
import { matchConfig } from './matchConfig.js';
import { matchColours } from './tables/matchColours.js';
import { matchMessages } from './matchMessages.js';
import { objective } from './objective.js';
import { roleLoadouts } from './tables/roleLoadouts.js';
import { botLook, botWeapons, humanWeapons, seating } from './seating.js';
import { freshSeed, matchRng } from './seededRng.js';
import { strikeOutRules } from './strikeOutRules.js';
import { damageRules } from './combat/damageRules.js';
import { knockRules } from './combat/knockRules.js';
import { targeting } from './combat/targeting.js';
import { projectiles } from './combat/projectiles.js';
import { weapons } from './combat/weapons.js';
import { mechWeapons } from './combat/mechWeapons.js';
import { godActions } from './combat/godActions.js';
import { roleSkills } from './combat/roleSkills.js';
import { marbleSupply } from './powerups/marbleSupply.js';
import { powerupUse } from './powerups/powerupUse.js';
import { playGod } from './powerups/playGod.js';
import { shotWarmMaterials } from './combat/shotModels.js';
import { marbleWarmMaterials } from './powerups/marbleModels.js';
import { builtMaterial } from './combat/architectSkills.js';
import { godMaterial } from './combat/godActions.js';
import { morphMaterial } from './powerups/morph.js';
import { actorWarmSamples } from '../actors/actorVisuals.js';

const dummyLook = { skin: '#c98d5e', hair: 5, hairCol: '#16110d', build: 1, height: 0.5, beard: false, body: 'man' };

// A world id that is neither in the catalogue nor registered (a peer on
// another build) plays the fallback world on both computers alike.
const worldIdOf = (id) => (typeof id === 'string' && (worldMeta(id) || isBuilt(id)) ? id : fallbackWorld);

const plainMeta = (id) => ({ id, name: id, stages: [], mode: 'foot', dark: 0 });

const pingHit = { t: 0, c: null, x: 0, y: 0, z: 0 };
const pingRay = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

// One game from the count-down to the win. Combat (damage, attacks,
// projectiles, role skills) and power-ups are further operations of this
// object, added to its prototype by their own modules.
export class Match {
  // The controller of every seat without a human. Tests that want bots to
  // stand still drop the brains after construction.
  static brainFor = (actor) => new Bot(actor);

  constructor(game, cfg = {}) {
    this.game = game ?? null;
    // Only a host that draws gets projectile and marble models; the menu's
    // backdrop and a headless copy make none.
    this.draws = Boolean(game?.draws);
    this.cfg = cfg;
    const conf = matchConfig(cfg);
    this.mode = conf.mode;
    this.seed = cfg.seed ? cfg.seed >>> 0 || 1 : freshSeed();
    this.rng = matchRng(this.seed);
    this.scene = new Scene();
    const id = worldIdOf(cfg.world);
    this.world = new World(id);
    this.meta = worldMeta(id) ?? plainMeta(id);
    this.colors = matchColours({ ...cfg, world: id }, this.meta);
    this.tc = this.colors.map((c) => hexColour(c.c1));
    this.state = 'intro';
    this.t = 0;
    this.time = 0;
    this.frame = 1;
    this.stage = 0;
    this.called = false;
    this.saluteT = -1;
    this.countN = 0;
    this.winner = -1;
    this.winBy = null;
    this.pings = [];
    this.used = 0;
    this.tutorial = null;
    this.marbles = [];
    this.projs = [];
    this.rareQ = [];
    this.kingOut = false;
    this.puOff = false;
    this.god = null;
    this.actors = [];
    this.teams = [[], []];
    this.players = [];
    this.human = null;
    this.viewTeam = 0;
    this.gems = [];
    buildWorld(this.world, this.rng, cfg, this);
    this.scene.add(this.world.root);
    this.seatActors(conf);
    this.viewTeam = this.human ? this.human.team : 0;
    if (this.mode === 'empty' || this.mode === 'tutorial') this.addDummies();
    for (const a of this.actors) this.teams[a.team].push(a);
    for (let team = 0; team < 2; team++) {
      const list = this.teams[team];
      const holder = list.find((a) => a.carrierDummy) ?? list.find((a) => a.roleId === 'captain') ?? list[0];
      this.gems.push({ team, holder, immune: 0, mesh: null, name: this.colors[team].name });
    }
    this.makeGems();
    for (const a of this.actors) this.place(a);
    this.world.afterActors?.(this);
  }

  // Seats, names, looks and weapons, one seat at a time and team 0 first,
  // since each bot's draws follow the previous seat's.
  seatActors(conf) {
    const cfg = this.cfg;
    const roster = seating(cfg, this.mode, conf.size, this.rng);
    const duel = this.mode === 'duel';
    let bots = 0;
    for (let team = 0; team < 2; team++) {
      roster[team].forEach((s, seat) => {
        const p = s.player;
        const look = p ? { ...p.look } : botLook(this.rng);
        const c = this.colors[team];
        look.c1 = c.c1;
        look.c2 = c.c2;
        look.finish = c.finish;
        const weapons = duel ? (p ? humanWeapons(p, cfg) : botWeapons(this.rng)) : [...roleLoadouts[s.role]];
        const a = new Actor(this, {
          name: p ? String(p.name ?? 'Player') : `Bot ${++bots}`,
          team, role: s.role, human: !!p, look, weapons, seat, diff: conf.diff,
        });
        this.actors.push(a);
        if (p) {
          this.players[s.index] = a;
          if (s.index === conf.local) this.human = a;
        } else a.brain = Match.brainFor?.(a) ?? null;
      });
    }
  }

  addDummies() {
    const s0 = this.world.starts[0];
    const s1 = this.world.starts[1];
    const rows = [
      ['Ally Carrier', 0, 'captain', s0.x, s0.z + 4, { carrierDummy: true }],
      ['Target Dummy', 1, 'fighter', s1.x * 0.25, s1.z - 6, { dummyIdle: true }],
      ['Enemy Carrier', 1, 'captain', s1.x, s1.z, { carrierDummy: true }],
    ];
    for (const [name, team, role, x, z, marks] of rows) {
      const c = this.colors[team];
      const look = { ...dummyLook, c1: c.c1, c2: c.c2, finish: c.finish };
      const a = new Actor(this, { name, team, role, human: false, look, weapons: ['knives'], seat: 9, diff: difficultyFor('easy') });
      a.fixed = { x, z };
      a.idle = true;
      Object.assign(a, marks);
      this.actors.push(a);
    }
  }

  botWeapons() {
    return botWeapons(this.rng);
  }

  makeGems() {
    const cut = this.human?.look?.cut;
    for (const g of this.gems) {
      g.mesh = gemModel(this.colors[g.team].gem ?? this.colors[g.team].c1, this.human && g.team === this.human.team ? cut : null);
      this.scene.add(g.mesh);
    }
  }

  place(a) {
    const w = this.world;
    const start = w.starts[a.team];
    if (a.fixed) {
      const g = w.groundBelow(a.fixed.x, 50, a.fixed.z);
      a.pos.x = a.fixed.x;
      a.pos.y = g ? g.y : 0;
      a.pos.z = a.fixed.z;
      a.yaw = start.yaw;
    } else {
      const p = seatSpot(w, a.team, a.seat, this.teams[a.team].length, a, {});
      a.pos.x = p.x;
      a.pos.y = p.y;
      a.pos.z = p.z;
      a.yaw = p.yaw ?? start.yaw;
    }
    a.cmd.yaw = a.yaw;
    a.vel.x = a.vel.y = a.vel.z = 0;
    a.bs = a.mode === 'dragon' ? 20 : 12;
  }

  update(dt) {
    this.frame += 1;
    this.t += dt;
    if (this.state === 'count') this.countTick();
    const play = this.state === 'play';
    if (this.god && play) {
      this.godTick(dt);
      return;
    }
    if (play) {
      this.time += dt;
      if (this.cfg.escalation !== false) this.escalate();
    }
    const actors = this.actors;
    for (const a of actors) a.burden = this.gems[1 - a.team].holder === a;
    for (const a of actors) {
      if (a.idle) {
        a.cmd.mx = 0;
        a.cmd.mz = 0;
      } else if (play && a.brain && a.alive) a.brain.think(dt);
    }
    for (const a of actors) {
      if (!play && (a.mode === 'board' || a.mode === 'dragon')) continue;
      a.update(dt);
    }
    this.world.update(dt, this.frame);
    this.updateProjs(dt);
    if (this.state === 'play') this.updateMarbles(dt);
    for (const g of this.gems) if (g.immune > 0) g.immune = Math.max(0, g.immune - dt);
    const pings = this.pings;
    for (let i = pings.length - 1; i >= 0; i--) {
      pings[i].t -= dt;
      if (pings[i].t <= 0) pings.splice(i, 1);
    }
    if (this.state === 'play') this.checkWin();
    this.tutorial?.(dt);
  }

  syncVisuals(dt) {
    const god = this.god;
    for (const a of this.actors) a.sync(god && a !== god.by ? 0 : dt);
    syncGems(this, dt);
    this.syncShots(dt);
    this.syncMarbles(dt);
  }

  // What a drawn match shows only in play (shots, marbles, built walls and
  // bridges, ground turned to stone, frozen blocks, auras), for its first
  // frame to compile before play starts.
  warmMaterials() {
    if (!this.draws) return [];
    const w = this.world;
    return [...shotWarmMaterials(this), ...marbleWarmMaterials(this), builtMaterial(this, 0), builtMaterial(this, 1),
      godMaterial(w), morphMaterial(w), ...actorWarmSamples()];
  }

  ping(actor) {
    const r = actor.aimDir(pingRay);
    const hit = this.world.raycast(r.ox, r.oy, r.oz, r.dx, r.dy, r.dz, 120, 0, pingHit);
    if (hit) this.pings.push({ x: hit.x, y: hit.y + 1, z: hit.z, t: 6 });
    else this.pings.push({ x: r.ox + r.dx * 30, y: r.oy + r.dy * 30 + 1, z: r.oz + r.dz * 30, t: 6 });
    this.say(actor, 'Ping!');
    this.sfx('mark', actor);
  }

  dispose() {
    for (const a of this.actors) a.dispose();
    for (const g of this.gems) if (g.mesh) disposeGem(g.mesh);
    this.disposeShots();
    this.disposeMarbles();
    this.world.dispose();
  }
}

Object.assign(Match.prototype, matchMessages, matchClock, objective, strikeOutRules, damageRules, knockRules,
  targeting, projectiles, weapons, mechWeapons, godActions, roleSkills, marbleSupply, powerupUse, playGod);
