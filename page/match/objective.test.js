import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from './Match.js';
import { recordingGame, registerMatchWorlds, player } from './matchFixture.js';

registerMatchWorlds();

// A custom 3 v 3 already in play, with the human (a thief) on team 0.
function playing(role = 'thief', cfg = {}) {
  const game = recordingGame();
  const m = new Match(game, { mode: 'custom', size: 3, world: 'match-flat', seed: 21, player: player('Ann', role), ...cfg });
  m.state = 'play';
  return { m, game, me: m.human, cap0: m.teams[0].find((a) => a.roleId === 'captain'), cap1: m.teams[1][0] };
}

const put = (a, x, y, z, yaw = a.yaw) => {
  a.pos.x = x;
  a.pos.y = y;
  a.pos.z = z;
  a.yaw = yaw;
};

test('take: reach, immunity, holder teams, the barrier in front', () => {
  const { m, game, me, cap1 } = playing();
  put(cap1, 0, 0, 0, 0); // facing -z
  put(me, 0, 0, 2.7);
  assert.equal(m.tryGrab(me), false, 'out of reach 2.6');
  put(me, 0, 0, 2.5);
  cap1.barrier = 1;
  put(me, 0, 0, -2.5);
  assert.equal(m.tryGrab(me), false, 'a full barrier blocks a taker in front');
  assert.ok(game.of('play').some((e) => e[1] === 'block'));
  put(me, 0, 0, 2.5);
  assert.equal(m.tryGrab(me), true, 'but not one behind');
  assert.equal(m.gems[1].holder, me);
  assert.equal(m.gems[1].immune, 1.4);
  assert.equal(me.stats.grabs, 1);
  assert.deepEqual(game.of('feed').at(-1), ['feed', `ANN takes the ${m.colors[1].name} Artifact!`, 'good']);
  assert.deepEqual(game.of('banner').at(-1).slice(1), ['YOU HAVE THEIR ARTIFACT', 'Reach Bot 1 to combine them', 3]);
  // Who hears what: the human robbed, or a bot taking from a bot.
  const others = playing('captain');
  const thief = others.m.teams[1][2];
  put(others.me, 0, 0, 0);
  put(thief, 0, 0, 1);
  assert.equal(others.m.tryGrab(thief), true);
  assert.deepEqual(others.game.of('banner').at(-1).slice(1), ['ARTIFACT TAKEN', 'Strike out Bot 5 to get it back', 2.5]);
  assert.deepEqual(others.game.of('feed').at(-1).slice(1), [`BOT 5 takes the ${others.m.colors[0].name} Artifact!`, 'bad']);
  const bot0 = others.m.teams[0][2];
  put(others.m.teams[1][0], 30, 0, 0);
  put(bot0, 30, 0, 1);
  assert.equal(others.m.tryGrab(bot0), true);
  assert.deepEqual(others.game.of('say').at(-1).slice(1), ['Bot has their Artifact!', false], 'the first word of the name');
  // Back to the enemy captain's hands, then immunity holds.
  const thief1 = m.teams[1][2];
  put(thief1, 0, 0, 3);
  assert.equal(m.tryGrab(thief1), false, 'an Artifact held by its own team is never grabbed back');
  m.gems[1].holder = cap1;
  m.gems[1].immune = 1;
  assert.equal(m.tryGrab(me), false, 'immune');
  m.gems[1].immune = 0;
  cap1.barrier = 0;
  cap1.alive = false;
  assert.equal(m.tryGrab(me), false, 'a dead holder');
  cap1.alive = true;
  cap1.easyT = 3;
  put(me, 0, 4.9, 4.9);
  assert.equal(m.tryGrab(me), true, 'easy reach 2.6 × 1.9 = 4.94, and .6 more upward');
  // Standing exactly on a barrier holder has no direction: not in front.
  m.gems[1].holder = cap1;
  m.gems[1].immune = 0;
  cap1.barrier = 1;
  put(me, 0, 0, 0);
  assert.equal(m.tryGrab(me), true);
});

test('pass: aim cone, range, both Artifacts, the toast', () => {
  const { m, game, me, cap0 } = playing();
  m.gems[1].holder = me;
  m.gems[0].holder = me;
  put(me, 0, 0, 0);
  put(cap0, 0, 0, -6);
  me.cmd.aim = null;
  me.cmd.yaw = Math.PI / 2; // looking along -x
  me.cmd.pitch = 0;
  assert.equal(m.tryPass(me), false);
  assert.deepEqual(game.of('toast').at(-1), ['toast', 'Look at a teammate within 8 m to pass']);
  me.cmd.yaw = 0;
  put(cap0, 0, 0, -9);
  assert.equal(m.tryPass(me), false, 'beyond 8 m');
  put(cap0, 0, 0, -7.5);
  assert.equal(m.tryPass(me), true);
  assert.deepEqual(m.gems.map((g) => [g.holder, g.immune]), [[cap0, 0.5], [cap0, 0.5]], 'both go, each immune .5 s');
  assert.deepEqual(game.of('feed').at(-1).slice(1), ['ANN hands the Artifact to BOT 1', 'good']);
  assert.equal(m.tryPass(me), false, 'nothing left to pass');
  // A bot's call names its teammate; a teammate in the same spot is fine.
  const arch = m.teams[0][2];
  put(arch, cap0.pos.x, cap0.pos.y, cap0.pos.z);
  assert.equal(m.tryPass(cap0, arch), true);
  assert.equal(m.gems[0].holder, arch);
  assert.equal(m.tryPass(arch, m.teams[1][0]), false, 'never to an enemy');
});

test('combine: on the home ring with both, or two teammates within fuse reach', () => {
  // A thief who reaches his captain combines far from home under 3.4 m.
  for (const [gap, wins] of [[3.5, false], [3.3, true]]) {
    const { m, game, me, cap0 } = playing();
    m.gems[1].holder = me;
    put(cap0, 100, 0, 0);
    put(me, 100 + gap, 0, 0);
    m.checkWin();
    assert.equal(m.state === 'end', wins, `${gap} m apart`);
    if (!wins) continue;
    assert.equal(m.winner, 0);
    assert.equal(m.winBy, me, 'the holder of the enemy Artifact wins');
    assert.deepEqual(game.of('banner').at(-1).slice(1), [`${m.colors[0].name.toUpperCase()} WIN`, 'Ann combines the Artifacts', 6]);
    assert.deepEqual(game.of('feed').at(-1).slice(1), ['ANN combines the Artifacts!', 'gold']);
    assert.equal(game.of('end').length, 1);
  }
  // One holder of both needs the home ring: under 6 m across, 10 m up.
  for (const [x, y, wins] of [[-33.9, 0, false], [-34.1, 9.9, true], [-40, 10.1, false]]) {
    const { m, me } = playing('captain');
    m.gems[1].holder = me;
    assert.equal(m.gems[0].holder, me);
    put(me, x, y, 0);
    m.checkWin();
    assert.equal(m.state === 'end', wins, `at ${x}, ${y}`);
  }
  // A dead teammate holding one does not combine.
  const { m, me, cap0 } = playing();
  m.gems[1].holder = me;
  put(cap0, 0, 0, 0);
  put(me, 1, 0, 0);
  cap0.alive = false;
  m.checkWin();
  assert.equal(m.state, 'play');
});

test('win runs once a match, and ending Play God keeps its banner', () => {
  const { m, game, me } = playing();
  m.god = { by: me, t: 3, n: 3 };
  m.win(0, me, ' uses a power-up');
  m.win(1, m.teams[1][0]);
  m.checkWin();
  assert.equal(m.winner, 0);
  assert.equal(m.god, null);
  assert.equal(game.of('end').length, 1);
  assert.equal(game.of('banner').length, 1);
  assert.equal(game.of('banner')[0][2], 'Ann uses a power-up');
  // A combine and a power-up's win in one tick: the first decides.
  const again = playing();
  again.m.gems[1].holder = again.me;
  put(again.cap0, 0, 0, 0);
  put(again.me, 1, 0, 0);
  again.m.checkWin();
  again.m.win(1, again.cap1, ' throws the Artifact King');
  assert.equal(again.m.winner, 0);
  assert.equal(again.game.of('end').length, 1);
});

test('fuse reach grows with the call; reach bonuses by body', () => {
  const { m, me } = playing();
  for (const [call, want] of [[0, 3.4], [1, 20.4], [2, 54.4]]) {
    m.world.call = call;
    assert.ok(Math.abs(m.fuseReach() - want) < 1e-9, `call ${call}`);
  }
  const body = (o) => ({ pod: false, mode: 'foot', mech: null, ...o });
  const cases = [[{ pod: true, mode: 'dragon' }, 9], [{ mode: 'dragon' }, 5], [{ mech: {} }, 4.5], [{ mode: 'board', mech: {} }, 4.5],
    [{ mode: 'board' }, 1.4], [{ mode: 'swim' }, 0.6], [{}, 0]];
  for (const [o, want] of cases) assert.equal(m.reachBonus(body(o)), want, JSON.stringify(o));
  assert.equal(m.enemies(me), m.teams[1]);
});
