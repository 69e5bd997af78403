// notes(), lineTimes() and timedMessages(): the music of a listing, told by its own lines.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { runNative, seqlist, writeScratch } from './support.mjs';

const vlq = (n) => {
  const out = [n & 0x7f];
  for (n >>= 7; n > 0; n >>= 7) out.unshift((n & 0x7f) | 0x80);
  return out;
};
const chunk = (events) => [0x4d, 0x54, 0x72, 0x6b, 0, 0, events.length >> 8, events.length & 0xff,
  ...events];
const endOfTrack = [0, 0xff, 0x2f, 0];

// Division 96; 3/4 from the start at 120 beats a minute, 240 from tick 288 (bar 2). Track 1: a
// program, a GS reset divided into an F0 and an F7 packet 48 ticks apart (the events after it
// at tick 48), controllers and notes, one of them never released.
const song = new Uint8Array([
  0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,
  ...chunk([
    0, 0xff, 0x58, 4, 3, 2, 24, 8, 0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20,
    ...vlq(288), 0xff, 0x51, 3, 0x03, 0xd0, 0x90, ...endOfTrack]),
  ...chunk([
    0, 0xc0, 5, 0, 0xf0, 4, 0x41, 0x10, 0x42, 0x12, 48, 0xf7, 6, 0x40, 0, 0x7f, 0, 0x41, 0xf7,
    0, 0xb0, 7, 100, 0, 0x90, 60, 100, ...vlq(96), 0x80, 60, 64, 0, 0x90, 74, 90,
    ...vlq(240), 0xb0, 7, 80, 0, 0x90, 62, 70, ...vlq(96), 0x90, 74, 0, ...endOfTrack]),
]);

const listingOf = (bytes) => runNative('seqlist', [writeScratch('song.mid', bytes)]).stdout;
const linesOf = (listing) => listing.toString('latin1').split('\n');
// The line (from 1) of the first listing line at or after `after` that matches `pattern`.
const lineOf = (lines, pattern, after = 0) =>
  lines.findIndex((line, i) => i >= after && pattern.test(line)) + 1;

// Seconds of a tick: 0.5 s a beat up to tick 288, 0.25 s after.
const secondsOf = (tick) => (tick <= 288 ? tick / 192 : 1.5 + (tick - 288) / 384);

test('the notes carry the lines of their note-ons and note-offs, timed by the tempo map', () => {
  const listing = listingOf(song);
  const lines = linesOf(listing);
  const notes = seqlist.notes(listing, { keepLengths: true });
  const on60 = lineOf(lines, /nt_on k=x3c/);
  const on74 = lineOf(lines, /k=x4a v=x5a/);
  const on62 = lineOf(lines, /k=x3e v=x46/);
  const rows = Array.from(notes.onLine, (line, i) => [line, notes.offLine[i], notes.track[i],
    notes.channel[i], notes.key[i], notes.velocity[i], notes.start[i], notes.end[i]]);
  assert.deepEqual(rows, [
    [on60, lineOf(lines, /n_off k=x3c/), 1, 0, 60, 100, secondsOf(48), secondsOf(144)],
    [on74, lineOf(lines, /k=x4a v=x 0/), 1, 0, 74, 90, secondsOf(144), secondsOf(480)],
    [on62, -1, 1, 0, 62, 70, secondsOf(384), secondsOf(480)],
  ]);
  assert.deepEqual(Array.from(notes.bars), [0, 1.5]);
});

test('each event line has its bar, beat, tick and seconds; other lines none', () => {
  const listing = listingOf(song);
  const lines = linesOf(listing);
  const times = seqlist.lineTimes(listing);
  assert.equal(times.length, 4 * (lines.length - 1));
  const at = (line) => Array.from(times.subarray(4 * (line - 1), 4 * line));
  assert.deepEqual(at(lineOf(lines, /k=x3e v=x46/)), [2, 2, 0, secondsOf(384)]);
  assert.deepEqual(at(lineOf(lines, /n_off k=x3c/)), [1, 2, 48, secondsOf(144)]);
  assert.ok(at(1).every(Number.isNaN));
  assert.ok(at(lineOf(lines, /^track 1/)).every(Number.isNaN));
});

const hexOf = (message) => Buffer.from(message.bytes).toString('hex');

test('the messages go in the order of time, the divided reset whole when its last packet is', () => {
  const listing = listingOf(song);
  const lines = linesOf(listing);
  const sent = seqlist.timedMessages(listing).map((m) => [m.ms, hexOf(m), m.line]);
  const f0 = lineOf(lines, /F0_sts/);
  assert.deepEqual(sent, [
    [0, 'c005', lineOf(lines, /progc/)],
    [1000 * secondsOf(48), 'f04110421240007f0041f7', f0],
    [1000 * secondsOf(48), 'b00764', lineOf(lines, /p=  7 v=100/)],
    [1000 * secondsOf(48), '903c64', lineOf(lines, /nt_on k=x3c/)],
    [1000 * secondsOf(144), '803c40', lineOf(lines, /n_off k=x3c/)],
    [1000 * secondsOf(144), '904a5a', lineOf(lines, /k=x4a v=x5a/)],
    [1000 * secondsOf(384), 'b00750', lineOf(lines, /p=  7 v= 80/)],
    [1000 * secondsOf(384), '903e46', lineOf(lines, /k=x3e v=x46/)],
    [1000 * secondsOf(480), '904a00', lineOf(lines, /k=x4a v=x 0/)],
  ]);
});

test('from a later line, what is in force there comes first, then the song from there', () => {
  const listing = listingOf(song);
  const lines = linesOf(listing);
  const from = lineOf(lines, /k=x3e v=x46/);
  const sent = seqlist.timedMessages(listing, { from }).map((m) => [m.ms, hexOf(m)]);
  assert.deepEqual(sent, [
    [0, 'c005'],
    [0, 'f04110421240007f0041f7'],
    [0, 'b00750'],
    [0, '903e46'],
    [1000 * (secondsOf(480) - secondsOf(384)), '904a00'],
  ]);
  assert.throws(() => seqlist.timedMessages('no listing\n'), seqlist.ListingError);
});

// Format 2, division 96: two songs of a track each, one after the other. Track 0 at 120 beats a
// minute, 4/4: a note from tick 0 to 96 (0.5 s), its end there. Track 1 at 60, 3/4: a note from
// tick 48 to 144, its end at tick 300, in its second bar.
const songs = new Uint8Array([
  0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 2, 0, 2, 0, 96,
  ...chunk([0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20, 0, 0x90, 60, 100, 96, 0x80, 60, 64,
    ...endOfTrack]),
  ...chunk([0, 0xff, 0x51, 3, 0x0f, 0x42, 0x40, 0, 0xff, 0x58, 4, 3, 2, 24, 8,
    48, 0x90, 62, 100, 96, 0x80, 62, 64, ...vlq(156), 0xff, 0x2f, 0]),
]);

test('each track of a format 2 file is a song by its own tempo map, played after the one before', () => {
  const listing = listingOf(songs);
  const lines = linesOf(listing);
  const on62 = lineOf(lines, /nt_on k=x3e/);
  const off62 = lineOf(lines, /n_off k=x3e/);
  const notes = seqlist.notes(listing, { keepLengths: true });
  assert.deepEqual(Array.from(notes.start), [0, 1]);
  assert.deepEqual(Array.from(notes.end), [0.5, 2]);
  assert.deepEqual(Array.from(notes.onLine), [lineOf(lines, /nt_on k=x3c/), on62]);
  // Each song's bars from 1: the first song's one, then the second's two of 3 s.
  assert.deepEqual(Array.from(notes.bars), [0, 0.5, 3.5]);
  assert.deepEqual(Array.from(notes.barNumbers), [1, 1, 2]);
  const times = seqlist.lineTimes(listing);
  const at = (line) => Array.from(times.subarray(4 * (line - 1), 4 * line));
  assert.deepEqual(at(on62), [1, 1, 48, 1]);
  assert.deepEqual(at(off62), [1, 2, 48, 2]);
  const sent = (options) => seqlist.timedMessages(listing, options).map((m) => [m.ms, hexOf(m)]);
  assert.deepEqual(sent(), [[0, '903c64'], [500, '803c40'], [1000, '903e64'], [2000, '803e40']]);
  assert.deepEqual(sent({ from: off62 }), [[0, '803e40']]);
});
