import { test } from 'node:test';
import assert from 'node:assert/strict';
import { canTake, mateInPassRange, promptLine, promptMarkup } from './promptLine.js';

const body = (name, team, x, more = {}) => ({
  name, team, alive: true, mech: null, easyT: 0, pos: { x, y: 0, z: 0 }, chestY: 1.26, ...more,
});
const noBonus = () => 0;

// Team 0 is ours. Each case places the two Artifacts and asks what the
// prompt says to the player standing at x = 0.
test('the prompt chain: the first rule that applies speaks, with distances to the metre', () => {
  const me = body('Ada', 0, 0);
  const mate = body('Bo', 0, 12.4);
  const foe = body('<b>Cy</b>', 1, -30.6);
  const mech = body('Dee', 1, 50, { mech: { name: 'Mech 2' } });
  const home = { x: 99.5, y: 0, z: 0 };
  const cases = [
    ['an enemy Artifact in reach', mate, foe, { take: true }, 'Take the Artifact', 'E'],
    ['both held', me, me, {}, 'You hold both Artifacts. Return to your start ring · 100 m'],
    ['theirs held, ours with a mate', mate, me, {}, 'Bring it to Bo · 12 m'],
    ['theirs held, ours with them', foe, me, {}, 'They have yours too. Strike out <b>Cy</b> · 31 m'],
    ['ours with them', foe, foe, {}, '<b>Cy</b> has your Artifact. Strike them out to get it back · 31 m'],
    ['ours held, theirs with a mate', me, mate, {}, 'Bo has their Artifact. Meet them · 12 m'],
    ['a mate holds theirs', mate, mate, {}, 'Protect Bo'],
    ['theirs in a mech', mate, mech, {}, "Their Artifact is hidden inside Dee's mech. Destroy the mech"],
    ['nothing to say', mate, foe, {}, ''],
  ];
  for (const [name, ownBy, theirsBy, flags, text, key = null] of cases) {
    const p = promptLine(me, { team: 0, holder: ownBy }, { team: 1, holder: theirsBy }, { take: false, home, mateNear: false, ...flags });
    assert.deepEqual([p.text, p.key], [text, key], name);
  }
});

test('the hand-off follows only while the player holds an Artifact and a teammate is in range', () => {
  const me = body('Ada', 0, 0);
  const mate = body('Bo', 0, 5);
  const foe = body('Cy', 1, -30);
  const home = { x: 0, y: 0, z: 0 };
  const holding = promptLine(me, { team: 0, holder: me }, { team: 1, holder: foe }, { take: true, home, mateNear: true });
  assert.equal(holding.handOff, true);
  assert.equal(promptMarkup(holding), '<span class="key">E</span> Take the Artifact  ·  <span class="key">F</span> hand off');
  assert.equal(promptLine(me, { team: 0, holder: me }, { team: 1, holder: foe }, { take: false, home, mateNear: false }).handOff, false);
  assert.equal(promptLine(me, { team: 0, holder: mate }, { team: 1, holder: foe }, { take: false, home, mateNear: true }).handOff, false);
  // A name in the text never becomes markup.
  const named = promptLine(me, { team: 0, holder: foe }, { team: 1, holder: foe }, { take: false, home, mateNear: false });
  named.text = named.text.replace('Cy', '<img src=x onerror=alert(1)>');
  assert.ok(!promptMarkup(named).includes('<img'));
});

test('grab reach: the taking rule, barrier left out', () => {
  const me = body('Ada', 0, 0);
  const gem = (holder, immune = 0) => ({ team: 1, holder, immune });
  assert.equal(canTake(me, gem(body('Cy', 1, 2.5, { barrier: 1 })), noBonus), true, 'a raised barrier still shows the prompt');
  assert.equal(canTake(me, gem(body('Cy', 1, 2.7)), noBonus), false, 'just out of reach');
  assert.equal(canTake(me, gem(body('Cy', 1, 4.9, { easyT: 1 })), noBonus), true, 'a regenerated captain is easier to rob');
  assert.equal(canTake(me, gem(body('Cy', 1, 3.7)), () => 0.6), true, 'both reach bonuses count');
  assert.equal(canTake(me, gem(body('Cy', 1, 1), 0.5), noBonus), false, 'immune');
  assert.equal(canTake(me, gem(body('Cy', 1, 1, { alive: false })), noBonus), false, 'holder out');
  assert.equal(canTake(me, gem(body('Cy', 1, 1, { mech: {} })), noBonus), false, 'holder in a mech');
  assert.equal(canTake(me, gem(body('Bo', 0, 1)), noBonus), false, 'a teammate holds it');
  assert.equal(canTake(me, { team: 0, holder: body('Cy', 1, 1) }, noBonus), false, 'our own is won back by striking out');
  const high = body('Cy', 1, 1);
  high.pos.y = 3.3;
  assert.equal(canTake(me, gem(high), noBonus), false, 'too far above');
});

test('pass range counts living teammates chest to chest', () => {
  const me = body('Ada', 0, 0);
  assert.equal(mateInPassRange(me, [me, body('Bo', 0, 7.9)], noBonus), true);
  assert.equal(mateInPassRange(me, [me, body('Bo', 0, 8.1)], noBonus), false);
  assert.equal(mateInPassRange(me, [me, body('Bo', 0, 3, { alive: false })], noBonus), false);
  assert.equal(mateInPassRange(me, [me, body('Bo', 0, 10)], () => 1.4), true, 'a board reaches further');
});
