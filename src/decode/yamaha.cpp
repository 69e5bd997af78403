#include "decode/maker_decoders.h"

namespace seqlist {

void show_yamaha() {}

}  // namespace seqlist
