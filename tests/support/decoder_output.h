// Runs one maker decoder over a message placed in data_buf and captures what it appends.
#pragma once

#include <string>

#include "support/midi_bytes.h"

namespace seqlist::testing {

// Places `message` at data_buf position 0 (the rest of the buffer zero, as in a fresh run),
// calls `decoder` and returns its text.
std::string decoder_text(void (*decoder)(), const bytes& message);

}  // namespace seqlist::testing
