// The numbers every movement mode and the action half of a tick share.
// Rates are per second; the tick multiplies them by its length.
export const actorLimits = Object.freeze({
  gravity: 26, // m/s²
  jumpSpeed: 10, // m/s
  jumpBoost: 1.22, // × jump speed with the `jump` effect
  airJump: 0.95, // × jump speed for the double jump
  coyote: 0.12, // s a jump is still allowed after leaving the ground
  sprint: 1.35, // × speed on foot
  footStep: 0.34, // m, longest walking substep
  flyStep: 0.5, // m, longest substep on boards, swimming and flying
  dragonStep: 1.5, // m, longest dragon substep
  groundRate: 70, // m/s² of horizontal change on the ground
  slickHuman: 13, // m/s² on slick ground, humans
  slickBot: 30, // m/s² on slick ground, bots: they cannot feel their way
  wingRate: 40, // m/s² in the air with wings
  glideRate: 30, // m/s² while gliding
  airRate: 16, // m/s² otherwise in the air
  staggerControl: 0.15, // × rate while staggered
  glideSpeed: 1.5, // × speed while gliding
  diveSpeed: 1.9, // × speed while diving
  wingUp: 9, // m/s climb with wings
  wingDown: -9, // m/s descent with wings
  wingSink: -1.2, // m/s with neither
  wingVRate: 45, // m/s²
  diveVy: -46, // m/s
  diveRate: 50, // m/s²
  glideVy: -5.5, // m/s
  glideVRate: 90, // m/s²
  dashSlamR: 3.8, // m
  dashSlamDmg: 30,
  dashKnockFoot: 11,
  dashKnockFly: 9,
  pullSpeed: 27, // m/s, rope pull on foot
  pullEnd: 1.8, // m
  pullLift: 0.4, // m above the target
  flyPullSpeed: 24, // m/s
  flyPullEnd: 2, // m
  flyRate: 24, // m/s² swimming and flying
  strokeRate: 13, // m/s² during a swim stroke
  staggerFlyRate: 6, // m/s² staggered in flight
  swimFactor: 0.92,
  flySprint: 1.6,
  stroke: 0.55, // s
  minRide: 16, // m/s, slowest board and dragon speed
  stall: 0.55, // s of braking at the slowest speed before a stall
  stallStagger: 1.1, // s
  stallBounce: 5, // m/s
  dragonCrashCd: 0.9, // s between crash hits
  burnRate: 3.4, // damage per second
  atkAnimFall: 3, // per second
  grabCdHit: 0.3, // s
  grabCdMiss: 0.6, // s
  skillRetry: 0.4, // s
});
