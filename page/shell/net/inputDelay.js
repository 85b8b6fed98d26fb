// The input delay in ticks for a measured round trip: half of it plus a
// 25 ms margin, in 16.7 ms ticks, held between 3 and 14.
export const inputDelay = (rttMs) => Math.min(14, Math.max(3, Math.ceil((rttMs / 2 + 25) / 16.7)));
