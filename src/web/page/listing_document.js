// A listing as the page holds it: the bytes as listed, and the lines edited since, kept as
// display text with their encoded bytes. Unedited lines keep their exact bytes, so writing the
// listing out changes nothing but the edited lines.

import { lineRange, lineStarts } from './line_index.js';

export class ListingDocument {
  constructor(bytes, codec) {
    this.bytes = bytes;
    this.codec = codec;
    this.starts = lineStarts(bytes);
    this.edits = new Map();
  }

  get lineCount() {
    return this.starts.length;
  }

  originalText(index) {
    const [start, end] = lineRange(this.bytes, this.starts, index);
    return this.codec.decodeText(this.bytes.subarray(start, end));
  }

  text(index) {
    const edit = this.edits.get(index);
    return edit ? edit.text : this.originalText(index);
  }

  isEdited(index) {
    return this.edits.has(index);
  }

  // Sets line `index` to `text`. Throws, leaving the line as it was, when Shift_JIS lacks a
  // character. Returns whether the line now differs from the listing.
  setText(index, text) {
    if (text === this.originalText(index)) {
      this.edits.delete(index);
      return false;
    }
    this.edits.set(index, { text, bytes: this.codec.encodeText(text) });
    return true;
  }

  // The listing's bytes with every edited line encoded in place of its original bytes.
  toBytes() {
    if (this.edits.size === 0) return this.bytes;
    const pieces = [];
    let copied = 0;
    for (const index of [...this.edits.keys()].sort((a, b) => a - b)) {
      const [start, end] = lineRange(this.bytes, this.starts, index);
      pieces.push(this.bytes.subarray(copied, start), this.edits.get(index).bytes);
      copied = end;
    }
    pieces.push(this.bytes.subarray(copied));
    return concatBytes(pieces);
  }
}

function concatBytes(pieces) {
  const out = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    out.set(piece, at);
    at += piece.length;
  }
  return out;
}
