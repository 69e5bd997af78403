// What info() tells of the file's music, in one line under its name, as `seqcheck --info`
// writes it: "GS, 0:04.000, 16 notes, polyphony 5, 120 bpm"; empty where the file has none.

import { clockText } from './music_text.js';

const bpmText = (bpm) => String(Number(bpm.toFixed(2)));

export function fileInfoText(info) {
  if (info.duration == null) return '';
  const parts = [info.module ?? 'no module', clockText(info.duration), `${info.notes} notes`,
    `polyphony ${info.polyphony}`];
  if (info.bpm_min != null) {
    const [low, high] = [bpmText(info.bpm_min), bpmText(info.bpm_max)];
    parts.push(`${low === high ? low : `${low}-${high}`} bpm`);
  }
  return parts.join(', ');
}
