import { MeshPhysicalMaterial, MeshStandardMaterial } from 'three';
import { hexColour } from '../base/hexColour.js';

// Materials of one creature model (never shared between models, since waking
// one beast must not light another's eyes). `surface` is the surface material
// builder; without it the fur stays a plain sheen material.

export function furMaterial(coat, frozen, surface) {
  const m = new MeshPhysicalMaterial({
    color: hexColour(coat), roughness: 0.9, sheen: 1, sheenRoughness: 0.45, sheenColor: 0xffffff,
  });
  if (frozen) {
    m.emissive.setHex(0x9fb4c6);
    m.emissiveIntensity = 0.5;
  }
  if (surface) surface(m, 'freshsnow', 0.06, { min: 0.03, tint: 0.75, gain: 1.05, norm: 0.8 });
  return m;
}

export const boneMaterial = () => new MeshPhysicalMaterial({ color: 0xfff1d6, roughness: 0.3, clearcoat: 0.6 });

export const eyeMaterial = () => new MeshStandardMaterial({ color: 0x9fd0ff, emissive: 0x4f9dff, emissiveIntensity: 0.5 });

export const blindEyeMaterial = () => new MeshStandardMaterial({ color: 0x1c1418 });

// Awake: the eyes burn red.
export function wakeEyes(m) {
  m.color.setHex(0xff2018);
  m.emissive.setHex(0xff1a10);
  m.emissiveIntensity = 5;
}
