// The page's MIDI output: the "Output" select of the Web MIDI outputs, "Play" and "Stop".
// Access is asked for with exclusive messages allowed, which the modules' setups need. Without
// an output the page says why, and Play stands disabled with the reason in its title. Stop,
// and leaving the page, silence the output.

import { MidiScheduler } from './midi_scheduler.js';

export class MidiOutputs {
  // elements: { select, play, stop, pace, note }; midi: the navigator; messages() gives what
  // Play sends, [{ ms, bytes, line }], or null with the reason announced; hasFile() tells
  // whether a file is open; onStatus(text) announces what happened; onPlay(scheduler,
  // messages) is told when playing starts, onHalt() when it ends or is stopped.
  constructor({ elements, midi, messages, hasFile, onStatus, onPlay, onHalt }) {
    Object.assign(this, elements, { messages, hasFile, onStatus, onPlay, onHalt });
    this.access = null;
    this.scheduler = null;
    this.why = 'Asking for MIDI access…';
    this.select.addEventListener('change', () => this.choose());
    this.play.addEventListener('click', () => this.start());
    this.stop.addEventListener('click', () => this.silence());
    globalThis.addEventListener('pagehide', () => this.silence());
    this.update();
    this.ask(midi);
  }

  async ask(midi) {
    if (typeof midi.requestMIDIAccess !== 'function') {
      this.unavailable('No MIDI output to play to: this browser has no Web MIDI.');
      return;
    }
    try {
      this.access = await midi.requestMIDIAccess({ sysex: true });
    } catch (error) {
      const why = String(error.message).replace(/\.$/, '');
      this.unavailable(`No MIDI output to play to: access was refused (${why}).`);
      return;
    }
    this.access.addEventListener?.('statechange', () => this.listOutputs());
    this.listOutputs();
  }

  unavailable(why) {
    this.why = why;
    this.select.replaceChildren(new Option('no MIDI output', ''));
    this.select.disabled = true;
    this.update();
  }

  // Fills the select with the outputs connected, keeping the one chosen while it stays.
  listOutputs() {
    const outputs = [...this.access.outputs.values()].filter(
      (output) => output.state !== 'disconnected',
    );
    if (outputs.length === 0) {
      this.unavailable('No MIDI output to play to: none is connected.');
      this.choose();
      return;
    }
    const chosen = this.select.value;
    this.select.replaceChildren(...outputs.map((output) => new Option(output.name, output.id)));
    if (outputs.some((output) => output.id === chosen)) this.select.value = chosen;
    this.select.disabled = false;
    this.why = '';
    this.choose();
  }

  // Takes the output the select names, silencing the one it replaces.
  choose() {
    const output = this.select.value ? this.access?.outputs.get(this.select.value) : undefined;
    if (this.scheduler?.output !== output) {
      const previous = this.scheduler?.output;
      // An output unplugged takes no more messages, but its player is stopped all the same.
      if (this.scheduler?.playing) {
        if (previous.state === 'disconnected') this.scheduler.halt();
        else this.scheduler.stop();
        this.onHalt();
      }
      this.scheduler = output ? new MidiScheduler(output) : null;
    }
    this.update();
  }

  // Why Play cannot play now, or ''.
  playReason() {
    if (this.why) return this.why;
    return this.hasFile() ? '' : 'Open a file to play it.';
  }

  // Enables Play and Stop as far as they can be used, Play's title telling why not.
  update() {
    const reason = this.playReason();
    this.play.disabled = reason !== '';
    this.play.title = reason;
    this.stop.disabled = this.scheduler === null;
    this.note.textContent = this.why || `Output: ${this.select.selectedOptions[0]?.text ?? ''}`;
  }

  start() {
    if (this.playReason()) return;
    this.scheduler.stop();
    this.onHalt();
    const messages = this.messages();
    if (!messages) return;
    this.scheduler.play(messages, {
      paceExclusive: this.pace.checked,
      onEnd: () => {
        this.onHalt();
        this.onStatus('Played to the end.');
      },
      onError: (error, message) => {
        this.onHalt();
        this.onStatus(`The output refused line ${message.line}: ${error.message}`);
      },
    });
    this.onPlay(this.scheduler, messages);
    this.onStatus(`Playing to ${this.scheduler.output.name}.`);
  }

  silence() {
    if (!this.scheduler) return;
    this.scheduler.stop();
    this.onHalt();
    this.onStatus('Stopped: the notes sounding released, every channel silenced.');
  }
}
