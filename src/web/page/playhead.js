// The playhead: while the scheduler plays, a line over the roll at the song's time and the
// listing line last sent marked, both following the clock frame by frame.

export class Playhead {
  // roll: the RollPane; view: the ListingView; clock: { now() } of the scheduler.
  constructor({ roll, view, clock = performance }) {
    Object.assign(this, { roll, view, clock });
    this.frame = 0;
  }

  // Follows `scheduler` playing `messages`, the first of which stands at `fromSeconds` of the
  // song.
  start(scheduler, messages, fromSeconds) {
    this.stop();
    const { start, times } = scheduler.schedule;
    let sent = -1;
    const step = () => {
      const elapsed = this.clock.now() - start;
      while (sent + 1 < messages.length && times[sent + 1] <= elapsed) ++sent;
      // Past a paced delay, the song's time is that of the message last sent and what has
      // passed since.
      const base = sent < 0 ? 0 : messages[sent].ms;
      const since = sent < 0 ? elapsed : elapsed - times[sent];
      this.roll.showPlayhead(fromSeconds + (base + Math.max(0, since)) / 1000);
      if (sent >= 0) this.view.showPlaying(messages[sent].line - 1);
      this.frame = requestAnimationFrame(step);
    };
    this.frame = requestAnimationFrame(step);
  }

  stop() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    this.roll.showPlayhead(null);
    this.view.showPlaying(-1);
  }
}
