#include "decode/maker_decoders.h"

namespace seqlist {

void show_universal_non_realtime() {}

}  // namespace seqlist
