// Keys as the listing writes them, "D 5" for key 74 and "F#2" for 42, and times as the findings
// write them: "3:2:000" for bar, beat and tick of the beat, "0:04.250" for minutes and seconds.

const NAMES = ['C ', 'C#', 'D ', 'D#', 'E ', 'F ', 'F#', 'G ', 'G#', 'A ', 'A#', 'B '];

export const keyName = (key) => `${NAMES[key % 12]}${Math.floor(key / 12) - 1}`;

// Four numbers of lineTimes at `index`: bar, beat, tick, seconds.
export function barText(times, index) {
  const bar = times[4 * index];
  if (Number.isNaN(bar)) return '';
  const tick = String(times[4 * index + 2]).padStart(3, '0');
  return `${bar}:${times[4 * index + 1]}:${tick}`;
}

// "M:SS.mmm", or "H:MM:SS.mmm" from an hour, as seqcheck writes a time.
export function clockText(seconds) {
  const millis = Math.round(seconds * 1000);
  const [h, m, s] = [Math.floor(millis / 3600000), Math.floor(millis / 60000) % 60,
    Math.floor(millis / 1000) % 60];
  const rest = `${String(s).padStart(2, '0')}.${String(millis % 1000).padStart(3, '0')}`;
  return h > 0 ? `${h}:${String(m).padStart(2, '0')}:${rest}` : `${m}:${rest}`;
}

// "bar 3:2:000 (0:04.250)", or "(0:04.250)" without bars; empty for a line that is no event.
export function placeText(times, index) {
  const seconds = times?.[4 * index + 3];
  if (seconds === undefined || Number.isNaN(seconds)) return '';
  const bar = barText(times, index);
  return `${bar ? `bar ${bar} ` : ''}(${clockText(seconds)})`;
}
