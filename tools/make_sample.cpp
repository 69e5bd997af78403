// Writes the shipped sample MIDI file: make_sample OUTPUT.mid
#include <cstdio>

#include "sample/sample_midi.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_sample OUTPUT.mid\n", stderr);
    return 2;
  }
  std::vector<std::uint8_t> file = seqlist::sample::sample_midi();
  // Binary mode keeps the sample's 0x0A bytes from becoming CR LF on Windows.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // Closing comes first, so the file is closed even after a short write, and a failed final flush
  // returns 1.
  return std::fclose(out) == 0 && written ? 0 : 1;
}
