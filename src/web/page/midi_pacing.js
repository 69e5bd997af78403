// The times at which exclusive messages reach a module that needs room between them: at least
// 40 ms from one exclusive message to the next, and 50 ms from a reset (GM, GM2, GS, XG or
// MT-32) to whatever follows it, while the module resets. A message held back holds back every
// later one by as much, so that no gap between messages shrinks.

const EXCLUSIVE_GAP_MS = 40;
const RESET_WAIT_MS = 50;

// The resets, as bytes; null stands for any byte (a device number, a model's variant or a
// checksum). A pattern that ends with '...' matches any message it starts.
const RESETS = [
  [0xf0, 0x7e, null, 0x09, 0x01, 0xf7], // GM System On
  [0xf0, 0x7e, null, 0x09, 0x03, 0xf7], // GM2 System On
  [0xf0, 0x41, null, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7], // GS reset
  [0xf0, 0x41, null, 0x42, 0x12, 0x00, 0x00, 0x7f, null, null, 0xf7], // GS system mode set
  [0xf0, 0x43, null, 0x4c, 0x00, 0x00, 0x7e, 0x00, 0xf7], // XG System On
  [0xf0, 0x43, null, 0x4c, 0x00, 0x00, 0x7f, 0x00, 0xf7], // XG all parameters reset
  [0xf0, 0x41, null, 0x16, 0x12, 0x7f, '...'], // MT-32 all parameters reset (address 7F xx xx)
];

function isExclusive(bytes) {
  return bytes[0] === 0xf0;
}

export function isReset(bytes) {
  return RESETS.some((pattern) => matches(bytes, pattern));
}

function matches(bytes, pattern) {
  const open = pattern.at(-1) === '...';
  const fixed = open ? pattern.length - 1 : pattern.length;
  if (open ? bytes.length < fixed : bytes.length !== fixed) return false;
  for (let at = 0; at < fixed; ++at) {
    if (pattern[at] !== null && bytes[at] !== pattern[at]) return false;
  }
  return true;
}

// The time of each of `messages` ({ ms, bytes }, in the order sent) once paced, in ms.
export function pacedTimes(messages) {
  const times = new Float64Array(messages.length);
  let shift = 0;
  let lastExclusive = -Infinity;
  let resetEnds = -Infinity;
  messages.forEach(({ ms, bytes }, index) => {
    const exclusive = isExclusive(bytes);
    const earliest = Math.max(resetEnds, exclusive ? lastExclusive + EXCLUSIVE_GAP_MS : -Infinity);
    shift += Math.max(0, earliest - (ms + shift));
    const at = ms + shift;
    times[index] = at;
    if (exclusive) lastExclusive = at;
    if (isReset(bytes)) resetEnds = at + RESET_WAIT_MS;
  });
  return times;
}
