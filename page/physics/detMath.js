// Transcendental functions for the simulation. Placeholder: forwards to Math
// until the engine-independent versions land; the API is final.
export const sin = Math.sin;
export const cos = Math.cos;
export const tan = Math.tan;
export const atan = Math.atan;
export const atan2 = Math.atan2;
export const asin = Math.asin;
export const acos = Math.acos;
export const exp = Math.exp;
export const log = Math.log;
export const pow = Math.pow;
export const hypot = Math.hypot;
