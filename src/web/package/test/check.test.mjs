// check() against `seqcheck --json NAME`, repair() against `seqcheck --repair DIR NAME`.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  assertSameBytes, largeFile, readScratch, runNative, scratch, seqlist, testFiles, writeScratch,
} from './support.mjs';

// The findings of seqcheck --json, in the form check() gives them.
function nativeFindings(fileName) {
  const run = runNative('seqcheck', ['--json', fileName]);
  assert.ok(run.status <= 1, run.stderr);
  return run.stdout
    .toString('utf8')
    .split('\n')
    .filter((line) => line !== '')
    .map((line) => JSON.parse(line))
    .filter((record) => record.type === 'finding')
    .map(({ kind, severity, offset, track, line, message, action }) =>
      ({ kind, severity, offset, track: track ?? -1, line, message, action }));
}

test('every bad file and the sample have the findings seqcheck reports', () => {
  let found = 0;
  for (const { name, bytes } of testFiles) {
    const fileName = writeScratch(name, bytes);
    const findings = seqlist.check(bytes, { fileName });
    assert.deepEqual(findings, nativeFindings(fileName), name);
    found += findings.length;
  }
  assert.ok(found > 50, `${found} findings`);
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
    assert.ok(native.status <= 1, native.stderr);
    const repaired = seqlist.repair(bytes);
    assert.deepEqual(repaired.findings, seqlist.check(bytes), name);
    const written = path.join(dir, name);
    if (repaired.findings.length === 0) {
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
