import { App } from './App.js';
import { characterBlobs } from './characterBlobs.js';
import { loadCharacters } from '../actors/avatar/loadCharacters.js';
// Registers the built worlds before the first match (the backdrop) is made.
import '../worlds/registerWorlds.js';

const app = new App({ parts: { loadCharacters: () => loadCharacters(characterBlobs) } });
window.__crv = app;
app.init();
