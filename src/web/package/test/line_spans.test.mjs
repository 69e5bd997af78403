// lineSpans(): where each line of a listing writes its bytes in the file it rebuilds to.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { largeFile, runNative, sample, seqlist, testFiles, writeScratch } from './support.mjs';

const listingOf = (name, bytes, flags = []) =>
  runNative('seqlist', [...flags, writeScratch(name, bytes)]).stdout;

// The listing's lines, without their newlines.
const linesOf = (listing) => listing.toString('latin1').replace(/\n$/, '').split('\n');

// Asserts that the spans follow one another from the file's start to its end, one per line.
function assertSpansCoverFile(spans, lineCount, fileSize) {
  assert.equal(spans.length, 2 * lineCount);
  let end = 0;
  for (let i = 0; i < spans.length; i += 2) {
    assert.equal(spans[i], end, `line ${i / 2 + 1} starts where the line before ends`);
    assert.ok(spans[i + 1] >= spans[i], `line ${i / 2 + 1}`);
    end = spans[i + 1];
  }
  assert.equal(end, fileSize);
}

const be = (value, size) =>
  Array.from({ length: size }, (_, i) => (value >> (8 * (size - 1 - i))) & 0xff);
const hex = (text) => parseInt(text, 16);
const vlqSize = (value) => (value < 0x80 ? 1 : value < 0x4000 ? 2 : value < 0x200000 ? 3 : 4);

// The bytes a line of a delta-time listing writes, as far as the line tells them, with the
// number of bytes before them; null for a line this does not read.
function expectedBytes(line) {
  const rules = [
    [/^standard MIDI file$/, () => [0, [0x4d, 0x54, 0x68, 0x64]]],
    [/^header length=(\d+)$/, (m) => [0, be(Number(m[1]), 4)]],
    [/^(?:format  |track   |division)=(\d+)$/, (m) => [0, be(Number(m[1]), 2)]],
    [/^track \d+ data length=(\d+)$/, (m) => [0, [0x4d, 0x54, 0x72, 0x6b, ...be(Number(m[1]), 4)]]],
    [/^ *(\d+) meta t=x *([0-9a-f]+) l=x *([0-9a-f]+) /,
      (m) => [vlqSize(Number(m[1])), [0xff, hex(m[2]), hex(m[3])], hex(m[3])]],
    // A key or controller and its value, after the status byte unless the status runs on.
    [/^ *(\d+) ch=\d+ (-----|nt_on|n_off) k=x *([0-9a-f]+) v=x *([0-9a-f]+) /,
      (m) => [vlqSize(Number(m[1])) + (m[2] === '-----' ? 0 : 1), [hex(m[3]), hex(m[4])]]],
    [/^ *(\d+) ch=\d+ (-----|contc) p= *(\d+) v= *(\d+) /,
      (m) => [vlqSize(Number(m[1])) + (m[2] === '-----' ? 0 : 1), [Number(m[3]), Number(m[4])]]],
  ];
  for (const [pattern, bytes] of rules) {
    const m = pattern.exec(line);
    if (m) return bytes(m);
  }
  return null;
}

test('each line of the sample writes the bytes it shows, the lines in order', () => {
  const listing = listingOf('sample.mid', sample);
  const lines = linesOf(listing);
  for (const keepLengths of [false, true]) {
    const spans = seqlist.lineSpans(listing, { keepLengths });
    assertSpansCoverFile(spans, lines.length, sample.length);
    let read = 0;
    lines.forEach((line, i) => {
      const expected = expectedBytes(line);
      if (expected === null) return;
      const [skip, bytes, more = 0] = expected;
      const [start, end] = [spans[2 * i], spans[2 * i + 1]];
      assert.equal(end - start, skip + bytes.length + more, `${line}: its length`);
      assert.deepEqual([...sample.subarray(start + skip, start + skip + bytes.length)], bytes,
        line);
      ++read;
    });
    assert.ok(read > 60, `${read} lines read`);
  }
});

test('a line that writes nothing has an empty span, and a string listing is its UTF-8', () => {
  const listing = listingOf('sample.mid', sample);
  const lines = linesOf(listing);
  const spans = seqlist.lineSpans(listing.toString('latin1').replace(/[^\n]*\n/, 'x\n'));
  for (const label of ['mode    =delta time', '', '----------']) {
    const i = lines.indexOf(label);
    assert.equal(spans[2 * i], spans[2 * i + 1], `"${label}"`);
  }
  assert.equal(spans[0], 0);
  assert.equal(spans[1], 0);
});

test('the spans of a million events cover the file', () => {
  const { name, bytes } = largeFile();
  const listing = listingOf(name, bytes);
  assertSpansCoverFile(seqlist.lineSpans(listing), linesOf(listing).length, bytes.length);
});

test('the spans of every bad file\'s listings cover the file they rebuild to', () => {
  let covered = 0;
  for (const { name, bytes } of testFiles) {
    for (const flags of [[], ['/t']]) {
      const listing = listingOf(name, bytes, flags);
      for (const keepLengths of [false, true]) {
        let rebuilt;
        try {
          rebuilt = seqlist.build(listing, { keepLengths });
        } catch (error) {
          if (error instanceof seqlist.ListingError) continue;  // lineSpans refuses it alike
          throw error;
        }
        const spans = seqlist.lineSpans(listing, { keepLengths });
        assertSpansCoverFile(spans, linesOf(listing).length, rebuilt.length);
        ++covered;
      }
    }
  }
  assert.ok(covered > 150, `${covered} listings`);
});
