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
  rideSpeed: 1.5, // × a ride's top speed with the `speed` effect
  rideSlow: 0.5, // × a ride's top speed with the `slow` effect
  rideDeadZone: 0.1, // of a forward or back press, below which a ride coasts
  // Boards, down the course.
  boardCruise: 38, // m/s, top speed
  boardSprint: 46, // m/s, top speed at a sprint
  boardBurden: 32, // m/s, top speed carrying an Artifact
  boardHaste: 1.15, // × top speed with the `haste` effect
  boardTuck: 1.12, // × top speed crouched
  boardPush: 11, // m/s² pushing ahead
  boardSprintPush: 16, // m/s² pushing ahead at a sprint
  boardTuckPush: 1.25, // × push crouched
  boardBrake: 26, // m/s²
  boardCoast: 30, // m/s the board settles to with neither, at most its top
  boardCoastRate: 5, // m/s²
  boardStrafe: 9, // m/s across the heading at a full sideways press
  boardOffCourse: 1.3, // rad from the course heading, at most
  boardTurn: 2.6, // rad/s
  boardTrim: 0.12, // rad: the board rides level with the nose a little down
  boardLevel: 0.05, // rad of trimmed pitch within which it holds its height
  boardClimb: 1.1, // × sin(pitch) × speed, the climb or descent
  boardClimbMax: 20, // m/s
  boardDescentMax: 24, // m/s
  boardStaggerVy: -14, // m/s, sinking while staggered
  boardLift: 14, // m/s more climb while jump is held
  boardVRate: 60, // m/s² of vertical change
  // Dragons and pods.
  dragonCruise: 34, // m/s, top speed
  dragonSprint: 44, // m/s, top speed at a sprint
  dragonBurden: 30, // m/s, top speed carrying an Artifact
  dragonPush: 12, // m/s² speeding up
  dragonBrake: 16, // m/s²
  dragonCoast: 24, // m/s the mount settles to with neither
  dragonCoastRate: 4, // m/s²
  dragonTurn: 1.5, // rad/s
  dragonPitchRate: 1.2, // rad/s
  dragonMaxPitch: 1.1, // rad, up or down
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
