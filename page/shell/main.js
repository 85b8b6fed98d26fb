import { App } from './App.js';
// Registers the built worlds before the first match (the backdrop) is made.
import '../worlds/registerWorlds.js';

const app = new App();
window.__crv = app;
app.init();
