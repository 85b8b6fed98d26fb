import { Color, DoubleSide, MeshPhysicalMaterial, MeshStandardMaterial } from 'three';

// One material per use, made once per scenery and disposed with it. The
// opaque variants stand in for transmissive ice, which costs too much on
// software renderers; the look (pale, glassy, glowing from inside) is kept.

export function whiteMaterials() {
  const m = {
    floor: new MeshStandardMaterial({ color: 0xffffff, vertexColors: true, roughness: 0.4, metalness: 0 }),
    ice: new MeshPhysicalMaterial({
      color: 0xd4eeff, roughness: 0.2, clearcoat: 1, clearcoatRoughness: 0.15, ior: 1.31,
      transparent: true, opacity: 0.93, emissive: new Color(0x2c6088), emissiveIntensity: 0.45,
    }),
    rock: new MeshStandardMaterial({ color: 0x8a8f9a, roughness: 0.95, flatShading: false }),
    cliff: new MeshStandardMaterial({
      color: 0x9fd6ff, roughness: 0.3, transparent: true, opacity: 0.24, depthWrite: false, side: DoubleSide,
    }),
    inner: new MeshStandardMaterial({ color: 0xa4d6f2, roughness: 0.4, emissive: new Color(0x2a74aa), emissiveIntensity: 1.1, side: DoubleSide }),
    cap: new MeshStandardMaterial({ color: 0xf4f8ff, roughness: 0.85, side: DoubleSide }),
    range: new MeshStandardMaterial({ color: 0x9aa0ac, roughness: 0.95, vertexColors: true }),
    crack: new MeshStandardMaterial({ color: 0x06182c, roughness: 0.6, polygonOffset: true, polygonOffsetFactor: -2 }),
    warn: new MeshStandardMaterial({ color: 0xff2a20, emissive: new Color(0xff2a20), emissiveIntensity: 0.8, transparent: true, opacity: 0.55, depthWrite: false }),
    fire: new MeshStandardMaterial({ color: 0xff8a20, emissive: new Color(0xff7a10), emissiveIntensity: 2.2, transparent: true, opacity: 0.7, depthWrite: false }),
  };
  m.dispose = () => {
    for (const v of Object.values(m)) if (v && typeof v.dispose === 'function' && v !== m.dispose) v.dispose();
  };
  return m;
}
