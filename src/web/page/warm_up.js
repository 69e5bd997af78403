// The browser compiles the module's code for speed only once it has run a while, and a long
// call that starts before then runs slowly to its end. So the page runs the module once over a
// small song of its own as it loads (some 15 ms): a file opened later is listed and its notes
// found at full speed from its first line.

const NOTES = 5000;

export function warmUp(api) {
  const listing = api.list(smallSong(), { fileName: 'warm-up.mid' }).bytes;
  api.notes(listing, { keepLengths: true });
}

// One track of notes in turn, each a note-on and, 12 ticks on, a note-on of velocity 0, by
// running status.
function smallSong() {
  const events = [0, 0x90, 60, 100, 12, 60, 0];
  for (let i = 1; i < NOTES; ++i) events.push(0, 36 + (i % 48), 100, 12, 36 + (i % 48), 0);
  events.push(0, 0xff, 0x2f, 0);
  const size = [24, 16, 8, 0].map((shift) => (events.length >>> shift) & 0xff);
  const head = [0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0, 0x4d, 0x54, 0x72, 0x6b];
  return Uint8Array.from([...head, ...size, ...events]);
}
