import { DodecahedronGeometry, Group, IcosahedronGeometry, Mesh, MeshStandardMaterial } from 'three';
import { hexColour } from '../base/hexColour.js';
import { glowSprite, glowSpriteMaterial } from '../base/softGlow.js';
import { unitCone, unitCylinder, unitOcta } from '../base/unitGeometries.js';

const size = 0.32; // m, the gem's radius
const haloWidth = 1.7; // m across, soft to nothing at its rim
const haloOpacity = 0.45;
let ruby = null;
let sapphire = null;

// The cut's pieces, at unit size; the equipped cut only ever shapes the
// human's own team's Artifact.
function cutPieces(cut, mat) {
  if (cut === 'g_diamond') {
    const crown = new Mesh(unitCylinder, mat);
    crown.scale.set(1, 0.25, 1);
    crown.position.y = 0.125;
    const point = new Mesh(unitCone, mat);
    point.rotation.x = Math.PI; // the cone's tip down
    point.scale.set(1, 1.1, 1);
    point.position.y = -0.55;
    return [crown, point];
  }
  if (cut === 'g_ruby' || cut === 'g_sapphire') {
    const geo = cut === 'g_ruby' ? (ruby ??= new DodecahedronGeometry(1)) : (sapphire ??= new IcosahedronGeometry(1));
    const m = new Mesh(geo, mat);
    m.scale.y = 1.25;
    return [m];
  }
  return [new Mesh(unitOcta, mat)];
}

// The gem model: a glowing core that spins inside a group that floats,
// with a soft additive halo in its colour; the halo sits at the gem's
// centre, so the gem's own front hides it there and it shows around the
// gem, behind it. `core` and `mat` are what syncVisuals and dispose need.
export function gemModel(colour, cut) {
  const n = hexColour(colour);
  const mat = new MeshStandardMaterial({ color: n, emissive: n, emissiveIntensity: 2.2, metalness: 0.1, roughness: 0.2 });
  const root = new Group();
  const core = new Group();
  for (const p of cutPieces(cut, mat)) core.add(p);
  core.scale.setScalar(size);
  root.add(core);
  const halo = glowSprite(glowSpriteMaterial(n, haloOpacity), haloWidth);
  root.add(halo);
  root.userData.core = core;
  root.userData.mat = mat;
  root.userData.halo = halo;
  return root;
}

export function disposeGem(root) {
  root.removeFromParent();
  root.userData.mat?.dispose();
  root.userData.halo?.material.dispose();
}

// Per drawn frame: hide, float, bob, spin and scale the two gems over their
// holders. Frame time only; nothing here is read by the simulation.
export function syncGems(match, dt) {
  match.vt = (match.vt ?? 0) + dt;
  const t = match.vt;
  const gems = match.gems;
  for (const gem of gems) {
    const mesh = gem.mesh;
    if (!mesh) continue;
    const h = gem.holder;
    mesh.visible = !h.mech && !(h.has('invis') && h.team !== match.viewTeam);
    if (!mesh.visible) continue;
    const at = !h.alive && h.respPos ? h.respPos : h.pos;
    const lift = h.pod ? 2.6 : h.mode === 'dragon' ? 6.5 : h.hgt + 0.75 + (h.mode === 'board' ? 0.4 : 0);
    let x = at.x;
    let z = at.z;
    const other = gems[1 - gem.team];
    if (other.holder === h) {
      const a = 2 * t + gem.team * Math.PI;
      x += 0.5 * Math.cos(a);
      z += 0.5 * Math.sin(a);
    }
    mesh.position.set(x, at.y + lift + 0.08 * Math.sin(2.4 * t + gem.team), z);
    mesh.scale.setScalar(h.pod ? 1.6 : h.mode === 'dragon' ? 3 : h.easyT > 0 ? 1.5 : 1);
    mesh.userData.core.rotation.y += 1.6 * dt;
  }
}

