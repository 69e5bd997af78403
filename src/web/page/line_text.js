// A line's display text as DOM nodes: the marks found in it, and the characters a font cannot
// show made visible: a byte that starts no Shift_JIS character (decoded as U+F700 + byte)
// shows as its hex value, a control character as its control picture.

import { hex } from './hex.js';
import { markedPieces } from './line_kind.js';

const RAW_BYTE_BASE = 0xf700;
const CONTROL_PICTURES = 0x2400;
const SPECIAL = /[\uf700-\uf7ff\u0000-\u0008\u000a-\u001f\u007f]/g;

export function lineTextNodes(text) {
  return markedPieces(text).map(({ text: piece, className }) => {
    if (!className) return specialCharacterNodes(piece);
    const span = document.createElement('span');
    span.className = className;
    span.append(specialCharacterNodes(piece));
    return span;
  });
}

function specialCharacterNodes(text) {
  const fragment = document.createDocumentFragment();
  let at = 0;
  for (const match of text.matchAll(SPECIAL)) {
    if (match.index > at) fragment.append(text.slice(at, match.index));
    fragment.append(specialCharacter(match[0].charCodeAt(0)));
    at = match.index + 1;
  }
  if (at < text.length) fragment.append(text.slice(at));
  return fragment;
}

function specialCharacter(code) {
  const span = document.createElement('span');
  if (code >= RAW_BYTE_BASE) {
    const byte = code - RAW_BYTE_BASE;
    span.className = 'c-raw';
    span.textContent = hex(byte, 2);
    span.title = `byte 0x${hex(byte, 2)}, no Shift_JIS character`;
  } else {
    span.className = 'c-control';
    span.textContent = String.fromCharCode(code === 0x7f ? 0x2421 : CONTROL_PICTURES + code);
    span.title = `control character 0x${hex(code, 2)}`;
  }
  return span;
}
