import { hexColour } from '../../base/hexColour.js';
import { safeColour } from '../dom.js';
import { powerupTable } from '../../match/tables/powerupTable.js';
import { homeOf } from '../../worlds/worldDefaults.js';

const gold = '#f5c542';
const markedFoe = '#ff5a5a';
const blackMarble = '#888888'; // the Artifact King's marble, black on black otherwise
const font = (px) => `700 ${px}px "Barlow Semi Condensed", "Roboto Condensed", "Arial Narrow", sans-serif`;

// Text with a dark edge, readable over any ground.
function label(ctx, text, x, y, px, colour) {
  ctx.font = font(px);
  ctx.lineWidth = Math.max(2, px / 4);
  ctx.strokeStyle = 'rgba(5,8,14,.85)';
  ctx.strokeText(text, x, y);
  ctx.fillStyle = colour;
  ctx.fillText(text, x, y);
}

// Name labels under the dots of a team that stands together (at its start,
// round its carrier) would print over each other: each one moves down
// below those already placed, and stays inside the canvas.
const maxLabels = 64;
const placed = new Float64Array(maxLabels * 4); // x0, y0, x1, y1 per label
let nPlaced = 0;

function nameLabel(ctx, text, x, y, px, colour, size) {
  ctx.font = font(px);
  const w = ctx.measureText(text).width;
  const cx = Math.min(Math.max(x, w / 2 + 2), size - w / 2 - 2);
  const h = px * 1.15;
  let top = y;
  for (let tries = 0; tries < maxLabels; tries++) {
    let hit = false;
    for (let i = 0; i < nPlaced; i++) {
      const o = i * 4;
      if (cx - w / 2 < placed[o + 2] && cx + w / 2 > placed[o] && top < placed[o + 3] && top + h > placed[o + 1]) {
        top = placed[o + 3];
        hit = true;
      }
    }
    if (!hit) break;
  }
  if (nPlaced < maxLabels) {
    const o = nPlaced++ * 4;
    placed[o] = cx - w / 2;
    placed[o + 1] = top;
    placed[o + 2] = cx + w / 2;
    placed[o + 3] = top + h;
  }
  label(ctx, text, cx, top, px, colour);
}

// A team's colour for text on the dark map: its main colour, else its
// second where the main one is too dark to read.
function readable(c) {
  const luma = (hex) => {
    const n = hexColour(hex);
    return (0.299 * ((n >> 16) & 255) + 0.587 * ((n >> 8) & 255) + 0.114 * (n & 255)) / 255;
  };
  const c1 = safeColour(c.c1);
  if (luma(c1) >= 0.4) return c1;
  const c2 = safeColour(c.c2, '#e9edf3');
  return luma(c2) > luma(c1) ? c2 : '#e9edf3';
}

function dot(ctx, x, y, r, colour) {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, 2 * Math.PI);
  ctx.fillStyle = colour;
  ctx.fill();
}

function homeRings(ctx, match, map, u) {
  const s = map.bounds.scale;
  const homeR = match.world.homeR ?? 6;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'bottom';
  for (let team = 0; team < 2; team++) {
    const h = match.home?.(team) ?? homeOf(match.world, team);
    if (!h) continue;
    const c = match.colors[team];
    const colour = safeColour(c.c1);
    const X = map.toX(h.x);
    const Z = map.toZ(h.z);
    const R = Math.max(9 * u, homeR * s);
    ctx.beginPath();
    ctx.arc(X, Z, R, 0, 2 * Math.PI);
    ctx.lineWidth = 3 * u;
    ctx.strokeStyle = colour;
    ctx.stroke();
    label(ctx, String(c.name).toUpperCase(), X, Z - R - 3 * u, 13 * u, readable(c));
  }
}

function marbles(ctx, match, map, u) {
  const on = match.powerupsOn ? match.powerupsOn() : !match.puOff;
  if (!on) return;
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  for (const mb of match.marbles) {
    const pu = powerupTable[mb.type];
    if (mb.taken || !pu) continue;
    const X = map.toX(mb.x);
    const Z = map.toZ(mb.z);
    const r = (2.5 + 1.6 * pu.tier) * u;
    dot(ctx, X, Z, r, mb.type === 'king' ? blackMarble : safeColour(pu.color));
    if (pu.tier < 3) continue;
    ctx.lineWidth = 1.5 * u;
    ctx.strokeStyle = '#ffffff';
    ctx.stroke();
    label(ctx, pu.name, X + r + 4 * u, Z, 12 * u, '#ffffff');
  }
}

function pings(ctx, match, map, k) {
  ctx.fillStyle = gold;
  const h = 3 * k;
  for (const p of match.pings) ctx.fillRect(map.toX(p.x) - h, map.toZ(p.z) - h, 2 * h, 2 * h);
}

function actors(ctx, match, map, me, k, big) {
  const view = match.viewTeam;
  const mate = safeColour(match.colors[view]?.c1);
  const mine = me && me.alive;
  for (const a of match.actors) {
    if (!a.alive || a === me) continue;
    const ours = a.team === view;
    if (!ours && !(a.has('mark') && !a.has('invis'))) continue;
    dot(ctx, map.toX(a.pos.x), map.toZ(a.pos.z), 3.2 * k, ours ? mate : markedFoe);
    // A thin light edge: a dark team colour would sink into the dark map.
    ctx.lineWidth = 1;
    ctx.strokeStyle = 'rgba(255,255,255,.6)';
    ctx.stroke();
  }
  if (mine) {
    const X = map.toX(me.pos.x);
    const Z = map.toZ(me.pos.z);
    const yaw = me.cmd?.yaw ?? me.yaw;
    ctx.beginPath();
    ctx.moveTo(X, Z);
    ctx.lineTo(X - Math.sin(yaw) * 9 * k, Z - Math.cos(yaw) * 9 * k);
    ctx.lineWidth = k + 1;
    ctx.strokeStyle = '#ffffff';
    ctx.stroke();
    dot(ctx, X, Z, 4.5 * k, mate);
    ctx.lineWidth = 0.75 * k + 0.5;
    ctx.stroke();
  }
  if (!big) return;
  // Labels over every dot; the player's first, right under his own.
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  if (mine) nameLabel(ctx, `${me.name} · ${me.role.name}`, map.toX(me.pos.x), map.toZ(me.pos.z) + 5.5 * k, 6.5 * k, '#ffffff', map.size);
  for (const a of match.actors) {
    if (!a.alive || a === me || a.team !== view) continue;
    nameLabel(ctx, `${a.name} · ${a.role.name}`, map.toX(a.pos.x), map.toZ(a.pos.z) + 4 * k, 6.5 * k, '#e9edf3', map.size);
  }
}

function gems(ctx, match, map, k) {
  const view = match.viewTeam;
  for (const g of match.gems) {
    const h = g.holder;
    if (!h || h.mech || (h.team !== view && h.has('invis'))) continue;
    const p = h.alive ? h.pos : h.respPos ?? h.pos;
    const X = map.toX(p.x);
    const Z = map.toZ(p.z);
    const hh = 7 * k;
    const hw = 5 * k;
    ctx.beginPath();
    ctx.moveTo(X, Z - hh);
    ctx.lineTo(X + hw, Z);
    ctx.lineTo(X, Z + hh);
    ctx.lineTo(X - hw, Z);
    ctx.closePath();
    const c = match.colors[g.team];
    ctx.fillStyle = safeColour(c.gem ?? c.c1);
    ctx.fill();
    ctx.lineWidth = Math.max(1, k / 1.5);
    ctx.strokeStyle = '#ffffff';
    ctx.stroke();
  }
}

// The live marks over the ground: on the large map the home rings and the
// marbles; then pings, the viewing side and marked enemies, the player with
// his heading, and the Artifacts. `u` is canvas pixels per screen pixel, so
// marks keep their size on the large canvas, which is drawn shrunk.
export function drawMarks(ctx, match, map, me, u) {
  const big = map.big;
  const k = big ? 2 * u : 1;
  nPlaced = 0;
  if (big) {
    homeRings(ctx, match, map, u);
    marbles(ctx, match, map, u);
  }
  pings(ctx, match, map, k);
  actors(ctx, match, map, me, k, big);
  gems(ctx, match, map, k);
}
