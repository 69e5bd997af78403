// Names the kind of a universal exclusive message held in data_buf from a table of kinds.
#pragma once

#include "tables/universal_labels.h"

namespace seqlist {

// Prints the kind whose sub-ID #1 the message has, followed by its sub-labels: the one for
// the message's sub-ID #2, then the one for the low byte of its event number. Each list that
// has no row for the byte adds nothing; a sub-ID #1 the table lacks prints nothing at all.
void print_message_kind(const sub_id_table& kinds);

}  // namespace seqlist
