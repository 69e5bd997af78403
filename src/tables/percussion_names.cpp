/*
 * Names the percussion keys from 27 to 108 for a lookup by key number. The table starts at the
 * first named key, so a reader subtracts first_percussion_key from the key to get the row. Each
 * name carries a prefix in brackets that tells which set it belongs to, so the text can be printed
 * without a second table.
 */
#include "tables/note_tables.h"

namespace seqlist {

// Key 35 is row 35 - 27 = 8, "(GM) Acoustic Bass Drum". A key below 27 would give a negative index
// and one above 108 would run past the end, so the range has to be checked before the subtraction
// is used. The size 82 is 108 - 27 + 1 and must agree with the header's expression, or the two
// declarations conflict and the file does not compile. The prefixes run in blocks: GS for 27 to
// 34, GM for 35 to 81, GS again for 82 to 87, and LA from 88 on. Names differ in length and are
// not padded.
const char* const percussion_names[82] = {
    "(GS) High Q",              // 27
    "(GS) Slap",                // 28
    "(GS) Scratch Push",        // 29
    "(GS) Scratch Pull",        // 30
    "(GS) Sticks",              // 31
    "(GS) Square Click",        // 32
    "(GS) Metronome Click",     // 33
    "(GS) Metronome Bell",      // 34
    "(GM) Acoustic Bass Drum",  // 35
    "(GM) Bass Drum 1",         // 36
    "(GM) Side Stick",          // 37
    "(GM) Acoustic Snare",      // 38
    "(GM) Hand Clap",           // 39
    "(GM) Electric Snare",      // 40
    "(GM) Low Floor Tom",       // 41
    "(GM) Closed Hi-Hat",       // 42
    "(GM) High Floor Tom",      // 43
    "(GM) Pedal Hi-Hat",        // 44
    "(GM) Low Tom",             // 45
    "(GM) Open Hi-Hat",         // 46
    "(GM) Low-Mid Tom",         // 47
    "(GM) Hi-Mid Tom",          // 48
    "(GM) Crash Cymbal 1",      // 49
    "(GM) High Tom",            // 50
    "(GM) Ride Cymbal 1",       // 51
    "(GM) Chinese Cymbal",      // 52
    "(GM) Ride Bell",           // 53
    "(GM) Tambourine",          // 54
    "(GM) Splash Cymbal",       // 55
    "(GM) Cowbell",             // 56
    "(GM) Crash Cymbal 2",      // 57
    "(GM) Vibraslap",           // 58
    "(GM) Ride Cymbal 2",       // 59
    "(GM) Hi Bongo",            // 60
    "(GM) Low Bongo",           // 61
    "(GM) Mute Hi Conga",       // 62
    "(GM) Open Hi Conga",       // 63
    "(GM) Low Conga",           // 64
    "(GM) High Timbale",        // 65
    "(GM) Low Timbale",         // 66
    "(GM) High Agogo",          // 67
    "(GM) Low Agogo",           // 68
    "(GM) Cabasa",              // 69
    "(GM) Maracas",             // 70
    "(GM) Short Whistle",       // 71
    "(GM) Long Whistle",        // 72
    "(GM) Short Guiro",         // 73
    "(GM) Long Guirl",          // 74
    "(GM) Clavas",              // 75
    "(GM) Hi Wood Block",       // 76
    "(GM) Low Wood Block",      // 77
    "(GM) Mute Cuica",          // 78
    "(GM) Open Cuica",          // 79
    "(GM) Mute Triangle",       // 80
    "(GM) Open Triangle (GM)",  // 81
    "(GS) Shaker",              // 82
    "(GS) Jingle Bell",         // 83
    "(GS) Belltree",            // 84
    "(GS) Castanets",           // 85
    "(GS) Mute Surdo",          // 86
    "(GS) Open Surdo",          // 87
    "(LA) Car-Stop",            // 88
    "(LA) Car-Pass",            // 89
    "(LA) Crash",               // 90
    "(LA) Siren",               // 91
    "(LA) Train",               // 92
    "(LA) Jet",                 // 93
    "(LA) Helicopter",          // 94
    "(LA) Starship",            // 95
    "(LA) Pistol",              // 96
    "(LA) Machine Gun",         // 97
    "(LA) Lasergun",            // 98
    "(LA) Explosion",           // 99
    "(LA) Dog",                 // 100
    "(LA) Horse",               // 101
    "(LA) Birds",               // 102
    "(LA) Rain",                // 103
    "(LA) Thunder",             // 104
    "(LA) Wind",                // 105
    "(LA) Wave",                // 106
    "(LA) Stream",              // 107
    "(LA) Bubble",              // 108
};

}  // namespace seqlist
