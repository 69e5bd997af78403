// The command's whole output, as its standard output (a text stream) receives it: for the
// sample, its reviewed listings; for every bad-input fixture, in both time modes, the file-name
// line and then the listing made in process.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/hostile_files.h"
#include "sample/sample_midi.h"
#include "support/midi_bytes.h"
#include "support/run_binary.h"

namespace seqlist::testing {
namespace {

TEST(WholeOutput, SampleListsAsItsReviewedListings) {
  // The reviewed listings name the file as it is given from the checkout's root.
  std::filesystem::create_directories(scratch_dir() + "/samples");
  write_scratch_file("samples/sample.mid", sample::sample_midi());
  const struct {
    std::vector<std::string> args;
    const char* listing;
  } cases[] = {
      {{"samples/sample.mid"}, "sample.lst"},
      {{"/d", "samples/sample.mid"}, "sample.lst"},
      {{"/t", "samples/sample.mid"}, "sample-total.lst"},
  };
  for (const auto& c : cases) {
    const std::string expected =
        read_file(std::string(SEQLIST_SOURCE_DIR) + "/samples/" + c.listing);
    ASSERT_FALSE(expected.empty()) << c.listing;
    command_result result = run_seqlist(c.args);
    EXPECT_EQ(result.out, as_written(expected)) << c.args.front();
    EXPECT_EQ(result.err, "") << c.args.front();
    EXPECT_EQ(result.status, 0) << c.args.front();
  }
}

TEST(WholeOutput, EachBadInputListsAsInProcessInBothTimeModes) {
  for (const hostile::hostile_file& f : hostile::hostile_files()) {
    const std::string path = write_scratch_file(f.name + ".mid", f.file);
    const listing total = list_bytes(f.file, 1);
    const struct {
      std::vector<std::string> args;
      const std::string& text;
      int status;
    } modes[] = {{{path}, f.expected, f.status}, {{"/t", path}, total.text, total.status}};
    for (const auto& mode : modes) {
      command_result result = run_seqlist(mode.args);
      EXPECT_EQ(result.out, as_written("filename=" + path + "\n" + mode.text))
          << f.name << " " << mode.args.front();
      EXPECT_EQ(result.err, "") << f.name;
      EXPECT_EQ(result.status, mode.status) << f.name << " " << mode.args.front();
    }
  }
}

TEST(WholeOutput, TextFromTheFileKeepsItsBytesButForTheNewline) {
  // A text holding a line feed, a CR LF pair, the DOS end-of-file byte and 0xFF: read as raw
  // bytes, and written with only the newlines turned into the platform's line end.
  const bytes text{'a', 0x0A, 'b', 0x0D, 0x0A, 0x1A, 0xFF, 'c'};
  const bytes file = midi_file({concat({{0x00, 0xFF, 0x01, 0x08}, text, {0x00, 0xFA}})});
  const std::string path = write_scratch_file("text bytes.mid", file);
  const std::string listed = list_bytes(file).text;
  ASSERT_NE(listed.find("txt_dat=" + std::string(text.begin(), text.end()) + "\n"),
            std::string::npos);
  command_result result = run_seqlist({path});
  EXPECT_EQ(result.out, as_written("filename=" + path + "\n" + listed));
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace seqlist::testing
