// Roland parameter labels, as the listing prints them: most end in a blank, some do not, and
// the spellings are the listing's own ("fine pttch", "vel sence", "master tume", "timbra").
#include "tables/roland_labels.h"

namespace seqlist {
namespace {

// Takes the row count from the array's type, so adding a row to a table below needs no count
// changed by hand. The argument has to be a real array, as a plain pointer would not match. The
// row arrays live as long as the program, so a table may go on referring to them.
template <std::size_t n>
constexpr range_label_table table_of(const range_label (&rows)[n]) {
  return {rows, n};
}

// Each row gives the first and last value it covers, both included, then the label. In this and
// the following tables the ranges ascend without overlapping, so at most one row fits a value:
// 0x02 lies in 0x01 to 0x03 and gives "master tune# ".
constexpr range_label gs_system_rows[] = {
    {0x00, 0x00, "master tune "},     {0x01, 0x03, "master tune# "}, {0x04, 0x04, "master volume "},
    {0x05, 0x05, "master keyshift "}, {0x06, 0x06, "master pan "},
};

// Only the two end values have labels; 0x01 to 0x7E match no row.
constexpr range_label gs_mode_rows[] = {
    {0x00, 0x00, "reset "},
    {0x7F, 0x7F, "exit "},
};

// Values 0x11 to 0x2F are in no row. The voice reserve row covers 16 values, 0x01 to 0x10, with
// one label.
constexpr range_label gs_patch_common_rows[] = {
    {0x00, 0x00, "patch name "},
    {0x01, 0x10, "\xce\xde\xb2\xbd\xd8\xbb\xde\xb0\xcc\xde "},  // ﾎﾞｲｽﾘｻﾞｰﾌﾞ (voice reserve)
    {0x30, 0x30, "reverb macro "},
    {0x31, 0x31, "reverb char "},
    {0x32, 0x32, "reverb pre-lpf "},
    {0x33, 0x33, "reverb level "},
    {0x34, 0x34, "reverb time "},
    {0x35, 0x35, "reverb feedback "},
    {0x36, 0x36, "reverb send level "},
    {0x37, 0x37, "reverb ? "},
    {0x38, 0x38, "chorus macro "},
    {0x39, 0x39, "chorus pre-lpf"},
    {0x3A, 0x3A, "chorus level"},
    {0x3B, 0x3B, "chorus feedback"},
    {0x3C, 0x3C, "chorus delay"},
    {0x3D, 0x3D, "chorus rate"},
    {0x3E, 0x3E, "chorus depth"},
    {0x3F, 0x3F, "chorus send level"},
    {0x40, 0x40, "chorus ? "},
};

// Not continuous: 0x18, 0x23 to 0x2F and 0x38 to 0x3F have no row. The last range runs to 0xFF, so
// every byte value from 0x40 up is scale tuning.
constexpr range_label gs_part_rows[] = {
    {0x00, 0x00, "bank select "},
    {0x01, 0x01, "prog change "},
    {0x02, 0x02, "Rx channel ON/OFF"},
    {0x03, 0x03, "Rx pitch bend "},
    {0x04, 0x04, "Rx ch-press "},
    {0x05, 0x05, "Rx prog-ch "},
    {0x06, 0x06, "Rx cont-ch "},
    {0x07, 0x07, "Rx poli-press "},
    {0x08, 0x08, "Rx note-mes "},
    {0x09, 0x09, "Rx rpn "},
    {0x0A, 0x0A, "Rx nrpn "},
    {0x0B, 0x0B, "Rx mod "},
    {0x0C, 0x0C, "Rx vol "},
    {0x0D, 0x0D, "Rx pan "},
    {0x0E, 0x0E, "Rx exp "},
    {0x0F, 0x0F, "Rx hold "},
    {0x10, 0x10, "Rx porta "},
    {0x11, 0x11, "Rx sos "},
    {0x12, 0x12, "Rx soft "},
    {0x13, 0x13, "mono/poly  "},
    {0x14, 0x14, "assign mode "},
    {0x15, 0x15, "part mode "},
    {0x16, 0x16, "pitch shift "},
    {0x17, 0x17, "fine pttch "},
    {0x19, 0x19, "part level "},
    {0x1A, 0x1A, "vel sence depth "},
    {0x1B, 0x1B, "vel sence offset "},
    {0x1C, 0x1C, "part pan "},
    {0x1D, 0x1D, "key range low "},
    {0x1E, 0x1E, "key range high "},
    {0x1F, 0x1F, "cc1 "},
    {0x20, 0x20, "cc2 "},
    {0x21, 0x21, "chorus send level "},
    {0x22, 0x22, "reverb send level "},
    {0x30, 0x30, "vib rate"},
    {0x31, 0x31, "vib depth"},
    {0x32, 0x32, "tvf cutoff freq"},
    {0x33, 0x33, "tvf resonance"},
    {0x34, 0x34, "attack "},
    {0x35, 0x35, "decay "},
    {0x36, 0x36, "release "},
    {0x37, 0x37, "vib decay "},
    {0x40, 0xFF, "scale tuning "},
};

// The upper four bits choose the source and the lower four do not matter: 0x25 falls in 0x20 to
// 0x2F and gives "caf ". From 0x60 up there is no row.
constexpr range_label gs_controller_rows[] = {
    {0x00, 0x0F, "mod "}, {0x10, 0x1F, "bend "}, {0x20, 0x2F, "caf "},
    {0x30, 0x3F, "paf "}, {0x40, 0x4F, "cc1 "},  {0x50, 0x5F, "cc2 "},
};

// 0x06 and 0x07 are left without a row between patch memory and timbre memory.
constexpr range_label mt32_area_rows[] = {
    {0x02, 0x02, "temp area "},        {0x03, 0x03, "patch temp area "},
    {0x04, 0x04, "timbre temp area "}, {0x05, 0x05, "patch memory "},
    {0x08, 0x08, "timbre memory "},
};

constexpr range_label mt32_write_rows[] = {
    {0x00, 0x00, "timbra write "},
    {0x01, 0x01, "patch write "},
    {0x10, 0x10, "result "},
};

// Offsets are decimal here. Voice reserve and Rx channel take nine values each, 4 to 12 and 13 to
// 21, which puts master volume at 22.
constexpr range_label la_system_rows[] = {
    {0, 0, "master tume "},     {1, 1, "reverb mode "},    {2, 2, "reverb time "},
    {3, 3, "reverb level "},    {4, 12, "voice reserve "}, {13, 21, "Rx channel ON/OFF"},
    {22, 22, "master volume "},
};

// The same order as the LA table, but with six values in each of the two groups, so the offsets
// part ways after 9: 10 is Rx channel here and voice reserve there, and 16 is master volume here
// and Rx channel there. The two tables cannot stand in for each other.
constexpr range_label pcm_system_rows[] = {
    {0, 0, "master tume "},     {1, 1, "reverb mode "},   {2, 2, "reverb time "},
    {3, 3, "reverb level "},    {4, 9, "voice reserve "}, {10, 15, "Rx channel ON/OFF"},
    {16, 16, "master volume "},
};

// Single values written as ranges of one, so that model names fit the same table type as the
// parameter labels.
constexpr range_label roland_model_rows[] = {
    {0x14, 0x14, "D-50"},
    {0x46, 0x46, "JV-80"},
    {0x4D, 0x4D, "JV-30"},
};

}  // namespace

// The row arrays are local to this file, so other files reach them only through these tables. Each
// definition must come after its rows.
const range_label_table gs_system_labels = table_of(gs_system_rows);
const range_label_table gs_mode_labels = table_of(gs_mode_rows);
const range_label_table gs_patch_common_labels = table_of(gs_patch_common_rows);
const range_label_table gs_part_labels = table_of(gs_part_rows);
const range_label_table gs_controller_labels = table_of(gs_controller_rows);
const range_label_table mt32_area_labels = table_of(mt32_area_rows);
const range_label_table mt32_write_labels = table_of(mt32_write_rows);
const range_label_table la_system_labels = table_of(la_system_rows);
const range_label_table pcm_system_labels = table_of(pcm_system_rows);
const range_label_table roland_model_labels = table_of(roland_model_rows);

}  // namespace seqlist
