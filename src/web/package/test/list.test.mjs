// list() against `seqlist [/t] NAME`: the same bytes, exit status and line starts for every file.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertSameBytes, largeFile, runNative, seqlist, testFiles, writeScratch,
} from './support.mjs';

// Lists the file natively and in the module, in both time modes, and compares.
function assertListsAsNative({ name, bytes }) {
  const fileName = writeScratch(name, bytes);
  for (const total of [false, true]) {
    const native = runNative('seqlist', total ? ['/t', fileName] : [fileName]);
    const listed = seqlist.list(bytes, { total, fileName, lineStarts: true });
    const what = `${name}${total ? ' /t' : ''}`;
    assertSameBytes(listed.bytes, native.stdout, what);
    assert.equal(listed.status, native.status, what);
    assert.deepEqual(listed.lineStarts, lineStarts(native.stdout), what);
    assert.equal(seqlist.list(bytes, { total, fileName }).lineStarts, undefined);
  }
}

// Where each line of `listing` starts: at 0 and after each newline but the last byte.
function lineStarts(listing) {
  const starts = listing.length > 0 ? [0] : [];
  listing.forEach((byte, i) => {
    if (byte === 0x0a && i + 1 < listing.length) starts.push(i + 1);
  });
  return Uint32Array.from(starts);
}

test('every bad file and the sample list as seqlist lists them', () => {
  for (const file of testFiles) assertListsAsNative(file);
});

test('a file of a million events lists as seqlist lists it', () => {
  assertListsAsNative(largeFile());
});

test('the name shows on the filename line in UTF-8, "-" by default', () => {
  const sample = testFiles.find((f) => f.name === 'sample').bytes;
  const line = (options) => {
    const { bytes } = seqlist.list(sample, options);
    return Buffer.from(bytes.subarray(0, bytes.indexOf(0x0a) + 1)).toString('latin1');
  };
  assert.equal(line({ fileName: 'a b/\u30c6.mid' }), 'filename=a b/\xe3\x83\x86.mid\n');
  assert.equal(line({}), 'filename=-\n');
  // A name given as bytes is written as they stand, such as its Shift_JIS.
  const sjisName = new Uint8Array([0x8b, 0xc8, 0x2e, 0x6d]);
  assert.equal(line({ fileName: sjisName }), 'filename=\x8b\xc8.m\n');
});

test('what is not bytes is refused, not listed', () => {
  for (const notBytes of ['MThd', [0x4d, 0x54], null]) {
    assert.throws(() => seqlist.list(notBytes), TypeError);
    assert.throws(() => seqlist.check(notBytes), TypeError);
  }
  assert.throws(() => seqlist.list(new Uint8Array(4), { fileName: 7 }), TypeError);
});

test('the text shows the Shift_JIS labels decoded', () => {
  const sample = testFiles.find((f) => f.name === 'sample').bytes;
  const listed = seqlist.list(sample, { fileName: 'sample.mid' });
  assert.match(listed.text, /txt_dat=\u30b5\u30f3\u30d7\u30eb \u66f2\n/);
  assert.equal(listed.text.length < listed.bytes.length, true);
});
