// decodeText() and encodeText(): Shift_JIS to display text and back, losslessly.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertSameBytes, sample, seqlist } from './support.mjs';

const bytes = (...values) => new Uint8Array(values);

test('every byte and pair of bytes decodes and encodes back to itself', () => {
  const pairs = new Uint8Array(2 * 256 * 256);
  for (let i = 0; i < 256 * 256; ++i) pairs.set([i >> 8, i & 0xff], 2 * i);
  const text = seqlist.decodeText(pairs);
  assertSameBytes(seqlist.encodeText(text), pairs, 'all pairs');
  for (let b = 0; b < 256; ++b) {
    assertSameBytes(seqlist.encodeText(seqlist.decodeText(bytes(b))), bytes(b), `byte ${b}`);
  }
});

test('characters decode to their text, bytes that start none to U+F700 + byte', () => {
  const cases = [
    [bytes(0x82, 0xa0, 0x83, 0x54, 0xb1), '\u3042\u30b5\uff71'],
    [bytes(0x61, 0x0d, 0x0a, 0x62, 0x0d), 'a\r\nb\r'],
    [bytes(0x80, 0xa0, 0xfd, 0xfe, 0xff), '\uf780\uf7a0\uf7fd\uf7fe\uf7ff'],
    [bytes(0x82, 0x0d, 0x81), '\uf782\r\uf781'],  // lead bytes without their trail
  ];
  for (const [encoded, text] of cases) {
    assert.equal(seqlist.decodeText(encoded), text);
    assertSameBytes(seqlist.encodeText(text), encoded, JSON.stringify(text));
  }
});

test('a character that Shift_JIS lacks cannot be encoded', () => {
  for (const text of ['\u{1f600}', '\u00e9', 'a\ud800b', '\u0100']) {
    assert.throws(() => seqlist.encodeText(text), RangeError, JSON.stringify(text));
  }
});

test('a listing decodes and encodes back to its bytes', () => {
  const listed = seqlist.list(sample, { fileName: 'samples/sample.mid' });
  assertSameBytes(seqlist.encodeText(listed.text), listed.bytes, 'the sample listing');
});
