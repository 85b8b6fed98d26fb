// The frequency of a MIDI note number, A4 (69) at 440 Hz.
export const midiHz = (note) => 440 * 2 ** ((note - 69) / 12);
