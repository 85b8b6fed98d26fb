// The sixteen crest motifs, drawn in the emblem's 100-unit design space
// (origin at the centre, y down) on a 2D context the caller has already
// scaled. `ink` is the motif's colour, `field` the shield's, for the holes
// some motifs cut. Each draws one team's `icon`; an icon without a motif of
// its own gets the target.

const strokeWidth = 6;

function path(g, points, close = true) {
  g.beginPath();
  points.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
  if (close) g.closePath();
}

function fillPath(g, points, colour) {
  path(g, points);
  g.fillStyle = colour;
  g.fill();
}

function strokeLines(g, colour, draw) {
  g.lineWidth = strokeWidth;
  g.lineCap = 'round';
  g.lineJoin = 'round';
  g.strokeStyle = colour;
  g.beginPath();
  draw();
  g.stroke();
}

function disc(g, x, y, rx, ry, colour, rotation = 0) {
  g.beginPath();
  g.ellipse(x, y, rx, ry, rotation, 0, Math.PI * 2);
  g.fillStyle = colour;
  g.fill();
}

// Points of a star or any alternating outer/inner ring, first point up.
function ring(points, outer, inner, cx, cy) {
  const out = [];
  for (let i = 0; i < points * 2; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / points;
    const r = i % 2 ? inner : outer;
    out.push([cx + Math.cos(a) * r, cy + Math.sin(a) * r]);
  }
  return out;
}

const mirror = (points) => points.map(([x, y]) => [-x, y]);

// One wing, feathers stepping out to the left from its straight leading
// edge on the centre line; shifted right so the shape sits in the middle.
const wingPoints = [[0, 22], [-14, 14], [-6, 9], [-24, 5], [-13, -1], [-32, -7], [-19, -15], [-36, -23], [-16, -31], [0, -36]];

const fangLeft = [[-21, -26], [-7, -26], [-14, 26]];
const crownPoints = [[-28, 20], [-30, -22], [-12, -2], [0, -30], [12, -2], [30, -22], [28, 20]];
const boltPoints = [[8, -36], [-15, 3], [0, 3], [-9, 36], [17, -7], [2, -7]];
const towerPoints = [
  [-18, 28], [-18, -14], [-24, -14], [-24, -30], [-14, -30], [-14, -23], [-5, -23], [-5, -30], [5, -30], [5, -23],
  [14, -23], [14, -30], [24, -30], [24, -14], [18, -14], [18, 28],
];

function axeBlade(g, side, colour) {
  const s = side;
  g.beginPath();
  g.moveTo(s * 3, -24);
  g.quadraticCurveTo(s * 14, -26, s * 28, -36);
  g.quadraticCurveTo(s * 38, -10, s * 28, 14);
  g.quadraticCurveTo(s * 14, 2, s * 3, 0);
  g.closePath();
  g.fillStyle = colour;
  g.fill();
}

export const emblemMotifs = Object.freeze({
  wing(g, ink) {
    g.save();
    g.translate(16, 0);
    fillPath(g, wingPoints, ink);
    g.restore();
  },
  hood(g, ink, field) {
    g.beginPath();
    g.arc(0, -6, 22, Math.PI, 0);
    g.lineTo(30, 24);
    g.lineTo(-30, 24);
    g.closePath();
    g.fillStyle = ink;
    g.fill();
    disc(g, 0, 2, 10, 14, field);
  },
  star(g, ink) {
    fillPath(g, ring(8, 30, 9, 0, -4), ink);
  },
  fang(g, ink) {
    fillPath(g, fangLeft, ink);
    fillPath(g, mirror(fangLeft), ink);
  },
  flake(g, ink) {
    strokeLines(g, ink, () => {
      for (let k = 0; k < 3; k++) {
        const a = Math.PI / 2 + (k * Math.PI) / 3;
        g.moveTo(Math.cos(a) * 30, Math.sin(a) * 30 - 2);
        g.lineTo(-Math.cos(a) * 30, -Math.sin(a) * 30 - 2);
      }
    });
  },
  pillar(g, ink) {
    g.fillStyle = ink;
    g.fillRect(-24, -30, 48, 9);
    g.fillRect(-24, 18, 48, 9);
    for (const x of [-14, 0, 14]) g.fillRect(x - 4, -21, 8, 39);
  },
  bolt(g, ink) {
    fillPath(g, boltPoints, ink);
  },
  crown(g, ink) {
    fillPath(g, crownPoints, ink);
  },
  cloud(g, ink) {
    disc(g, -15, 2, 12, 12, ink);
    disc(g, 15, 2, 12, 12, ink);
    disc(g, 0, -7, 16, 16, ink);
    g.fillRect(-28, 6, 56, 12);
  },
  eye(g, ink, field) {
    disc(g, 0, -2, 30, 16, ink);
    disc(g, 0, -2, 9, 9, field);
  },
  tower(g, ink) {
    strokeLines(g, ink, () => {
      path(g, towerPoints);
      g.moveTo(-6, 28);
      g.lineTo(-6, 16);
      g.arc(0, 16, 6, Math.PI, 0);
      g.lineTo(6, 28);
    });
  },
  swirl(g, ink) {
    strokeLines(g, ink, () => {
      for (let a = 0; a <= 11; a += 0.1) {
        const r = 2.5 * a;
        const x = Math.cos(a) * r;
        const y = Math.sin(a) * r - 2;
        if (a === 0) g.moveTo(x, y);
        else g.lineTo(x, y);
      }
    });
  },
  talon(g, ink) {
    for (const a of [-0.5, 0, 0.5]) {
      g.save();
      g.translate(0, -28);
      g.rotate(a);
      fillPath(g, [[-6, 0], [6, 0], [0, 54]], ink);
      g.restore();
    }
  },
  mask(g, ink, field) {
    disc(g, 0, 0, 22, 28, ink);
    disc(g, -10, -6, 7, 3.6, field, 0.4);
    disc(g, 10, -6, 7, 3.6, field, -0.4);
  },
  axe(g, ink) {
    g.fillStyle = ink;
    g.fillRect(-3, -36, 6, 70);
    axeBlade(g, -1, ink);
    axeBlade(g, 1, ink);
  },
  target(g, ink) {
    strokeLines(g, ink, () => {
      g.moveTo(26, 0);
      g.arc(0, 0, 26, 0, Math.PI * 2);
      g.moveTo(12, 0);
      g.arc(0, 0, 12, 0, Math.PI * 2);
    });
    disc(g, 0, 0, 3, 3, ink);
  },
});

export const motifFor = (icon) => (Object.hasOwn(emblemMotifs, icon) ? emblemMotifs[icon] : emblemMotifs.target);
