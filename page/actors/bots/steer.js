// Turns a bot's target into its wanted direction and `cmd` by the actor's
// way of moving. Filled in by its own change.
export function steer(bot, target, dt) {}
