/*
 * Lists one event, delta time 0 then a note-on, as text.
 */
#include <gtest/gtest.h>

#include "support/midi_bytes.h"

namespace seqlist::testing {

TEST(Smoke, NoteOnLine) {
  EXPECT_EQ(event_lines({0x00, 0x90, 0x3C, 0x64}), "        0 ch=0 nt_on k=x3c v=x64  C 4\n");
}

}  // namespace seqlist::testing
