import { Group, Matrix4, Quaternion, Vector3 } from 'three';

// Groups in the avatar's inner body that follow a bone of the model each
// frame. A turning attachment also takes the bone's rotation since the
// avatar was built, so gear modelled on the rest pose stays on its limb; a
// plain one only moves with the bone (the hand mount keeps the weapon
// pointing ahead of the body).

const _inv = new Matrix4();
const _m = new Matrix4();
const _p = new Vector3();
const _s = new Vector3();
const _q = new Quaternion();
const _o = new Vector3();
const _f = new Vector3();

// The bone's placement in the body's frame, into p and q.
export function boneInBody(body, bone, p, q) {
  _inv.copy(body.matrixWorld).invert();
  _m.multiplyMatrices(_inv, bone.matrixWorld);
  _m.decompose(p, q, _s);
}

// Needs the body's world matrices current (the rest pose when building).
export function makeAttachment(body, bone, turn, offset = null) {
  const node = new Group();
  node.name = 'follow:' + bone.name;
  body.add(node);
  const restInv = new Quaternion();
  boneInBody(body, bone, _p, restInv);
  restInv.invert();
  const a = { node, bone, turn, offset: new Vector3(), restInv, from: null, reach: 0 };
  if (offset) a.offset.copy(offset);
  return a;
}

// Carries a plain attachment `reach` further along the line from the bone
// `from` through its own bone: the palm beyond the wrist, whichever way the
// forearm points (rigs often have no finger bones to find it by).
export function reachFrom(a, from, reach) {
  a.from = from;
  a.reach = reach;
  return a;
}

export function followBones(body, follow) {
  _inv.copy(body.matrixWorld).invert();
  for (let i = 0; i < follow.length; i++) {
    const a = follow[i];
    _m.multiplyMatrices(_inv, a.bone.matrixWorld);
    _m.decompose(_p, _q, _s);
    if (a.turn) {
      _q.multiply(a.restInv);
      a.node.quaternion.copy(_q);
      _o.copy(a.offset).applyQuaternion(_q);
      a.node.position.copy(_p).add(_o);
    } else {
      a.node.position.copy(_p).add(a.offset);
      if (a.from) {
        _m.multiplyMatrices(_inv, a.from.matrixWorld);
        _f.setFromMatrixPosition(_m);
        _f.subVectors(_p, _f);
        const l = _f.length();
        if (l > 1e-9) a.node.position.addScaledVector(_f, a.reach / l);
      }
    }
  }
}
