#include "tables/status_labels.h"

namespace seqlist {

const char undefined_label[] = "\x96\xa2\x92\xe8\x8b`";  // 未定義

const char* const channel_status_labels[7] = {
    "n_off", "nt_on", "after", "contc", "progc", "c_prs", "pitch",
};

const char* const system_status_labels[16] = {
    "F0_sts",
    "\xb8\xb5\xb0\xc0\xb0\xcc\xda\xb0\xd1\xd2\xaf\xbe\xb0\xbc\xde",      // quarter frame message
    "\xbf\xdd\xb8\xde\xce\xdf\xbc\xde\xbc\xae\xdd\xce\xdf\xb2\xdd\xc0",  // song position pointer
    "\xbf\xdd\xb8\xde\xbe\xda\xb8\xc4",                                  // song select
    undefined_label,
    "partch",
    "\xc1\xad\xb0\xdd\xd8\xb8\xb4\xbd\xc4",  // tune request
    "F7_sts",
    "\xc0\xb2\xd0\xdd\xb8\xde\xb8\xdb\xaf\xb8",  // timing clock
    undefined_label,
    "start",
    "continue",
    "stop",
    undefined_label,
    "\xb1\xb8\xc3\xa8\xcc\xde\xbe\xdd\xbc\xdd\xb8\xde(gm)",  // active sensing
    "meta ",
};

}  // namespace seqlist
