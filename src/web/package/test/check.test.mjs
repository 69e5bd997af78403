// check() against `seqcheck --json NAME`, repair() against `seqcheck --repair DIR NAME`.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  assertSameBytes, largeFile, readScratch, runNative, sample, scratch, seqlist, testFiles,
  writeScratch,
} from './support.mjs';

// The records of seqcheck --json with `options` of type `type`; with `unreadable`, also of a
// file that seqcheck cannot read.
function nativeRecords(fileName, type, options = [], unreadable = false) {
  const run = runNative('seqcheck', ['--json', ...options, fileName]);
  assert.ok(run.status <= (unreadable ? 2 : 1), run.stderr);
  return run.stdout
    .toString('utf8')
    .split('\n')
    .filter((line) => line !== '')
    .map((line) => JSON.parse(line))
    .filter((record) => record.type === type);
}

// The findings of seqcheck --json, in the form check() gives them; none for a file it cannot
// read.
function nativeFindings(fileName, options = []) {
  return nativeRecords(fileName, 'finding', options, true).map(
    ({ type, file, track, ...members }) => ({ ...members, track: track ?? -1 }));
}

// Members compared whatever their order.
const sorted = (record) => Object.fromEntries(Object.entries(record).sort());

test('every bad file and the sample have the findings seqcheck reports', () => {
  let found = 0;
  for (const { name, bytes } of testFiles) {
    const fileName = writeScratch(name, bytes);
    const findings = seqlist.check(bytes, { fileName });
    assert.deepEqual(findings.map(sorted), nativeFindings(fileName).map(sorted), name);
    found += findings.length;
  }
  assert.ok(found > 50, `${found} findings`);
});

test('the music and a target module give the findings of seqcheck --music and --target', () => {
  const bytes = sample;
  const fileName = writeScratch('sample.mid', bytes);
  for (const [options, flags] of [[{ music: true }, ['--music']],
    [{ target: 'sc-55' }, ['--target', 'sc-55']], [{ target: 'mt-32' }, ['--target=mt-32']]]) {
    const findings = seqlist.check(bytes, { fileName, ...options });
    assert.deepEqual(findings.map(sorted), nativeFindings(fileName, flags).map(sorted), flags.join(' '));
    assert.ok(findings.some((f) => f.bar === 1 && f.track_name === 'seqlist sample'));
  }
  assert.ok(seqlist.check(bytes, { target: 'mt-32' }).some((f) => f.kind === 'exclusive-spacing'));
  assert.throws(() => seqlist.check(bytes, { target: 'sc-55mk3' }), RangeError);
});

test('info() gives the members of the file record of seqcheck --json', () => {
  for (const { name, bytes } of testFiles) {
    const fileName = writeScratch(name, bytes);
    // A file that cannot be read has a problem, which names it as given: "-" for info().
    const [{ type, file, problem, ...record }] = nativeRecords(fileName, 'file', [], true);
    const { problem: ours, ...info } = seqlist.info(bytes);
    assert.deepEqual(info, record, name);
    assert.equal(ours === undefined, problem === undefined, name);
  }
  assert.equal(seqlist.info(sample).module, 'GS');
});

test('the findings are placed on the lines of a listing under the name given', () => {
  const { bytes } = testFiles.find((f) => f.name === 'no-end-of-track');
  const fileName = writeScratch('two\nlines.mid', bytes);
  const findings = seqlist.check(bytes, { fileName });
  assert.deepEqual(findings, nativeFindings(fileName));
  assert.deepEqual(findings.map((f) => f.line - 1),
    seqlist.check(bytes).map((f) => f.line), 'one more line than under "-"');
});

test('every file with findings repairs as seqcheck repairs it', () => {
  const dir = path.join(scratch, 'repaired');
  for (const { name, bytes } of testFiles) {
    const fileName = writeScratch(name, bytes);
    const native = runNative('seqcheck', ['--repair', dir, fileName]);
    // Bytes that are no MIDI file at all are unreadable: nothing is written for them.
    const unreadable = /: (empty file|not a MIDI file)\n/.test(native.stderr.toString());
    assert.ok(native.status <= (unreadable ? 2 : 1), native.stderr);
    const repaired = seqlist.repair(bytes);
    assert.deepEqual(repaired.findings, seqlist.check(bytes), name);
    const written = path.join(dir, name);
    if (unreadable) {
      assert.equal(repaired.bytes.length, 0, `${name}: nothing is written`);
      assert.equal(fs.existsSync(written), false, name);
    } else if (repaired.findings.length === 0) {
      assert.equal(fs.existsSync(written), false, name);
      assertSameBytes(repaired.bytes, bytes, `${name}: a standard file stays as it is`);
    } else {
      assertSameBytes(repaired.bytes, readScratch(path.join('repaired', name)), name);
    }
  }
});

test('a file of a million events is standard and repairs to itself', () => {
  const { name, bytes } = largeFile();
  assert.deepEqual(nativeFindings(name), []);
  const repaired = seqlist.repair(bytes);
  assert.deepEqual(repaired.findings, []);
  assertSameBytes(repaired.bytes, bytes, name);
});

test('targets() names the modules that seqcheck --target knows, each of which check() takes', () => {
  const refused = runNative('seqcheck', ['--target', 'none', writeScratch('t.mid', sample)]);
  const known = /known: (.*)$/m.exec(refused.stderr)[1].split(', ');
  assert.deepEqual(seqlist.targets(), known);
  for (const target of seqlist.targets()) {
    const found = seqlist.check(sample, { target, fileName: 't.mid' });
    assert.deepEqual(found, nativeFindings('t.mid', ['--target', target]), target);
  }
});
