#include "decode/maker_decoders.h"

namespace seqlist {

void show_roland() {}

}  // namespace seqlist
