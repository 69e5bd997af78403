// Small MIDI files for the tests, built from bytes, and the shipped sample.

import { readFileSync } from 'node:fs';

export const sample = readFileSync(new URL('../../../samples/sample.mid', import.meta.url));

const ascii = (text) => [...text].map((c) => c.charCodeAt(0));
const be32 = (n) => [(n >>> 24) & 0xff, (n >>> 16) & 0xff, (n >>> 8) & 0xff, n & 0xff];

export function header(tracks, { length = 6, format = 1, division = 480 } = {}) {
  const body = [0, format, 0, tracks, division >> 8, division & 0xff].slice(0, length);
  return [...ascii('MThd'), ...be32(length), ...body];
}

export function track(events, length = events.length) {
  return [...ascii('MTrk'), ...be32(length), ...events];
}

export const endOfTrack = [0x00, 0xff, 0x2f, 0x00];

export function midi(...parts) {
  return Buffer.from(parts.flat());
}

// Text from the file that is no valid Shift_JIS, with a CR, so that it is shown with
// stand-ins and must come back as the same bytes.
export const rawText = [0x80, 0xff, 0x41, 0x0d, 0x82, 0xa0, 0xa0, 0xfd];

export const brokenFiles = {
  // Cut in the middle of the third track.
  'truncated.mid': sample.subarray(0, 300),
  // No header at all: a fatal stop.
  'garbage.mid': Buffer.from(Array.from({ length: 64 }, (_, i) => (i * 37 + 11) & 0xff)),
  // A short header ("header errer"), raw text bytes, a running status error.
  'odd-bytes.mid': midi(
    header(1, { length: 4 }),
    track([
      ...[0x00, 0x3c],
      ...[0x00, 0xff, 0x01, rawText.length, ...rawText],
      ...[0x00, 0x90, 0x3c, 0x40],
      ...[0x60, 0x3c, 0x00],
      ...endOfTrack,
    ]),
  ),
  // The track claims one byte of several: its end falls inside an event line.
  'short-track.mid': midi(header(1), track([0x00, 0xfa, 0x00, 0xfc], 1)),
  // The first track claims four bytes more than it holds, the second track's first four.
  'long-track.mid': midi(
    header(2),
    track([0x00, 0x90, 0x3c, 0x40, ...endOfTrack], 12),
    track([0x00, 0x90, 0x3c, 0x40, ...endOfTrack]),
  ),
};
