// Writes the fuzzers' seed corpus into the directory named by its argument: every bad-input
// fixture of the tests and the shipped sample, one file each, and each one's listings in both
// time modes, as seeds of listings for the rebuild's target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fixtures/hostile_files.h"
#include "sample/sample_midi.h"

namespace {

bool write_seed(const std::filesystem::path& path, const seqlist::testing::bytes& content) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(content.data()),
             static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s seed-directory\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  std::vector<seqlist::testing::hostile::hostile_file> seeds =
      seqlist::testing::hostile::hostile_files();
  seeds.push_back({"sample", seqlist::sample::sample_midi(), "", 0});
  std::vector<seqlist::testing::hostile::hostile_file> listings;
  for (const auto& seed : seeds) {
    for (int total_mode : {0, 1}) {
      std::string text = seqlist::testing::list_bytes(seed.file, total_mode).text;
      listings.push_back({seed.name + (total_mode ? "-total.lst" : ".lst"),
                          seqlist::testing::bytes(text.begin(), text.end()), "", 0});
    }
  }
  seeds.insert(seeds.end(), listings.begin(), listings.end());
  for (const auto& seed : seeds) {
    if (!write_seed(dir / seed.name, seed.file)) {
      std::fprintf(stderr, "can't write %s\n", (dir / seed.name).string().c_str());
      return 1;
    }
  }
  std::printf("wrote %zu seeds to %s\n", seeds.size(), dir.string().c_str());
  return 0;
}
