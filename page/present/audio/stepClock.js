// The time line of a music generator: steps of a fixed length from a start
// time on the audio clock. A step that falls behind the clock (the page
// stalled past the look-ahead) starts now instead of in the past, and the
// steps it would have played are dropped rather than fired all at once.
export class StepClock {
  constructor(start, length) {
    this.count = 0; // the next step's number
    this.next = start; // its time, s
    this.length = length;
  }

  // Hands `onStep(count, time)` every step that begins before `until`.
  take(now, until, onStep) {
    while (this.next < until) {
      if (this.next < now) this.next = now;
      onStep(this.count, this.next);
      this.count++;
      this.next += this.length;
    }
  }
}
