/*
 * Constant tables that turn the identifying bytes of universal exclusive messages into listing
 * text. Two top tables, one for non-real-time and one for real-time messages, are keyed by sub-ID
 * #1; a row carries the kind's name and two further lists, for sub-ID #2 and for the event
 * number's low byte, either of which may be empty. For example, sub-ID #1 0x07 with sub-ID #2 0x03
 * in the non-real-time table gives "file dump" and "(request)".
 */
#include "tables/universal_labels.h"

#include <iterator>

namespace seqlist {
namespace {

// Takes the array by reference so that n is deduced from it, and a row added to a list changes its
// count with no other edit. The result only points at the array, which must outlive it, as the
// namespace-scope arrays here do.
template <std::size_t n>
constexpr label_list list_of(const byte_label (&rows)[n]) {
  return {rows, n};
}

constexpr label_list no_labels = {nullptr, 0};

// Time code cueing, by sub-ID #2 ("panch" as the listing has always spelled it).
constexpr byte_label cueing_labels[] = {
    {0, ":special"},
    {1, ":panch in point"},
    {2, ":panch out point"},
    {3, ":delete panch in point"},
    {4, ":delete panch out point"},
    {5, ":event start point"},
    {6, ":event stop point"},
    {7, ":event start with additional info"},
    {8, ":event stop with additional info"},
    {9, ":delete event start point"},
    {10, ":delete event stop point"},
    {11, ":cue point"},
    {12, ":cue point with additional info"},
    {13, ":delete cue point"},
    {14, ":event name"},
    {15, ":event name in additional info"},
};

// Time code cueing, by the low byte of the event number: the meaning of a special message.
constexpr byte_label cueing_special_labels[] = {
    {0, "\t:timecode offset"}, {1, "\t:enable eventlist"}, {2, "\t:disable eventlist"},
    {3, "\t:clear eventlist"}, {4, "\t:system stop"},      {5, "\t:event request"},
};

constexpr byte_label sample_dump_extension_labels[] = {
    {1, ":multi loop point"},
    {2, ":loop point request"},
};

constexpr byte_label general_information_labels[] = {
    {1, ":identity request"},
    {2, ":identity reply"},
};

constexpr byte_label file_dump_labels[] = {
    {0x01, "(header)"}, {0x02, "(packet)"}, {0x03, "(request)"}, {0x7B, "(eof)"},
    {0x7C, "(wait)"},   {0x7D, "(cancel)"}, {0x7E, "(nak)"},     {0x7F, "(ack)"},
};

// Serves the non-real-time table alone: the real-time row 0x08 has no list for sub-ID #2.
constexpr byte_label tuning_labels[] = {
    {1, "(dump req)"},
    {2, "(dump)"},
};

constexpr byte_label time_code_labels[] = {
    {1, "(full message)"},
    {2, "(user bits)"},
};

constexpr byte_label notation_labels[] = {
    {1, "(bar number)"},
    {2, "(time sig)"},
};

// "extention" and "infomation" are spelled as the listing has always printed them.
constexpr sub_id_row non_realtime_rows[] = {
    {0x01, "sample dump header", no_labels, no_labels},
    {0x02, "sample data packet", no_labels, no_labels},
    {0x03, "sample dump request", no_labels, no_labels},
    {0x04, "MIDI time code (Cueing)", list_of(cueing_labels), list_of(cueing_special_labels)},
    {0x05, "sample dump extention", list_of(sample_dump_extension_labels), no_labels},
    {0x06, "general infomation", list_of(general_information_labels), no_labels},
    {0x07, "file dump", list_of(file_dump_labels), no_labels},
    {0x08, "MIDI tuning", list_of(tuning_labels), no_labels},
    {0x7B, "EOF", no_labels, no_labels},
    {0x7C, "wait", no_labels, no_labels},
    {0x7D, "cancel", no_labels, no_labels},
    {0x7E, "NAK", no_labels, no_labels},
    {0x7F, "ACK", no_labels, no_labels},
};

// The values skip from 0x04 to 0x06, so a row's position does not give its sub-ID; rows have to be
// matched by sub_id.
constexpr sub_id_row realtime_rows[] = {
    {0x01, "MIDI time code", list_of(time_code_labels), no_labels},
    {0x02, "MIDI show control", no_labels, no_labels},
    {0x03, "notation information", list_of(notation_labels), no_labels},
    {0x04, "MIDI device control", no_labels, no_labels},
    {0x06, "MIDI machine control(command)", no_labels, no_labels},
    {0x07, "MIDI machine control(response)", no_labels, no_labels},
    {0x08, "MIDI tuning(retune)", no_labels, no_labels},
};

}  // namespace

// The header's extern declarations give these const objects external linkage; without that include
// they would be local to this file.
const sub_id_table non_realtime_kinds = {non_realtime_rows, std::size(non_realtime_rows)};
const sub_id_table realtime_kinds = {realtime_rows, std::size(realtime_rows)};

}  // namespace seqlist
