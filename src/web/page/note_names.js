// Keys and times as the listing and the findings write them: "D 5" for key 74, "F#2" for 42,
// "3:2:000" for bar, beat and tick of the beat, "0:04.250" for minutes and seconds.

const NAMES = ['C ', 'C#', 'D ', 'D#', 'E ', 'F ', 'F#', 'G ', 'G#', 'A ', 'A#', 'B '];

export const keyName = (key) => `${NAMES[key % 12]}${Math.floor(key / 12) - 1}`;

// Four numbers of lineTimes at `index`: bar, beat, tick, seconds.
export function barText(times, index) {
  const bar = times[4 * index];
  if (Number.isNaN(bar)) return '';
  const tick = String(times[4 * index + 2]).padStart(3, '0');
  return `${bar}:${times[4 * index + 1]}:${tick}`;
}

export function clockText(seconds) {
  const ms = Math.round(seconds * 1000);
  const minutes = Math.floor(ms / 60000);
  const rest = ((ms % 60000) / 1000).toFixed(3).padStart(6, '0');
  return `${minutes}:${rest}`;
}

// "bar 3:2:000 (0:04.250)", or "(0:04.250)" without bars; empty for a line that is no event.
export function placeText(times, index) {
  const seconds = times?.[4 * index + 3];
  if (seconds === undefined || Number.isNaN(seconds)) return '';
  const bar = barText(times, index);
  return `${bar ? `bar ${bar} ` : ''}(${clockText(seconds)})`;
}
