// The labels of the status bytes, as the listing prints them (Japanese ones as Shift_JIS).
#pragma once

namespace seqlist {

// "undefined", for unassigned statuses and controllers.
extern const char undefined_label[];

// Labels of the channel statuses 0x80 to 0xE0, by high four bits less 8.
extern const char* const channel_status_labels[7];

// Labels of the system statuses 0xF0 to 0xFF, by low four bits.
extern const char* const system_status_labels[16];

// The Japanese ones among them in UTF-8, as in a listing converted from Shift_JIS; null for the
// labels without Japanese.
extern const char* const system_status_labels_utf8[16];

}  // namespace seqlist
