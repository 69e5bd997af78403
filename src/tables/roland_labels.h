// Labels of Roland exclusive messages: GS parameters by address, MT-32 family areas and system
// parameters, and the models named by their model ID alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist {

// A label for the byte values `first` to `last`, both included.
struct range_label {
  std::uint8_t first;
  std::uint8_t last;
  const char* text;
};

// Rows of disjoint ranges; a value no row covers has no label.
struct range_label_table {
  const range_label* rows;
  std::size_t count;
};

// GS system parameters (address 40 00 xx), by the low address byte.
extern const range_label_table gs_system_labels;
// GS reset and exit (address 40 00 7F), by the data byte.
extern const range_label_table gs_mode_labels;
// GS patch common parameters (address 40 01 xx), by the low address byte.
extern const range_label_table gs_patch_common_labels;
// GS part parameters (address 40 1n xx), by the low address byte.
extern const range_label_table gs_part_labels;
// GS controller destinations (address 40 2n xx and above), by the low address byte, whose
// high four bits name the source.
extern const range_label_table gs_controller_labels;

// MT-32 family memory areas, by the high address byte.
extern const range_label_table mt32_area_labels;
// MT-32 family write requests (address 40 xx), by the middle address byte.
extern const range_label_table mt32_write_labels;
// MT-32 family system parameters of the LA section (address 10 00 xx) and of the PCM section
// (address 52 xx xx), by the low address byte.
extern const range_label_table la_system_labels;
extern const range_label_table pcm_system_labels;

// Models named by their model ID alone, whatever the device and command.
extern const range_label_table roland_model_labels;

}  // namespace seqlist
