// List, rebuild, check and repair MIDI files: the seqlist programs compiled to WebAssembly.

export interface ListResult {
  /** Exactly what `seqlist [/t] FILE` prints (Shift_JIS labels as bytes). */
  bytes: Uint8Array;
  /** The same, decoded for display by decodeText. */
  text: string;
  /** seqlist's exit status: 0 complete, 1 after a fatal stop. */
  status: number;
  /**
   * With the option `lineStarts`, the offset in `bytes` of each line's first byte (the newline
   * that ends the listing starts none).
   */
  lineStarts?: Uint32Array;
}

/**
 * Lists a MIDI file as `seqlist [/t] NAME` does. `fileName` is the name on the "filename=" line
 * (default "-"), a string written in UTF-8 or bytes written as they stand; `total` lists the
 * total-time column. Throws a TypeError for input that is not bytes.
 */
export function list(
  bytes: Uint8Array,
  options?: { total?: boolean; fileName?: string | Uint8Array; lineStarts?: boolean },
): ListResult;

/** A listing that seqbuild refuses: the line (from 1) and the message that seqbuild prints. */
export class ListingError extends Error {
  line: number;
  message: string;
}

/**
 * The file that a listing rebuilds to, as `seqbuild [-k | -s] LISTING OUT` writes it. A string
 * is taken as UTF-8 (a converted listing), bytes as they stand. Throws ListingError for a listing
 * that seqbuild refuses, and a TypeError when both options are set.
 */
export function build(
  listing: Uint8Array | string,
  options?: { keepLengths?: boolean; standard?: boolean },
): Uint8Array;

export interface Finding {
  kind: string;
  severity: 'error' | 'warning';
  /** Where the construct starts in the file. */
  offset: number;
  /** The track chunk, from 0; -1 outside any track. */
  track: number;
  /** The listing's line, from 1 (as seqcheck prints). */
  line: number;
  /** Where it stands in the music: its tick from the track's start; null outside a track. */
  tick: number | null;
  /** Bar and beat from 1, tick within the beat from 0; null outside a track or with SMPTE. */
  bar: number | null;
  beat: number | null;
  beat_tick: number | null;
  /** Seconds from the start; null outside a track. */
  seconds: number | null;
  /** The track's first name; null where it has none. */
  track_name: string | null;
  message: string;
  /** What the repair does about it; null for a finding of the music, which it leaves. */
  action: string | null;
}

/**
 * The findings of `seqcheck [--music] [--target TARGET] FILE`, in its order; `fileName` as for
 * list(). Throws a RangeError for a target that seqcheck does not know.
 */
export function check(
  bytes: Uint8Array,
  options?: { fileName?: string | Uint8Array; music?: boolean; target?: string },
): Finding[];

/** The members of the file record of `seqcheck --json FILE`. */
export interface FileInfo {
  errors: number;
  warnings: number;
  standard: boolean;
  not_shown: number;
  /** "GM", "GM2", "GS", "XG", "MT-32", or null. */
  module: string | null;
  /** Seconds to the last event; null for a file that cannot be read. */
  duration: number | null;
  /** Note-ons of a velocity above 0; null for a file that cannot be read. */
  notes: number | null;
  /** The most notes that sound at once; null for a file that cannot be read. */
  polyphony: number | null;
  /** The slowest and fastest tempo in beats a minute; null with SMPTE time. */
  bpm_min: number | null;
  bpm_max: number | null;
  /** Why the file could not be read, for one that could not ("-: empty file"). */
  problem?: string;
}

/** What `seqcheck --info` tells of a file, as its JSON file record. */
export function info(bytes: Uint8Array): FileInfo;

/** The file as `seqcheck --repair DIR FILE` writes it, and the findings of check(). */
export function repair(bytes: Uint8Array): { bytes: Uint8Array; findings: Finding[] };

/**
 * 2*N numbers for the N lines of a listing: for line i (from 1), at index 2*(i-1), the [start,
 * end) offsets of the bytes that line writes in the file build() makes of the listing (start ==
 * end for a line that writes none). Throws ListingError like build().
 */
export function lineSpans(
  listing: Uint8Array | string,
  options?: { keepLengths?: boolean },
): Float64Array;

/** The modules check() takes as its target, as `seqcheck --target` names them: "gm", "sc-55"... */
export function targets(): string[];

/** The notes of the file build() makes of the listing, as columns in the order of their starts. */
export interface Notes {
  /** The listing line (from 1) of each note-on. */
  onLine: Uint32Array;
  /** The listing line of the note-off that releases it; -1 for a note never released. */
  offLine: Int32Array;
  /** The track chunk, from 0. */
  track: Uint16Array;
  channel: Uint8Array;
  key: Uint8Array;
  velocity: Uint8Array;
  /**
   * In seconds from the song's start, by the tempo map. The tracks of a format 2 file are songs
   * of their own, each by its own tempo map, one after another: each starts where the one
   * before it ends.
   */
  start: Float64Array;
  /** In seconds; the end of its track for a note never released. */
  end: Float64Array;
  /** The start of each bar in seconds; empty with a SMPTE division. */
  bars: Float64Array;
  /** The number of each bar in its song, from 1. */
  barNumbers: Uint32Array;
}

/**
 * The notes of the listing's file, told by the listing's lines. A note-off releases the earliest
 * sounding note of its channel and key. Throws ListingError like build().
 */
export function notes(listing: Uint8Array | string, options?: { keepLengths?: boolean }): Notes;

/**
 * Four numbers for each listing line: bar and beat (from 1), tick of the beat (from 0) and
 * seconds, as notes() counts them (bar and beat in the line's song); NaN for a line that is no
 * event, and bar and beat NaN with a SMPTE division.
 * Throws ListingError like build().
 */
export function lineTimes(
  listing: Uint8Array | string,
  options?: { keepLengths?: boolean },
): Float64Array;

/** A message to send: milliseconds from the start of playing, its bytes and its listing line. */
export interface TimedMessage {
  ms: number;
  /**
   * A whole channel message with its status, a whole exclusive message F0 ... F7, or the bytes
   * of an escape packet (an F7 packet that continues no message) after its F7 and its length.
   */
  bytes: Uint8Array;
  line: number;
}

/**
 * The channel and exclusive messages and escape packets of the listing's file in the order to
 * send them: by time, then track, then file order, the songs of a format 2 file one after
 * another; metas left out. From a line (from 1) after the start, the
 * programs, banks, controllers and exclusive messages in force there come first, at 0 ms, and
 * the rest is timed from that line's event. Throws ListingError like build().
 */
export function timedMessages(
  listing: Uint8Array | string,
  options?: { keepLengths?: boolean; from?: number },
): TimedMessage[];

/**
 * Shift_JIS to display text, losslessly: every byte that starts no valid character is shown as
 * U+F700 + byte; CR stays CR.
 */
export function decodeText(bytes: Uint8Array): string;

/** The inverse of decodeText; throws a RangeError on a character that Shift_JIS lacks. */
export function encodeText(text: string): Uint8Array;

/** The functions above over a module made by `moduleFactory` (SeqlistModule). */
export function createApi(moduleFactory: () => Promise<unknown>): Promise<{
  list: typeof list;
  build: typeof build;
  check: typeof check;
  info: typeof info;
  targets: typeof targets;
  repair: typeof repair;
  lineSpans: typeof lineSpans;
  notes: typeof notes;
  lineTimes: typeof lineTimes;
  timedMessages: typeof timedMessages;
  decodeText: typeof decodeText;
  encodeText: typeof encodeText;
  ListingError: typeof ListingError;
}>;
