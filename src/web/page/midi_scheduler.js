// Sends timed MIDI messages to a Web MIDI output a little ahead of their time: a timer looks
// ahead over the coming stretch and hands each message due in it to output.send with its
// timestamp, so that the timing holds while the page is busy. It keeps the notes sounding, so
// that stopping releases them: a note-off for each, then All Sound Off and Reset All
// Controllers on every channel. It touches nothing but the output and the clock it is given.

import { pacedTimes } from './midi_pacing.js';

// The first message goes this far after play starts, the timer looks this far ahead and runs
// this often, in ms.
const LEAD_MS = 50;
const LOOK_AHEAD_MS = 150;
const INTERVAL_MS = 25;

const ALL_SOUND_OFF = 120;
const RESET_ALL_CONTROLLERS = 121;

// The page's clock: performance.now(), the time base of Web MIDI's timestamps, and a timer.
const browserClock = {
  now: () => performance.now(),
  every(ms, tick) {
    const timer = setInterval(tick, ms);
    return () => clearInterval(timer);
  },
};

export class MidiScheduler {
  // output: a Web MIDI output (send(data, timestamp), and clear() where the browser has it);
  // clock: { now(), every(ms, tick) returning what stops the timer }.
  constructor(output, clock = browserClock) {
    this.output = output;
    this.clock = clock;
    this.stopTimer = null;
    this.schedule = null;
    // How many notes sound for each channel and key (channel * 128 + key).
    this.sounding = new Map();
  }

  get playing() {
    return this.stopTimer !== null;
  }

  // Plays `messages`, [{ ms, bytes, line }] in the order to send, ms counted from the start;
  // with paceExclusive, exclusive messages are paced. onEnd() is told when the last has been
  // played; onError(error, message) when the output refuses one, which stops the playing.
  play(messages, { paceExclusive = false, onEnd = () => {}, onError = () => {} } = {}) {
    this.halt();
    const times = paceExclusive ? pacedTimes(messages) : messages.map((message) => message.ms);
    const start = this.clock.now() + LEAD_MS;
    // When each message goes on the clock, for a playhead to follow.
    this.schedule = { start, times };
    const end = start + (times.length > 0 ? times[times.length - 1] : 0);
    let next = 0;
    const tick = () => {
      const horizon = this.clock.now() + LOOK_AHEAD_MS;
      for (; next < messages.length && start + times[next] <= horizon; ++next) {
        try {
          this.send(messages[next].bytes, start + times[next]);
        } catch (error) {
          this.stop();
          onError(error, messages[next]);
          return;
        }
      }
      if (next === messages.length && this.clock.now() >= end) {
        this.halt();
        onEnd();
      }
    };
    this.stopTimer = this.clock.every(INTERVAL_MS, tick);
    tick();
  }

  // Stops playing: drops what was sent ahead (output.clear(), where there is one), releases
  // the notes sounding and silences every channel.
  stop() {
    this.halt();
    this.output.clear?.();
    for (const [note, count] of this.sounding) {
      for (let i = 0; i < count; ++i) this.output.send([0x80 | (note >> 7), note & 0x7f, 0]);
    }
    this.sounding.clear();
    for (let channel = 0; channel < 16; ++channel) {
      this.output.send([0xb0 | channel, ALL_SOUND_OFF, 0]);
      this.output.send([0xb0 | channel, RESET_ALL_CONTROLLERS, 0]);
    }
  }

  halt() {
    this.stopTimer?.();
    this.stopTimer = null;
  }

  send(bytes, timestamp) {
    this.output.send(bytes, timestamp);
    this.keepNote(bytes);
  }

  keepNote([status, key, velocity]) {
    const kind = status & 0xf0;
    if (kind !== 0x80 && kind !== 0x90) return;
    const note = ((status & 0x0f) << 7) | key;
    const count = this.sounding.get(note) ?? 0;
    if (kind === 0x90 && velocity > 0) this.sounding.set(note, count + 1);
    else if (count > 1) this.sounding.set(note, count - 1);
    else this.sounding.delete(note);
  }
}
