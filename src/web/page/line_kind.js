// What a listing line shows, for the page to set its kinds apart, and the marks within a line:
// a track's end, a notice or a fatal stop can stand inside a line, since seqlist prints them
// where it meets them.

// The kinds, each a CSS class of the line.
export const KINDS = {
  header: 'k-header',
  track: 'k-track',
  channel: 'k-channel',
  meta: 'k-meta',
  exclusive: 'k-exclusive',
  system: 'k-system',
  notice: 'k-notice',
  fatal: 'k-fatal',
  other: 'k-other',
};

const TRACK_START = /^track -?\d+ data length=/;
const TRACK_END = /^---------- track -?\d+ end/;
const TIME_COLUMN = /^ *-?\d+ /;
const RUNNING_STATUS = '---- -----';
// A fatal stop ends the listing: the message is the last text of the last line.
const FATAL = /seqlist:(?:can't (?:read|open|close)|this file is not midi file)\r?$/;
const NOTICE = /header errer|running status error/;

// Marks inside a line, each found by a pattern and shown with a CSS class.
const MARKS = [
  { pattern: /---------- track -?\d+ end/g, className: 'm-track-end' },
  { pattern: /header errer|running status error(?: [0-9a-f]+)?/g, className: 'm-notice' },
  { pattern: new RegExp(FATAL.source, 'g'), className: 'm-fatal' },
];

// The kind of a line (its index from 0), given the index of the separator that closes the
// header block (-1 while none is known).
export function lineKind(text, index, headerEnd) {
  if (FATAL.test(text)) return KINDS.fatal;
  if (NOTICE.test(text)) return KINDS.notice;
  if (index <= headerEnd) return KINDS.header;
  if (TRACK_START.test(text) || TRACK_END.test(text)) return KINDS.track;
  const time = TIME_COLUMN.exec(text);
  return time ? eventKind(text.slice(time[0].length)) : KINDS.other;
}

function eventKind(body) {
  if (body.startsWith('ch=')) return KINDS.channel;
  if (body.startsWith('meta ')) return KINDS.meta;
  if (body.startsWith('F0_sts') || body.startsWith('F7_sts')) return KINDS.exclusive;
  if (TRACK_END.test(body)) return KINDS.track;
  if (body.startsWith(RUNNING_STATUS)) return runningStatusKind(body.slice(RUNNING_STATUS.length));
  return KINDS.system;
}

// After a meta event or an exclusive message the running status repeats that status's fields.
function runningStatusKind(fields) {
  if (fields.startsWith('t=x')) return KINDS.meta;
  if (fields.startsWith(' l=')) return KINDS.exclusive;
  return KINDS.system;
}

// The line cut into pieces [{text, className}], className empty for plain text.
export function markedPieces(text) {
  const found = [];
  for (const { pattern, className } of MARKS) {
    for (const match of text.matchAll(pattern)) {
      found.push({ start: match.index, end: match.index + match[0].length, className });
    }
  }
  found.sort((a, b) => a.start - b.start);
  const pieces = [];
  let at = 0;
  for (const mark of found) {
    if (mark.start < at) continue;
    if (mark.start > at) pieces.push({ text: text.slice(at, mark.start), className: '' });
    pieces.push({ text: text.slice(mark.start, mark.end), className: mark.className });
    at = mark.end;
  }
  if (at < text.length) pieces.push({ text: text.slice(at), className: '' });
  return pieces;
}

// The index of the header block's separator, looked for among the first lines only.
export function headerEndIndex(textOf, lineCount) {
  const limit = Math.min(lineCount, 64);
  for (let index = 0; index < limit; ++index) {
    if (textOf(index) === '----------') return index;
  }
  return -1;
}
