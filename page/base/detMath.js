// Transcendental functions that give the same bits in every JavaScript
// engine, so two computers in lockstep stay in step. Math.sin and friends are
// only "implementation-approximated": V8, SpiderMonkey and JavaScriptCore
// may round differently in the last place, and one such bit grows into a
// different match within seconds.
//
// Why this is engine-independent: everything below is IEEE-754 double
// arithmetic that the language pins down exactly (+ - * /, comparisons,
// Math.abs/floor/trunc/max, Math.sqrt, which every engine compiles to the
// correctly rounded hardware square root), 32-bit integer operations, and
// reads and writes of a double's two words through one shared typed array.
// JavaScript has no fused multiply-add and no extended precision, so each
// expression rounds exactly where it is written. Constants are written as
// shortest round-trip decimals (at most 17 digits), which every conforming
// parser reads to the same double; their bit patterns are in the comments.
//
// The algorithms and coefficients are those of Sun's fdlibm 5.3, whose
// notice follows. fdlibm was written for exactly this: portable doubles with
// no help from the hardware.
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
//
// Accuracy, measured against 300-bit references on 240 000 to 600 000
// arguments per function (ordinary, tiny, huge, subnormal, near multiples of
// π/2, near 1): sin, cos, tan, asin, acos, atan, exp, log and pow within
// 0.86 ulp, atan2 within 1.4 ulp (fdlibm's bounds: below 1 and 2 ulp);
// hypot correctly rounded except within about 2^-50 ulp of a halfway case or
// when the result is subnormal. sin, cos and tan reduce by π/2 in up to
// three Cody–Waite pieces below 2^19·π/2 and by Payne–Hanek (1584 bits of
// 2/π) beyond, so huge arguments are as accurate as small ones.
//
// Special values follow ECMAScript's Math: NaN in, NaN out; signed zeros kept
// (sin, tan, atan, asin of -0 are -0); atan2 quadrants and its ±0 and ±∞
// cases; pow is Number::exponentiate (pow(x, ±0) is 1 even for NaN,
// pow(±1, ±∞) is NaN, a negative base with a non-integer exponent is NaN);
// hypot answers +∞ when any argument is infinite, even beside a NaN.
//
// Nothing here allocates: intermediate results travel through module-scope
// typed arrays. (An engine may still box a returned double when it does not
// inline the call, as it would for any function.)


export { sin, cos, tan } from './detTrig.js';
export { atan, atan2, asin, acos } from './detArc.js';
export { exp, log } from './detExpLog.js';
export { pow } from './detPow.js';
export { hypot } from './detHypot.js';
