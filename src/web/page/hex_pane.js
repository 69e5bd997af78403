// The bytes of the file around the ones that the selected listing line writes, sixteen to a
// row with their offsets and ASCII, the line's own bytes marked.

import { hex } from './hex.js';

const PER_ROW = 16;
const CONTEXT_ROWS = 2;
const MAX_ROWS = 48;

export class HexPane {
  constructor(element, caption) {
    this.element = element;
    this.caption = caption;
    this.file = null;
    this.spans = null;
  }

  // file: the bytes the listing rebuilds to; spans: lineSpans of the listing, or null with
  // `why` when there are none.
  setSource(file, spans, why = '') {
    this.file = file;
    this.spans = spans;
    this.element.replaceChildren();
    this.caption.textContent = why;
  }

  showLine(index) {
    if (!this.file || !this.spans || 2 * index + 1 >= this.spans.length) return;
    const start = this.spans[2 * index];
    const end = this.spans[2 * index + 1];
    this.caption.textContent =
      start === end
        ? `Line ${index + 1} writes no bytes (at offset 0x${hex(start, 1)}).`
        : `Line ${index + 1} writes ${end - start} bytes, ` +
          `offsets 0x${hex(start, 1)} to 0x${hex(end - 1, 1)}.`;
    this.element.replaceChildren(...this.rows(start, end));
  }

  rows(start, end) {
    const first = Math.max(0, Math.floor(start / PER_ROW) - CONTEXT_ROWS);
    const wanted = Math.ceil(Math.max(end, start + 1) / PER_ROW) + CONTEXT_ROWS;
    const last = Math.min(Math.ceil(this.file.length / PER_ROW), wanted, first + MAX_ROWS);
    const rows = [];
    for (let row = first; row < last; ++row) rows.push(this.row(row * PER_ROW, start, end));
    return rows;
  }

  row(offset, start, end) {
    const row = document.createElement('div');
    row.className = 'hex-row';
    const address = document.createElement('span');
    address.className = 'hex-offset';
    address.textContent = hex(offset, 8);
    const bytes = document.createElement('span');
    bytes.className = 'hex-bytes';
    const text = document.createElement('span');
    text.className = 'hex-ascii';
    for (let at = offset; at < Math.min(offset + PER_ROW, this.file.length); ++at) {
      const inLine = at >= start && at < end;
      bytes.append(cell(hex(this.file[at], 2), inLine));
      text.append(cell(printable(this.file[at]), inLine));
    }
    row.append(address, bytes, text);
    return row;
  }
}

function cell(text, marked) {
  const node = document.createElement(marked ? 'mark' : 'span');
  node.textContent = text;
  return node;
}

function printable(byte) {
  return byte >= 0x20 && byte < 0x7f ? String.fromCharCode(byte) : '.';
}
