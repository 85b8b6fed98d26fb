import { test } from 'node:test';
import assert from 'node:assert/strict';
import { femaleSounding, pickVoice } from './voicePick.js';

const v = (name, lang) => ({ name, lang });
const george = v('Microsoft George - English (United Kingdom)', 'en-GB');
const ryan = v('Microsoft Ryan Online (Natural)', 'en-GB');
const zira = v('Microsoft Zira - English (United States)', 'en-US');
const ariaNatural = v('Microsoft Aria Online (Natural)', 'en-US');
const neerja = v('Microsoft Neerja Online', 'en-IN');
const prabhat = v('Microsoft Prabhat', 'en-IN');
const wayne = v('Microsoft Wayne Online', 'en_SG');
const yan = v('Microsoft Yan Online (Natural)', 'en-HK');
const amelie = v('Amélie', 'fr-CA');

test('the preferred kinds, in order, each winning over everything below it', () => {
  const cases = [
    ['a South-East Asian female voice first', [george, zira, wayne, yan], yan],
    ['then any South-East Asian voice, whatever the case or separator of its language', [george, zira, wayne], wayne],
    ['then an Indian female voice', [george, prabhat, zira, neerja], neerja],
    ['then a natural female voice', [zira, george, ariaNatural], ariaNatural],
    ['then any female-sounding voice', [george, ryan, zira], zira],
    ['else the first English voice', [amelie, george, prabhat], george],
    ['and none without English voices', [amelie], null],
  ];
  for (const [what, voices, want] of cases) assert.equal(pickVoice(voices, ''), want, what);
});

test('the voice the settings name wins, if it is an English voice that is offered', () => {
  assert.equal(pickVoice([yan, george], george.name), george);
  assert.equal(pickVoice([yan, george], 'Gone Since Last Week'), yan);
  assert.equal(pickVoice([yan, amelie], amelie.name), yan);
});

test('female-sounding names: the listed names anywhere, "yan" only as a word of its own', () => {
  const cases = [['Google UK English Female', true], ['Samantha', true], ['Microsoft Yan', true],
    ['Microsoft Ryan', false], ['Daniel', false], ['MOLLY', true], ['', false]];
  for (const [name, want] of cases) assert.equal(femaleSounding(name), want, name);
});
