// A line of a listing cut out by where the lines start (as list() gives them), so that any line
// can be decoded when it comes into view.

const NEWLINE = 0x0a;

// The [start, end) offsets of line `index` (from 0) without its newline.
export function lineRange(bytes, starts, index) {
  const start = starts[index];
  const next = index + 1 < starts.length ? starts[index + 1] : bytes.length;
  const end = next > start && bytes[next - 1] === NEWLINE ? next - 1 : next;
  return [start, end];
}
