// The listing as the page holds it, in Node: lines changed, inserted and deleted, written out
// with every other line's bytes as listed, and each edit undone and redone.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { importPageModule } from './support/page_modules.mjs';

const { ListingDocument } = await importPageModule('listing_document.js');
const { EditHistory } = await importPageModule('edit_history.js');

// Latin-1 stands in for the module's Shift_JIS: it lacks every character past U+00FF.
const codec = {
  decodeText: (bytes) => Buffer.from(bytes).toString('latin1'),
  encodeText(text) {
    if (/[^\u0000-\u00ff]/.test(text)) throw new RangeError('a character Latin-1 lacks');
    return new Uint8Array(Buffer.from(text, 'latin1'));
  },
};
const bytesOf = (text) => new Uint8Array(Buffer.from(text, 'latin1'));
const textOf = (bytes) => Buffer.from(bytes).toString('latin1');
// The document of `text` as listed, with the line starts list() gives: after each newline but
// a last one.
function documentOf(text) {
  const starts = [...text].flatMap((c, i) => (i === 0 || text[i - 1] === '\n' ? [i] : []));
  return new ListingDocument(bytesOf(text), codec, Uint32Array.from(starts));
}

// [listing, edits as [step, index, text], the listing written out, the lines that differ]
const cases = [
  ['a\nb\nc\n', [['insert', 1, 'x']], 'a\nx\nb\nc\n', 1],
  ['a\nb\nc\n', [['remove', 0], ['change', 1, 'C']], 'b\nC\n', 2],
  ['a\nb\nc\n', [['insert', 3, 'd'], ['remove', 2], ['insert', 0, '']], '\na\nb\nd\n', 3],
  // A line given its listed text again stands as listed.
  ['a\nb\n', [['change', 0, 'z'], ['change', 0, 'a']], 'a\nb\n', 0],
  // Removed and typed back in the same place: the same bytes, a line deleted and one inserted.
  ['a\nb\n', [['remove', 1], ['insert', 1, 'b']], 'a\nb\n', 2],
  // A listing whose last line has no newline keeps it so; CR stays inside its line.
  ['a\r\nb', [['insert', 2, 'c']], 'a\r\nb\nc', 1],
  ['a\nb', [['remove', 1]], 'a', 1],
  ['a\nb', [['remove', 0], ['change', 0, 'B']], 'B', 2],
];

test('edits write out as the lines stand, and undo back to the bytes listed', () => {
  for (const [listed, steps, expected, differing] of cases) {
    const document = documentOf(listed);
    const history = new EditHistory(document);
    for (const [step, index, text] of steps) history[step](index, text);
    const where = JSON.stringify([listed, steps]);
    assert.equal(textOf(document.toBytes()), expected, where);
    assert.equal(document.editCount, differing, where);
    assert.equal(document.lineCount, expected.split('\n').length - (listed.endsWith('\n') ? 1 : 0));
    while (history.canUndo) history.undo();
    assert.equal(textOf(document.toBytes()), listed, `${where} undone`);
    assert.equal(document.editCount, 0, `${where} undone`);
    while (history.canRedo) history.redo();
    assert.equal(textOf(document.toBytes()), expected, `${where} redone`);
  }
});

test('an edit made after an undo takes the place of what could be redone', () => {
  const document = documentOf('a\nb\n');
  const history = new EditHistory(document);
  history.change(0, 'x');
  history.undo();
  history.remove(1);
  assert.equal(history.canRedo, false);
  assert.equal(textOf(document.toBytes()), 'a\n');
  // A character the encoding lacks is refused, the line kept and nothing to undo added.
  assert.throws(() => history.change(0, 'ä€'), RangeError);
  history.undo();
  assert.equal(history.canUndo, false);
  assert.equal(textOf(document.toBytes()), 'a\nb\n');
});
