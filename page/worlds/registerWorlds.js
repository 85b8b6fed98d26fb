import { registerBuilder } from './builderRegistry.js';
import { whiteWorld } from './white/whiteWorld.js';

// Registers every finished world's builder; imported once at start by the
// page and by the headless runner.
export function registerWorlds() {
  registerBuilder('white', whiteWorld);
}

registerWorlds();
