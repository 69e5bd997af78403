// The event formatters the track walker calls, one per kind of event. Each reads the event's
// further bytes through read_track_byte, prints its fields without a newline and returns the
// last byte read (the first data byte when it reads none).
#pragma once

#include "scan/scan.h"

namespace seqlist {

byte_value show_note(byte_value key, byte_input& in);           // 0x8n, 0x9n, 0xAn
byte_value show_control(byte_value number, byte_input& in);     // 0xBn
byte_value show_program(byte_value program, byte_input& in);    // 0xCn
byte_value show_pressure(byte_value pressure, byte_input& in);  // 0xDn
byte_value show_bend(byte_value low, byte_input& in);           // 0xEn
byte_value show_sysex(byte_value length, byte_input& in);       // 0xF0
byte_value show_f7(byte_value length, byte_input& in);          // 0xF7
byte_value show_meta(byte_value type, byte_input& in);          // 0xFF

// System common data: " x%2x" (0xF1, 0xF3), two of them (0xF2), " c=%d" (0xF5).
byte_value show_data_byte(byte_value first, byte_input& in);
byte_value show_two_data_bytes(byte_value first, byte_input& in);
byte_value show_part_channel(byte_value first, byte_input& in);

}  // namespace seqlist
