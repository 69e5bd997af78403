// The scheduler of Web MIDI playback and its pacing, in Node with a stand-in output that
// records send(data, timestamp) and a clock the test moves: what is sent, when, how far ahead,
// and the clean-up that Stop sends.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { importPageModule } from './support/page_modules.mjs';

const { isReset, pacedTimes } = await importPageModule('midi_pacing.js');
const { MidiScheduler } = await importPageModule('midi_scheduler.js');

const GM_ON = [0xf0, 0x7e, 0x7f, 0x09, 0x01, 0xf7];
const GS_RESET = [0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7];
const XG_ON = [0xf0, 0x43, 0x10, 0x4c, 0x00, 0x00, 0x7e, 0x00, 0xf7];
const MT32_RESET = [0xf0, 0x41, 0x10, 0x16, 0x12, 0x7f, 0x00, 0x00, 0x01, 0xf7];
const GS_DATA = [0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x0f, 0xf7];
const noteOn = (key, velocity = 100, channel = 0) => [0x90 | channel, key, velocity];
const noteOff = (key, channel = 0) => [0x80 | channel, key, 0x40];

test('resets are told from other exclusive messages', () => {
  // [message, whether it is a reset]
  const cases = [
    [GM_ON, true],
    [[0xf0, 0x7e, 0x10, 0x09, 0x03, 0xf7], true], // GM2 System On, another device
    [GS_RESET, true],
    [[0xf0, 0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x7f, 0x00, 0x01, 0xf7], true], // mode set
    [XG_ON, true],
    [MT32_RESET, true],
    [GS_DATA, false],
    [[0xf0, 0x7e, 0x7f, 0x09, 0x01, 0x00, 0xf7], false], // one byte too many
    [[0xf0, 0x43, 0x10, 0x4c, 0x00, 0x00, 0x7e, 0x01, 0xf7], false],
    [[0xf0, 0x41, 0x10, 0x16, 0x12, 0x03, 0x00, 0x00, 0x01, 0xf7], false], // MT-32 data
    [noteOn(60), false],
  ];
  for (const [bytes, reset] of cases) assert.equal(isReset(bytes), reset, bytes.join(' '));
});

test('exclusive messages are paced, each delay moving every later message', () => {
  // [messages as [ms, bytes], the paced times]
  const cases = [
    // 40 ms from one exclusive message to the next; the note after it keeps its 5 ms.
    [[[0, GS_DATA], [10, GS_DATA], [15, noteOn(60)]], [0, 40, 45]],
    // Far enough apart already: nothing moves.
    [[[0, GS_DATA], [40, GS_DATA], [41, noteOn(60)]], [0, 40, 41]],
    // 50 ms after each reset, for whatever comes next.
    [[[0, GM_ON], [0, noteOn(60)], [1, noteOff(60)]], [0, 50, 51]],
    [[[0, GS_RESET], [20, GS_DATA], [100, noteOn(60)]], [0, 50, 130]],
    [[[5, XG_ON], [5, [0xc0, 0x10]]], [5, 55]],
    [[[0, MT32_RESET], [60, GS_DATA], [70, GS_DATA]], [0, 60, 100]],
    // Channel messages alone are never held back.
    [[[0, noteOn(60)], [0, noteOn(64)], [3, noteOff(60)]], [0, 0, 3]],
  ];
  for (const [timed, expected] of cases) {
    const messages = timed.map(([ms, bytes]) => ({ ms, bytes }));
    const paced = [...pacedTimes(messages)];
    assert.deepEqual(paced, expected, JSON.stringify(timed));
    for (let i = 1; i < messages.length; ++i) {
      assert.ok(paced[i] - paced[i - 1] >= messages[i].ms - messages[i - 1].ms, 'a gap shrank');
    }
  }
});

// A Web MIDI output that records what it is given, and a clock moved by the test whose timer
// runs each time the clock passes one of its ticks.
function standIns() {
  const sent = [];
  const output = {
    send: (data, timestamp) => sent.push({ data: [...data], timestamp, at: clock.time }),
    clear: () => sent.push({ clear: true, at: clock.time }),
  };
  const clock = {
    time: 1000,
    timers: new Set(),
    now: () => clock.time,
    every(ms, tick) {
      const timer = { ms, tick, due: clock.time + ms };
      clock.timers.add(timer);
      return () => clock.timers.delete(timer);
    },
    advanceTo(time) {
      for (;;) {
        const next = [...clock.timers].sort((a, b) => a.due - b.due)[0];
        if (!next || next.due > time) break;
        clock.time = next.due;
        next.due += next.ms;
        next.tick();
      }
      clock.time = time;
    },
  };
  return { sent, output, clock };
}

test('messages are sent a little ahead, with the timestamps of their times', () => {
  const { sent, output, clock } = standIns();
  const messages = [0, 0, 90, 400, 1000, 1003].map((ms, line) => ({
    ms,
    bytes: line % 2 === 0 ? noteOn(60 + line) : noteOff(59 + line),
    line: line + 10,
  }));
  let ended = null;
  const scheduler = new MidiScheduler(output, clock);
  scheduler.play(messages, { onEnd: () => (ended = clock.time) });
  const start = sent[0].timestamp;
  assert.ok(start > 1000, 'the first message is given room to be sent');
  clock.advanceTo(start + 2000);
  assert.deepEqual(
    sent.map((s) => s.data),
    messages.map((m) => m.bytes),
  );
  assert.deepEqual(
    sent.map((s) => s.timestamp - start),
    messages.map((m) => m.ms),
  );
  for (const { timestamp, at } of sent) {
    assert.ok(timestamp >= at, `sent late: ${timestamp} at ${at}`);
    assert.ok(timestamp - at <= 200, `sent ${timestamp - at} ms ahead`);
  }
  assert.ok(ended >= start + 1003 && ended < start + 1003 + 100, `ended at ${ended}`);
  assert.equal(scheduler.playing, false);
  assert.equal(clock.timers.size, 0);
});

test('with pacing, the exclusive messages are sent 40 ms apart', () => {
  const { sent, output, clock } = standIns();
  const messages = [GS_RESET, GS_DATA, GS_DATA, noteOn(60)].map((bytes, line) => ({
    ms: line,
    bytes,
    line,
  }));
  new MidiScheduler(output, clock).play(messages, { paceExclusive: true });
  clock.advanceTo(2000);
  const start = sent[0].timestamp;
  assert.deepEqual(
    sent.map((s) => s.timestamp - start),
    [0, 50, 90, 91],
  );
});

test('Stop drops what was sent ahead, releases the notes sounding, silences all channels', () => {
  const { sent, output, clock } = standIns();
  const messages = [
    { ms: 0, bytes: noteOn(60), line: 1 },
    { ms: 0, bytes: noteOn(64, 90, 9), line: 2 },
    { ms: 0, bytes: noteOn(67, 80, 3), line: 3 },
    { ms: 10, bytes: noteOn(60, 0), line: 4 }, // a note-on of velocity 0 releases
    { ms: 20, bytes: noteOn(67, 70, 3), line: 5 }, // the same key twice: two notes
    { ms: 5000, bytes: noteOn(72), line: 6 },
  ];
  const scheduler = new MidiScheduler(output, clock);
  scheduler.play(messages);
  clock.advanceTo(1500);
  const played = sent.length;
  assert.equal(played, 5);
  scheduler.stop();
  clock.advanceTo(10_000);
  const cleanUp = sent.slice(played);
  const channelMode = (controller) =>
    Array.from({ length: 16 }, (_, channel) => [0xb0 | channel, controller, 0]);
  const expected = [
    { clear: true },
    ...[[0x89, 64, 0], [0x83, 67, 0], [0x83, 67, 0]].map((data) => ({ data })),
    ...channelMode(120).flatMap((allSoundOff, channel) => [
      { data: allSoundOff },
      { data: channelMode(121)[channel] },
    ]),
  ];
  assert.deepEqual(
    cleanUp.map(({ clear, data }) => (clear ? { clear } : { data })),
    expected,
  );
  assert.ok(cleanUp.every((s) => s.timestamp === undefined), 'the clean-up goes at once');
  assert.equal(scheduler.playing, false);
  // A second Stop has no notes left to release.
  scheduler.stop();
  assert.equal(sent.length - played - cleanUp.length, 1 + 32);
});

test('a message the output refuses stops the playing, with the line it stands on', () => {
  const { sent, output, clock } = standIns();
  const send = output.send;
  output.send = (data, timestamp) => {
    if (data[0] === 0xf0) throw new TypeError('exclusive messages are not allowed');
    send(data, timestamp);
  };
  const messages = [
    { ms: 0, bytes: noteOn(60), line: 40 },
    { ms: 10, bytes: GS_DATA, line: 41 },
    { ms: 20, bytes: noteOn(62), line: 42 },
  ];
  const refused = [];
  const scheduler = new MidiScheduler(output, clock);
  scheduler.play(messages, { onError: (error, message) => refused.push([error.message, message]) });
  clock.advanceTo(3000);
  assert.deepEqual(refused, [['exclusive messages are not allowed', messages[1]]]);
  assert.equal(scheduler.playing, false);
  // The note played, then the clean-up releasing it; the message after it never goes.
  assert.deepEqual(
    sent.slice(0, 3).map((s) => s.data ?? 'clear'),
    [noteOn(60), 'clear', [0x80, 60, 0]],
  );
  assert.equal(sent.length, 3 + 32);
});
