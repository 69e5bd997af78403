// The bytes of the file around the ones that the selected listing line writes, sixteen to a
// row with their offsets and ASCII, the line's own bytes marked, and those that are the
// rebuilt file's rather than the opened file's set apart.

import { hex } from './hex.js';

const PER_ROW = 16;
const CONTEXT_ROWS = 2;
const MAX_ROWS = 48;

export class HexPane {
  constructor(element, caption, note) {
    this.element = element;
    this.caption = caption;
    this.note = note;
    this.map = null;
  }

  // map: the ByteMap of the listing's lines; `why` tells what the pane shows meanwhile.
  setMap(map, why) {
    this.map = map;
    this.element.replaceChildren();
    this.caption.textContent = why;
    this.note.textContent = map && map.divergence >= 0 ? divergenceNote(map.divergence) : '';
    this.note.hidden = this.note.textContent === '';
  }

  // Shows no bytes, saying why.
  clear(why) {
    this.setMap(null, why);
  }

  showLine(index) {
    const span = this.map?.lineSpan(index);
    if (!span) return;
    const [start, end] = span;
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
    const last = Math.min(Math.ceil(this.map.length / PER_ROW), wanted, first + MAX_ROWS);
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
    for (let at = offset; at < Math.min(offset + PER_ROW, this.map.length); ++at) {
      const byte = this.map.byteAt(at);
      const look = { marked: at >= start && at < end, rebuilt: this.map.isRebuilt(at) };
      bytes.append(cell(hex(byte, 2), look));
      text.append(cell(printable(byte), look));
    }
    row.append(address, bytes, text);
    return row;
  }
}

function divergenceNote(offset) {
  return (
    `From byte ${offset} (0x${hex(offset, 1)}) on, the listing rebuilds to other bytes than ` +
    `the file holds: offsets after it are the rebuilt file's, whose bytes are underlined.`
  );
}

function cell(text, { marked, rebuilt }) {
  const node = document.createElement(marked ? 'mark' : 'span');
  node.textContent = text;
  if (rebuilt) {
    node.className = 'rebuilt';
    node.title = "the rebuilt file's byte";
  }
  return node;
}

function printable(byte) {
  return byte >= 0x20 && byte < 0x7f ? String.fromCharCode(byte) : '.';
}
