// Which channel message a five-character label would name, told from its first characters
// alone: the second tells the labels apart, but for "n_off" and "c_prs", which the first does.
#pragma once

namespace seqlist::rebuild {

// The index (status / 16 - 8) of the only label that can start at `p`, or -1; the caller
// compares the whole label.
inline int channel_label_guess(const char* p) {
  switch (p[1]) {
    case '_':
      return p[0] == 'n' ? 0 : 5;  // n_off, c_prs
    case 't':
      return 1;  // nt_on
    case 'f':
      return 2;  // after
    case 'o':
      return 3;  // contc
    case 'r':
      return 4;  // progc
    case 'i':
      return 6;  // pitch
    default:
      return -1;
  }
}

}  // namespace seqlist::rebuild
