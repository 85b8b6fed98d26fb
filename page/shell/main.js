import { App } from './App.js';

const app = new App();
window.__crv = app;
app.init();
