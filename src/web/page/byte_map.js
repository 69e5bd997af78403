// The bytes the hex pane shows for the listing's lines: the opened file's own, as far as the
// listing (lengths kept) rebuilds to the same bytes; from the first byte where it rebuilds to
// others on, the rebuilt file's, since the lines' offsets are those of the rebuilt file.

export class ByteMap {
  // opened: the file as opened; rebuilt: what the listing rebuilds to with lengths kept;
  // spans: lineSpans of the listing with lengths kept.
  constructor(opened, rebuilt, spans) {
    this.opened = opened;
    this.rebuilt = rebuilt;
    this.spans = spans;
    // The offset of the first byte that is not the opened file's, or -1 when none is.
    this.divergence = firstDifference(opened, rebuilt);
  }

  get length() {
    return this.divergence < 0 ? this.opened.length : this.rebuilt.length;
  }

  byteAt(offset) {
    return this.isRebuilt(offset) ? this.rebuilt[offset] : this.opened[offset];
  }

  isRebuilt(offset) {
    return this.divergence >= 0 && offset >= this.divergence;
  }

  // The [start, end) offsets of the bytes line `index` (from 0) writes, or null past the last.
  lineSpan(index) {
    if (2 * index + 1 >= this.spans.length) return null;
    return [this.spans[2 * index], this.spans[2 * index + 1]];
  }
}

function firstDifference(a, b) {
  const common = Math.min(a.length, b.length);
  for (let at = 0; at < common; ++at) if (a[at] !== b[at]) return at;
  return a.length === b.length ? -1 : common;
}
