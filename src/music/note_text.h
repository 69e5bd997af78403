// Notes and instruments named as the listing names them: "C4" for key 60, "ch=0" for the first
// channel, the General MIDI name of a program.
#pragma once

#include <string>

namespace seqlist::music {

// "C4 (key 60)", "F#-1 (key 6)".
std::string key_text(unsigned key);

// "ch=0".
std::string channel_text(unsigned channel);

// "pf grand piano" for program 0: the General MIDI name, as the listing shows it.
std::string program_text(unsigned program);

}  // namespace seqlist::music
