import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from './combatFixture.js';
import { roleTable } from '../tables/roleTable.js';

test('Roles without match-side skills, and unknown roles or buttons, have no skill', () => {
  const m = arena({ player: { name: 'P', role: 'captain', look: {} } });
  const a = m.human;
  for (const [role, which] of [['shield', 'rmb'], ['shield', 'q'], ['pirate', 'rmb'], ['constructor', 'rmb'],
    ['captain', 'e'], ['captain', 'constructor'], ['captain', 'toString']]) {
    assert.equal(m.skill(a, role, which), false, `${role} ${which}`);
  }
});

test('A press reaches the role\'s skill through the actor, which starts the cool-down of the outcome', () => {
  const m = arena({ player: { name: 'P', role: 'captain', look: {} } });
  for (const x of m.actors) put(x, 100, 100);
  const a = put(m.human, 0, 0);
  a.life = 50;
  a.cmd.rmbP = true;
  a.update(1 / 60);
  assert.equal(a.has('haste'), true, 'Rally went off');
  assert.equal(a.cds.rmb, roleTable.captain.rmbCd);
  a.cmd.q = true; // nobody to mark
  a.update(1 / 60);
  assert.equal(a.cds.q, 0.4);
});
