import { test } from 'node:test';
import assert from 'node:assert/strict';
import { scoreHTML } from './scoreHTML.js';

const actor = (name, role, ko, out, grabs) => ({ name, role: { name: role }, stats: { ko, out, grabs } });

function fixture(winner = -1) {
  const me = actor('Ada', 'Captain', 2, 1, 3);
  const evil = actor('<img src=x onerror=alert(1)>', 'Thief', 0, 4, 0);
  return {
    human: me,
    winner,
    teams: [[me, actor('Bot 1', 'Architect', 1, 0, 0)], [evil]],
    colors: [{ name: 'North & Co', c1: '#1f6fe0' }, { name: '<script>', c1: 'red;background:url(x)' }],
  };
}

test('two tables with the five columns, each actor a row of its numbers, the local player in gold', () => {
  const html = scoreHTML(fixture());
  assert.equal(html.match(/<table/g).length, 2);
  for (const head of ['Player', 'Position', 'Strike-outs', 'Struck out', 'Artifact grabs']) {
    assert.equal(html.split(`<th>${head}</th>`).length - 1, 2, head);
  }
  assert.ok(html.includes('<tr class="me"><td>Ada</td><td>Captain</td><td>2</td><td>1</td><td>3</td></tr>'));
  assert.ok(html.includes('<tr><td>Bot 1</td><td>Architect</td><td>1</td><td>0</td><td>0</td></tr>'));
  assert.ok(!html.includes('WINNER'));
  assert.ok(scoreHTML(fixture(1)).includes('&lt;script&gt; · WINNER</caption>'));
});

test('names, team names and colours from outside never become markup', () => {
  const html = scoreHTML(fixture());
  assert.ok(!html.includes('<img') && !html.includes('<script'));
  assert.ok(html.includes('&lt;img src=x onerror=alert(1)&gt;'));
  assert.ok(html.includes('North &amp; Co'));
  // A colour that is not #rrggbb falls back instead of reaching the style.
  assert.ok(!html.includes('url('));
  assert.ok(html.includes('border-color:#1f6fe0'));
});
