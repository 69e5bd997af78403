// A listing as the page holds it: the bytes as listed, and the lines changed, inserted and
// deleted since. Each line has an id: a listed line its index in the listing, an inserted line
// one past the last id given. Changed and inserted lines are kept as display text with their
// encoded bytes; the others keep their exact bytes, so writing the listing out changes nothing
// but the lines edited.

import { lineRange } from './line_index.js';

const NEWLINE = 0x0a;

export class ListingDocument {
  // `starts`: where each line of `bytes` starts, as list() gives them.
  constructor(bytes, codec, starts) {
    this.bytes = bytes;
    this.codec = codec;
    this.starts = starts;
    // The id of the line at each position, or null while the lines stand as listed.
    this.order = null;
    this.nextId = this.starts.length;
    // The text and bytes of each changed or inserted line there is, by id.
    this.edits = new Map();
    this.inserted = 0;
  }

  get lineCount() {
    return this.order ? this.order.length : this.starts.length;
  }

  // How many lines differ from the listing: changed, inserted or deleted.
  get editCount() {
    const listedKept = this.lineCount - this.inserted;
    return this.edits.size + (this.starts.length - listedKept);
  }

  idAt(index) {
    return this.order ? this.order[index] : index;
  }

  isListed(id) {
    return id < this.starts.length;
  }

  listedText(id) {
    const [start, end] = lineRange(this.bytes, this.starts, id);
    return this.codec.decodeText(this.bytes.subarray(start, end));
  }

  text(index) {
    const id = this.idAt(index);
    const edit = this.edits.get(id);
    return edit ? edit.text : this.listedText(id);
  }

  isEdited(index) {
    return this.edits.has(this.idAt(index));
  }

  // The edit of a line as it stands ({ text, bytes }, or undefined for a listed line unchanged).
  editOf(index) {
    return this.edits.get(this.idAt(index));
  }

  // The edit that sets a line to `text`. Throws when Shift_JIS lacks one of its characters.
  editFor(text) {
    return { text, bytes: this.codec.encodeText(text) };
  }

  // Gives line `index` the edit `edit` (for a listed line, undefined stands for its listed
  // text). A listed line given its listed text again stands as listed.
  setEdit(index, edit) {
    const id = this.idAt(index);
    const listed = this.isListed(id);
    if (listed && (!edit || edit.text === this.listedText(id))) this.edits.delete(id);
    else this.edits.set(id, edit);
  }

  // Inserts a line at `index` (the line there and those after it move down); `id` gives it
  // back its id when a deletion is undone. Returns the line's id.
  insert(index, edit, id = this.nextId++) {
    const order = this.lineOrder();
    const grown = new Uint32Array(order.length + 1);
    grown.set(order.subarray(0, index));
    grown[index] = id;
    grown.set(order.subarray(index), index + 1);
    this.order = grown;
    if (edit) this.edits.set(id, edit);
    if (!this.isListed(id)) ++this.inserted;
    return id;
  }

  // Deletes line `index`. Returns what undoes it: { id, edit }.
  remove(index) {
    const order = this.lineOrder();
    const id = order[index];
    const edit = this.edits.get(id);
    const shrunk = new Uint32Array(order.length - 1);
    shrunk.set(order.subarray(0, index));
    shrunk.set(order.subarray(index + 1), index);
    this.order = shrunk;
    this.edits.delete(id);
    if (!this.isListed(id)) --this.inserted;
    return { id, edit };
  }

  lineOrder() {
    this.order ??= Uint32Array.from({ length: this.starts.length }, (_, index) => index);
    return this.order;
  }

  // The listing's bytes: its lines in order, each ending with a newline, the last one only if
  // the listing's last line did. Runs of listed lines that follow each other are copied as
  // they stand.
  toBytes() {
    if (this.edits.size === 0 && this.order === null) return this.bytes;
    const pieces = [];
    let run = null; // the [start, end) bytes of a run of listed lines, newlines included
    const endRun = () => {
      if (!run) return;
      pieces.push(this.bytes.subarray(run[0], run[1]));
      if (this.bytes[run[1] - 1] !== NEWLINE) pieces.push(NEWLINE_BYTE);
      run = null;
    };
    for (let index = 0; index < this.lineCount; ++index) {
      const id = this.idAt(index);
      const edit = this.edits.get(id);
      if (edit) {
        endRun();
        pieces.push(edit.bytes, NEWLINE_BYTE);
      } else if (run && this.starts[id] === run[1]) {
        run[1] = this.lineEnd(id);
      } else {
        endRun();
        run = [this.starts[id], this.lineEnd(id)];
      }
    }
    endRun();
    const out = concatBytes(pieces);
    const endsOpen = this.bytes.length > 0 && this.bytes[this.bytes.length - 1] !== NEWLINE;
    return endsOpen && out.length > 0 ? out.subarray(0, out.length - 1) : out;
  }

  // Where listed line `id` ends, its newline included.
  lineEnd(id) {
    return id + 1 < this.starts.length ? this.starts[id + 1] : this.bytes.length;
  }
}

const NEWLINE_BYTE = Uint8Array.of(NEWLINE);

function concatBytes(pieces) {
  const out = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    out.set(piece, at);
    at += piece.length;
  }
  return out;
}
