// build() and lineSpans() against `seqbuild [-k | -s] LISTING OUT`: the same file, or the same
// line and message for a listing that seqbuild refuses.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertSameBytes, largeFile, readScratch, runNative, sample, seqlist, testFiles, writeScratch,
} from './support.mjs';

const modes = [
  { flags: [], options: {} },
  { flags: ['-k'], options: { keepLengths: true } },
  { flags: ['-s'], options: { standard: true } },
];

// What seqbuild makes of the listing: the file, or the line and message of its refusal.
function nativeBuild(name, listing, flags) {
  const listingName = writeScratch(`${name}.lst`, listing);
  const run = runNative('seqbuild', [...flags, listingName, `${name}.rebuilt`]);
  if (run.status === 0) return { file: readScratch(`${name}.rebuilt`) };
  const refusal = /^seqbuild:(\d+): (.*)\n$/.exec(run.stderr);
  assert.ok(refusal, `${name}: seqbuild failed otherwise: ${run.stderr}`);
  return { line: Number(refusal[1]), message: refusal[2] };
}

// Asserts that build() gives what seqbuild gives, in every mode; lineSpans() refuses alike.
function assertBuildsAsNative(name, listing) {
  for (const { flags, options } of modes) {
    const what = `${name} ${flags.join(' ')}`;
    const native = nativeBuild(name, listing, flags);
    if (native.file) {
      assertSameBytes(seqlist.build(listing, options), native.file, what);
      continue;
    }
    const refusal = { name: 'ListingError', line: native.line, message: native.message };
    assert.throws(() => seqlist.build(listing, options), refusal, what);
    if (!options.standard) assert.throws(() => seqlist.lineSpans(listing, options), refusal, what);
  }
}

const nativeListing = (name, bytes, flags = []) =>
  runNative('seqlist', [...flags, writeScratch(name, bytes)]).stdout;

test('the listing of every bad file and the sample builds as seqbuild builds it', () => {
  for (const { name, bytes } of testFiles) {
    assertBuildsAsNative(name, nativeListing(name, bytes));
    assertBuildsAsNative(`${name}-total`, nativeListing(name, bytes, ['/t']));
  }
});

test('a listing seqbuild refuses throws its line and message', () => {
  const listing = nativeListing('sample.mid', sample).toString('latin1');
  const edits = [
    (text) => text.replace('division=480', 'division=x'),
    (text) => text.replace('nt_on k=x3c v=x64', 'nt_on k=x3c v=zz'),
    (text) => text.replace('track 1 data length=95\n', ''),
    (text) => text.replace('format  =1', 'format  =65536'),
    () => 'not a listing\n',
    () => '',
  ];
  edits.forEach((edit, i) => {
    const edited = Buffer.from(edit(listing), 'latin1');
    assertBuildsAsNative(`edited-${i}`, edited);
    assert.throws(() => seqlist.build(edited), seqlist.ListingError, `edit ${i}`);
  });
});

test('a listing converted to UTF-8 builds as seqbuild builds it: back to Shift_JIS', () => {
  const { name, bytes } = testFiles.find((f) => f.name === 'shift-jis-text-and-label');
  const converted = seqlist.decodeText(nativeListing(name, bytes));
  assert.match(converted, /\u30b5\r\n\uf781 \uf7a0\uf7fd\n/);
  const native = nativeBuild('converted', Buffer.from(converted, 'utf8'), []);
  assertSameBytes(seqlist.build(converted), native.file, 'converted');
  assertSameBytes(native.file, bytes, 'converted');
});

test('the listing of a million events builds as seqbuild builds it', () => {
  const { name, bytes } = largeFile();
  const listing = nativeListing(name, bytes);
  for (const { flags, options } of modes) {
    assertSameBytes(seqlist.build(listing, options), nativeBuild(name, listing, flags).file,
      `${name} ${flags.join(' ')}`);
  }
});

test('the two length modes exclude the standard one', () => {
  const listing = nativeListing('sample.mid', sample);
  assert.throws(() => seqlist.build(listing, { keepLengths: true, standard: true }), TypeError);
});
