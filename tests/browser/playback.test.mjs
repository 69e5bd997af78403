// Play to a stand-in Web MIDI output that records send(data, timestamp): a song with tempo
// changes, exclusive messages (one divided into packets), an escape packet and two tracks goes
// out as its channel and exclusive events and the escape's bytes in the order of time, timed
// by the tempo map; with "Pace
// exclusive" the exclusive messages stand 40 ms apart and a reset 50 ms before what follows.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { endOfTrack, header, midi, track } from './support/midi_files.mjs';
import { nativeListing } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

// Runs in the page before its scripts: one output, whose sends land in window.sent.
function standInOutput() {
  window.sent = [];
  const output = {
    id: 'a',
    name: 'SC-55',
    state: 'connected',
    send: (data, timestamp) => window.sent.push([[...data], timestamp]),
    clear: () => window.sent.push(['clear']),
  };
  const access = new EventTarget();
  access.outputs = new Map([['a', output]]);
  Object.defineProperty(Navigator.prototype, 'requestMIDIAccess', {
    value: () => Promise.resolve(access),
    configurable: true,
  });
}

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('playback', { init: { script: standInOutput } });
  dir = scratch('playback');
});
after(() => driver?.close());

const GM_ON = [0xf0, 0x7e, 0x7f, 0x09, 0x01, 0xf7];
const GS_RESET = [0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7];
const REVERB = [0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0b, 0xf7];
const sysex = (bytes) => [0xf0, bytes.length - 1, ...bytes.slice(1)];

// Division 96: 120 beats a minute, 60 from tick 96, 240 from tick 192. Track 1 divides the
// reverb message into an F0 packet at tick 192 and an F7 packet 24 ticks on; track 2 sends a
// song select (F3 01) at tick 144 by an escape packet, which continues no message.
const song = midi(
  header(3, { division: 96 }),
  track([0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20, 0x60, 0xff, 0x51, 3, 0x0f, 0x42, 0x40,
    0x60, 0xff, 0x51, 3, 0x03, 0xd0, 0x90, 0x60, ...endOfTrack.slice(1)]),
  track([0, ...sysex(GM_ON), 0, ...sysex(GS_RESET), 0, 0xc0, 5, 0, 0x90, 60, 100,
    48, 0x80, 60, 64, 48, 0x90, 62, 100, 96, 0x80, 62, 64,
    0, 0xf0, 4, 0x41, 0x10, 0x42, 0x12, 24, 0xf7, 6, ...REVERB.slice(5),
    24, 0x90, 64, 100, 48, 0x80, 64, 64, ...endOfTrack]),
  track([0, 0xc1, 48, 96, 0x91, 48, 100, 48, 0xf7, 2, 0xf3, 1, 48, 0x81, 48, 64,
    ...endOfTrack]),
);

// What the song sends, in order, with its time in ms by the tempo map.
const secondsOf = (tick) =>
  tick <= 96 ? tick / 192 : tick <= 192 ? 0.5 + (tick - 96) / 96 : 1.5 + (tick - 192) / 384;
const expected = [
  [0, GM_ON], [0, GS_RESET], [0, [0xc0, 5]], [0, [0x90, 60, 100]], [0, [0xc1, 48]],
  [48, [0x80, 60, 64]], [96, [0x90, 62, 100]], [96, [0x91, 48, 100]], [144, [0xf3, 1]],
  [192, [0x80, 62, 64]], [192, [0x81, 48, 64]], [216, REVERB],
  [240, [0x90, 64, 100]], [288, [0x80, 64, 64]],
].map(([tick, bytes]) => ({ ms: 1000 * secondsOf(tick), bytes }));

// Plays the song from the selected line (from the start with none) to its end; returns what
// was sent after the clean-up that Play starts with.
async function played() {
  await driver.page.evaluate(() => {
    window.sent = [];
  });
  await driver.click('Play');
  // While it plays, the playhead moves over the roll and marks the listing's line.
  await driver.page.waitForSelector('#roll .playhead');
  await driver.page.waitForSelector('#listing .line.playing');
  await driver.page.waitForFunction(
    () => document.getElementById('status').textContent === 'Played to the end.',
    { timeout: 20_000 },
  );
  const sent = await driver.page.evaluate(() => window.sent);
  assert.equal(await driver.page.$('#roll .playhead'), null, 'the playhead goes at the end');
  // Play starts by stopping what played before: a clear and the clean-up of every channel.
  return sent.slice(sent.findLastIndex((entry) => entry[0] === 'clear') + 33);
}

const isExclusive = (bytes) => bytes[0] === 0xf0;

test('Play sends the channel and exclusive events in the order of time, timed by the tempo map', async () => {
  const path = await driver.openFile(dir, 'song.mid', song);
  const listing = nativeListing(path).toString('latin1');
  assert.equal(listing.match(/F7_sts/g)?.length, 2, 'a divided message and an escape packet');
  assert.equal(await driver.page.$eval('#play', (play) => play.disabled), false);
  const sent = await played();
  assert.deepEqual(sent.map(([bytes]) => bytes), expected.map((e) => e.bytes));
  const start = sent[0][1];
  sent.forEach(([bytes, timestamp], i) => {
    const drift = timestamp - start - expected[i].ms;
    assert.ok(Math.abs(drift) <= 2, `message ${i} ${bytes}: ${drift.toFixed(2)} ms off`);
    if (i > 0) {
      const step = timestamp - sent[i - 1][1] - (expected[i].ms - expected[i - 1].ms);
      assert.ok(Math.abs(step) <= 2, `step to message ${i}: ${step.toFixed(2)} ms off`);
    }
  });
});

test('with "Pace exclusive", exclusive messages stand 40 ms apart, resets 50 ms', async () => {
  await driver.openFile(dir, 'song.mid', song);
  await driver.setChecked('Pace exclusive', true);
  const sent = await played();
  assert.deepEqual(sent.map(([bytes]) => bytes), expected.map((e) => e.bytes));
  for (let i = 1; i < sent.length; ++i) {
    const gap = sent[i][1] - sent[i - 1][1];
    const songGap = expected[i].ms - expected[i - 1].ms;
    assert.ok(gap >= songGap - 2, `no gap shrinks: message ${i}`);
    if (i <= 2) assert.ok(gap >= 50, `after a reset: ${gap.toFixed(1)} ms`);
    if (isExclusive(sent[i][0]) && isExclusive(sent[i - 1][0])) assert.ok(gap >= 40);
  }
  // The last exclusive message is 216 ticks on; what follows it keeps its step.
  const reverb = sent.findIndex(([bytes]) => bytes[6] === 0x01);
  assert.ok(sent[reverb][1] - sent[1][1] >= expected[reverb].ms - expected[1].ms - 2);
});

test('from a selected line, what is in force there goes first, then the song from there', async () => {
  const path = await driver.openFile(dir, 'song.mid', song);
  await driver.setChecked('Pace exclusive', false);
  const lines = nativeListing(path).toString('latin1').split('\n');
  await driver.selectLine(lines.findIndex((line) => / k=x3e v=x64/.test(line)) + 1);
  const sent = await played();
  const from = expected.findIndex((e) => e.bytes[0] === 0x90 && e.bytes[1] === 62);
  const inForce = [GM_ON, GS_RESET, [0xc0, 5], [0xc1, 48]];
  assert.deepEqual(sent.map(([bytes]) => bytes),
    [...inForce, ...expected.slice(from).map((e) => e.bytes)]);
  const start = sent[0][1];
  sent.forEach(([bytes, timestamp], i) => {
    const ms = i < inForce.length ? 0 : expected[from + i - inForce.length].ms - expected[from].ms;
    assert.ok(Math.abs(timestamp - start - ms) <= 2, `message ${i} ${bytes}`);
  });
});
