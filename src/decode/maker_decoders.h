// The maker decoders: each names what an exclusive message held in data_buf is, for one
// manufacturer ID, by appending labels to the current line. They read nothing from the stream.
#pragma once

namespace seqlist {

void show_kawai();                   // 0x40
void show_roland();                  // 0x41
void show_korg();                    // 0x42
void show_yamaha();                  // 0x43
void show_universal_non_realtime();  // 0x7E
void show_universal_realtime();      // 0x7F

}  // namespace seqlist
