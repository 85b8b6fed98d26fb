// A character's whole body: skeleton, tagged parts, their field and the eyes.
import { bodyParams } from './bodyParams.js';
import { skeleton } from './skeleton.js';
import { torsoParts } from './torsoParts.js';
import { armParts } from './armParts.js';
import { legParts } from './legParts.js';
import { headParts } from './headParts.js';
import { hairParts } from './hairParts.js';
import { bodyField } from './bodyField.js';

export function characterBody(kind) {
  const P = bodyParams[kind];
  if (!P) throw new Error(`no character "${kind}"`);
  const sk = skeleton(P);
  const B = Object.fromEntries(sk.map((b) => [b.name, b.head]));
  const parts = [...torsoParts(P, B), ...armParts(P, B), ...legParts(P, B)];
  const head = headParts(P, parts);
  parts.push(...head.parts);
  parts.push(...hairParts(P, head.parts, head.cranium));
  return { P, skeleton: sk, parts, sdf: bodyField(parts), eyes: head.eyes };
}
