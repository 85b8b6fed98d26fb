// The two generated character models, embedded in the page as base64 text
// by the bundler. Only the page imports this; tests read the files directly.
import man from '../actors/models/man.glb';
import woman from '../actors/models/woman.glb';

export const characterBlobs = Object.freeze({ man, woman });
