/*
 * Holds the twelve note names upward from C, without octaves: key 61 mod 12 is 1, which gives
 * "C#".
 */
#include "tables/note_tables.h"

namespace seqlist {

const char* const note_names[12] = {
    "C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B ",
};

}  // namespace seqlist
