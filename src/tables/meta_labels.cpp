/*
 * Maps meta event types to fixed-width labels and to the form in which their data are shown, with
 * one separate row for types that the table does not hold.
 */
#include "tables/meta_labels.h"

namespace seqlist {

// Types are sparse, so a row is found by comparing its type, not by indexing: 0x51 sits in row 12.
// Being constexpr lets the assertion below read the rows.
constexpr meta_type_row meta_type_rows[] = {
    {0x00, "seq_ptn=", meta_data_form::bytes},  // sequence number
    {0x01, "txt_dat=", meta_data_form::text},
    {0x02, "cpright=", meta_data_form::text},
    {0x03, "track_n=", meta_data_form::text},
    {0x04, "inst_nm=", meta_data_form::text},
    {0x05, "lyric  =", meta_data_form::text},
    {0x06, "marker =", meta_data_form::text},
    {0x07, "cue_pnt=", meta_data_form::text},
    {0x08, "undefin=", meta_data_form::text},
    {0x20, "channel=", meta_data_form::bytes},  // channel prefix
    {0x21, "port_No=", meta_data_form::bytes},
    {0x2F, "endtrack", meta_data_form::bytes},
    {0x51, "tempo  =", meta_data_form::bytes},
    {0x54, "smpte  =", meta_data_form::bytes},  // SMPTE offset
    {0x58, "beat   =", meta_data_form::bytes},  // time signature
    {0x59, "scale  =", meta_data_form::bytes},  // key signature
    {0x7F, "original", meta_data_form::bytes},  // for one sequencer only
};
// The header fixes the length at 17, so a row left out would leave the last one zero-filled, with
// a null label.
static_assert(meta_type_rows[meta_type_count - 1].label != nullptr, "every row filled in");

// No type byte equals -1, so this row cannot be mistaken for a listed type.
const meta_type_row other_meta_type = {-1, "other  =", meta_data_form::bytes};

}  // namespace seqlist
