// Where each line of a listing starts, found once over its bytes so that any line can be cut
// out and decoded when it comes into view.

const NEWLINE = 0x0a;

// The offset of every line's first byte. A listing ends with a newline, which starts no line.
export function lineStarts(bytes) {
  const starts = [];
  let start = 0;
  while (start < bytes.length) {
    starts.push(start);
    const end = bytes.indexOf(NEWLINE, start);
    if (end < 0) break;
    start = end + 1;
  }
  return Uint32Array.from(starts);
}

// The [start, end) offsets of line `index` (from 0) without its newline.
export function lineRange(bytes, starts, index) {
  const start = starts[index];
  const next = index + 1 < starts.length ? starts[index + 1] : bytes.length;
  const end = next > start && bytes[next - 1] === NEWLINE ? next - 1 : next;
  return [start, end];
}
