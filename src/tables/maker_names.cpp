// The manufacturer names by system exclusive ID, in the order of the ID numbers. Rows for
// which no name is held are empty; the blanks that fill some names to six characters are
// part of the name and are printed. Japanese names are Shift_JIS bytes.
#include "tables/maker_names.h"

namespace seqlist {

// The row number is the ID itself, and nothing but position ties a name to it: the trailing
// numbers are comments, so a row added or dropped in the middle renames every ID after it. All 128
// rows are written out, with "" where no name is held. If maker_name_count grew without new rows,
// the added elements would be null pointers, not empty strings; too many rows fail to compile. The
// last three rows, 7D to 7F, hold labels for the universal IDs. Row 29 is three characters in six
// bytes, and its second bytes fall in the ASCII letter range, so cutting or changing case bytewise
// corrupts it.
const char* const maker_names[maker_name_count] = {
    "",                                  // 00
    "Sequential",                        // 01
    "IDP   ",                            // 02
    "Voyetra/Octave-Plateau",            // 03
    "MOOG  ",                            // 04
    "Passport Design",                   // 05
    "Lexicon",                           // 06
    "Kurzwail",                          // 07
    "Fender",                            // 08
    "Gulbransen",                        // 09
    "AKG Acoustic",                      // 0A
    "Voyce Music",                       // 0B
    "WaveFrame Corp",                    // 0C
    "ADA Signal Processors",             // 0D
    "Garfield Electronics",              // 0E
    "Ensoniq",                           // 0F
    "Oberheim",                          // 10
    "Apple computer",                    // 11
    "Gray Matter Response",              // 12
    "Mimetics",                          // 13
    "Palm Tree Instruments",             // 14
    "JL Cooper",                         // 15
    "Lowrey",                            // 16
    "Adams-Smith",                       // 17
    "E-mu Systems",                      // 18
    "Harmony Systems",                   // 19
    "ART   ",                            // 1A
    "Baldwin",                           // 1B
    "Eventide",                          // 1C
    "Inventronics",                      // 1D
    "Key Concepts",                      // 1E
    "Clarity",                           // 1F
    "Passac",                            // 20
    "SIEL  ",                            // 21
    "Synthaxe",                          // 22
    "Stepp ",                            // 23
    "Hohner",                            // 24
    "Twister",                           // 25
    "Solton",                            // 26
    "Jellinghaus MS",                    // 27
    "Southworth Music Systems",          // 28
    "\x82\x6f\x82\x6f\x82\x66",          // 29 ＰＰＧ (full-width letters)
    "\x82\x69\x82\x64\x82\x6d",          // 2A ＪＥＮ (full-width letters)
    "SSL Limited",                       // 2B
    "Audio Vertriebe",                   // 2C
    "Neve  ",                            // 2D
    "Soundtracs Ltd",                    // 2E
    "Elka  ",                            // 2F
    "Dynacord",                          // 30
    "Intercont Electronics",             // 31
    "Drawmen",                           // 32
    "Clavia Digital Inst",               // 33
    "Ziklus Limited",                    // 34
    "General Electronics Music Corp.",   // 35
    "Chetah Marketing",                  // 36
    "C.T.M.",                            // 37
    "Simmons UK",                        // 38
    "Soundcraft Electronics",            // 39
    "Steinberg Digital Audio",           // 3A
    "Wersi ",                            // 3B
    "Aveb Electronik Ab",                // 3C
    "Digigram",                          // 3D
    "Waldorf",                           // 3E
    "Quasimidi",                         // 3F
    "Kawaii",                            // 40
    "Roland",                            // 41
    "Korg  ",                            // 42
    "Yamaha",                            // 43
    "Casio ",                            // 44
    "?(Japan)",                          // 45
    "Kamiya Studio",                     // 46
    "Akai  ",                            // 47
    "Japan Victor",                      // 48
    "\x96\xbe\x91\x6e\x8e\xd0",          // 49 明創社 (Meisosha)
    "\x90\xaf\x96\xec\x8a\x79\x8a\xed",  // 4A 星野楽器 (Hoshino Gakki)
    "Fujitsu",                           // 4B
    "Sony  ",                            // 4C
    "\x93\xfa\x90\x4c\x89\xb9\x94\x67\x90\xbb\x8d\xec\x8f\x8a(Maxon)",  // 4D 日伸音波製作所
    "TEAC  ",                                                           // 4E
    "\xbc\xbd\xc3\xd1\xcc\xdf\xdb\xc0\xde\xb8\xc4",  // 4F ｼｽﾃﾑﾌﾟﾛﾀﾞｸﾄ (System Product)
    "Matusita electric",                             // 50
    "Fostex",                                        // 51
    "ZOOM",                                          // 52
    "Midori Erectronics",                            // 53
    "RAMSA(Matusita Communication Industrial)",  // 54
    "Suzuki Musical Inst Mfg",                   // 55
    "",                                          // 56
    "",                                          // 57
    "",                                          // 58
    "",                                          // 59
    "",                                          // 5A
    "",                                          // 5B
    "",                                          // 5C
    "",                                          // 5D
    "",                                          // 5E
    "",                                          // 5F
    "",                                          // 60
    "",                                          // 61
    "",                                          // 62
    "",                                          // 63
    "",                                          // 64
    "",                                          // 65
    "",                                          // 66
    "",                                          // 67
    "",                                          // 68
    "",                                          // 69
    "",                                          // 6A
    "",                                          // 6B
    "",                                          // 6C
    "",                                          // 6D
    "",                                          // 6E
    "",                                          // 6F
    "",                                          // 70
    "",                                          // 71
    "",                                          // 72
    "",                                          // 73
    "",                                          // 74
    "",                                          // 75
    "",                                          // 76
    "",                                          // 77
    "",                                          // 78
    "",                                          // 79
    "",                                          // 7A
    "",                                          // 7B
    "",                                          // 7C
    "univ:academic",                             // 7D
    "univ:non-realtime",                         // 7E
    "univ:realtime",                             // 7F
};

// Indexed by the third ID byte alone, once the first two are known to be 00 00: ID 00 00 41 reads
// row 0x41, decimal 65, "Microsoft". The table stops at 0x64, which makes 101 rows, while a MIDI
// data byte can reach 0x7F, so an index must be checked against maker_name_0000_count before it is
// used; 0x65 would already read past the end. Gaps such as 2C or 56 to 63 must stay as "" rows,
// since they keep the later names at their own numbers. Unlike some one-byte names, none of these
// is filled with blanks.
const char* const maker_names_0000[maker_name_0000_count] = {
    "",                               // 00 00 00
    "Symetric",                       // 00 00 01
    "Music Logic Systems",            // 00 00 02
    "PAIA",                           // 00 00 03
    "Othertech",                      // 00 00 04
    "K-Muse",                         // 00 00 05
    "Stypher",                        // 00 00 06
    "Digital Music Corp",             // 00 00 07
    "IOTA Systems",                   // 00 00 08
    "New England Digitals",           // 00 00 09
    "Artisyn",                        // 00 00 0A
    "IVL Technologies",               // 00 00 0B
    "Southern Music Systems",         // 00 00 0C
    "Lake Butler Sound",              // 00 00 0D
    "Alesis",                         // 00 00 0E
    "Sound Creation",                 // 00 00 0F
    "DOD Electronics",                // 00 00 10
    "Integrated Media Systems",       // 00 00 11
    "Sonus",                          // 00 00 12
    "Temporal Acuity Products",       // 00 00 13
    "Perfect Fretworks",              // 00 00 14
    "KAT",                            // 00 00 15
    "Opcode",                         // 00 00 16
    "Rane Corp",                      // 00 00 17
    "Spatial Sound/Anadi inc.",       // 00 00 18
    "KMX",                            // 00 00 19
    "Allen & Heath Brenell",          // 00 00 1A
    "Peavy Electronics",              // 00 00 1B
    "360 Systems",                    // 00 00 1C
    "Wenger Corp",                    // 00 00 1D
    "Marquis Music",                  // 00 00 1E
    "Zeta Systems",                   // 00 00 1F
    "Axxes",                          // 00 00 20
    "Orban",                          // 00 00 21
    "Indian Valley Mnfg",             // 00 00 22
    "Triton",                         // 00 00 23
    "KTI",                            // 00 00 24
    "Breakaway Technologies",         // 00 00 25
    "CAE",                            // 00 00 26
    "Harrison Systems Inc",           // 00 00 27
    "Future Lab",                     // 00 00 28
    "Rocktron Corp",                  // 00 00 29
    "PianoDisc",                      // 00 00 2A
    "Cannon Research Group",          // 00 00 2B
    "",                               // 00 00 2C
    "Rodgers Instrument Corp",        // 00 00 2D
    "Blue Sky Logic",                 // 00 00 2E
    "Encore Erectronics",             // 00 00 2F
    "Uptown",                         // 00 00 30
    "Voce",                           // 00 00 31
    "",                               // 00 00 32
    "S&S Research",                   // 00 00 33
    "Broderbund Software Inc",        // 00 00 34
    "Allen Organ Co",                 // 00 00 35
    "",                               // 00 00 36
    "",                               // 00 00 37
    "APHEX",                          // 00 00 38
    "Gallien Krueger",                // 00 00 39
    "IBM",                            // 00 00 3A
    "",                               // 00 00 3B
    "Hotz Instruments Technologies",  // 00 00 3C
    "ETA Lighting",                   // 00 00 3D
    "NSI Corp",                       // 00 00 3E
    "Ad Lib Inc",                     // 00 00 3F
    "Richmond Sound Design",          // 00 00 40
    "Microsoft",                      // 00 00 41
    "The Software Toolworks",         // 00 00 42
    "RJMG/Niche",                     // 00 00 43
    "Intone",                         // 00 00 44
    "",                               // 00 00 45
    "",                               // 00 00 46
    "GT Electronics/Groove Tubes",    // 00 00 47
    "",                               // 00 00 48
    "",                               // 00 00 49
    "",                               // 00 00 4A
    "",                               // 00 00 4B
    "",                               // 00 00 4C
    "",                               // 00 00 4D
    "",                               // 00 00 4E
    "Mackie",                         // 00 00 4F
    "",                               // 00 00 50
    "",                               // 00 00 51
    "",                               // 00 00 52
    "",                               // 00 00 53
    "",                               // 00 00 54
    "Lone Worf",                      // 00 00 55
    "",                               // 00 00 56
    "",                               // 00 00 57
    "",                               // 00 00 58
    "",                               // 00 00 59
    "",                               // 00 00 5A
    "",                               // 00 00 5B
    "",                               // 00 00 5C
    "",                               // 00 00 5D
    "",                               // 00 00 5E
    "",                               // 00 00 5F
    "",                               // 00 00 60
    "",                               // 00 00 61
    "",                               // 00 00 62
    "",                               // 00 00 63
    "Musonix",                        // 00 00 64
};

// Also indexed by the third byte, this time after 00 20. The same last byte means another maker in
// each table: 0F is "Ensoniq" as a one-byte ID, "Sound Creation" after 00 00 and
// "Bontempi/Farfisa" after 00 20, so the leading bytes must choose the table first. Row 0 holds a
// real name here, while row 0 of the other two tables is empty. Half of the 16 rows are empty, and
// 0x10 and above have no row at all. To name a higher ID, raise maker_name_0020_count in the
// header and write "" for each ID skipped on the way.
const char* const maker_names_0020[maker_name_0020_count] = {
    "Dream",                  // 00 20 00
    "Strand Lighting",        // 00 20 01
    "Amek Systems Ltd",       // 00 20 02
    "",                       // 00 20 03
    "Musican International",  // 00 20 04
    "",                       // 00 20 05
    "Trident Audio",          // 00 20 06
    "Real World Studio",      // 00 20 07
    "",                       // 00 20 08
    "",                       // 00 20 09
    "Audiomatica",            // 00 20 0A
    "",                       // 00 20 0B
    "",                       // 00 20 0C
    "",                       // 00 20 0D
    "",                       // 00 20 0E
    "Bontempi/Farfisa",       // 00 20 0F
};

}  // namespace seqlist
