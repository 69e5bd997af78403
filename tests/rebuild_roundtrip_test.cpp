// Listing a file, rebuilding it from the listing and listing the result: a rebuild under
// --keep-lengths gives the file back byte for byte wherever its listing holds all of its bytes,
// and wherever it accepts a listing at all, the rebuilt file lists the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/hostile_files.h"
#include "rebuild/rebuild.h"
#include "sample/sample_midi.h"
#include "support/rebuild_bytes.h"
#include "tables/status_labels.h"

namespace seqlist::testing::hostile {
namespace {

std::vector<hostile_file> round_trip_inputs() {
  std::vector<hostile_file> inputs = hostile_files();
  inputs.push_back({"sample", sample::sample_midi(), "", 0});
  return inputs;
}

std::string hex_of(const bytes& b) {
  std::string text;
  char digits[4];
  for (std::uint8_t byte : b) {
    std::snprintf(digits, sizeof digits, " %02x", byte);
    text += digits;
  }
  return text;
}

// Checks the fixpoint for `file`; returns false when the rebuild was refused.
bool expect_fixpoint(const bytes& file, int total_mode, const std::string& what) {
  round_trip trip = list_rebuild_list(file, total_mode, true);
  if (!trip.rebuild.ok) return false;
  EXPECT_EQ(trip.again.text, trip.first.text)
      << what << " (mode " << total_mode << ")\nfile:   " << hex_of(file)
      << "\nrebuilt:" << hex_of(trip.rebuild.file);
  return true;
}

// The fixtures whose listings cannot hold all of their bytes, and why.
const std::map<std::string, std::string> not_all_shown = {
    {"empty", "no header: nothing but the fatal stop is listed"},
    {"three-bytes", "no header: nothing but the fatal stop is listed"},
    {"header-length-0", "bytes after a fatal stop"},
    {"header-length-255-cut-short", "bytes after a fatal stop"},
    {"second-header-for-a-track", "bytes after a fatal stop"},
    {"foreign-id-at-track-1", "bytes after a fatal stop"},
    {"raw-bytes-id", "bytes after a fatal stop"},
    {"meta-past-track-end", "an event abandoned at a track end"},
    {"status-f9-at-end", "F4, F9 and FD share one label"},
    {"status-fd-at-end", "F4, F9 and FD share one label"},
};

TEST(RoundTrip, FixturesComeBackByteForByte) {
  for (const hostile_file& f : round_trip_inputs()) {
    bool exact = not_all_shown.count(f.name) == 0;
    for (int total_mode : {0, 1}) {
      std::string what = f.name + " (mode " + std::to_string(total_mode) + ")";
      if (!exact) {
        expect_fixpoint(f.file, total_mode, what);
        continue;
      }
      round_trip trip = list_rebuild_list(f.file, total_mode, true);
      ASSERT_TRUE(trip.rebuild.ok)
          << what << ": line " << trip.rebuild.line << ": " << trip.rebuild.message;
      EXPECT_EQ(hex_of(trip.rebuild.file), hex_of(f.file)) << what;
    }
  }
}

// A file whose lengths all agree with its data comes back from the default mode too, which
// computes every length.
TEST(RoundTrip, ConsistentFilesComeBackWithComputedLengths) {
  const bytes files[] = {
      sample::sample_midi(),
      midi_file({{0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x03, 0x02, 'b', 'c'},
                 {0x00, 0xF0, 0x02, 0x7D, 0xF7, 0x00, 0x01, 0xF7, 0x00, 0xFF, 0x2F, 0x00}}),
  };
  for (const bytes& file : files) {
    for (int total_mode : {0, 1}) {
      round_trip trip = list_rebuild_list(file, total_mode, false);
      ASSERT_TRUE(trip.rebuild.ok) << trip.rebuild.message;
      EXPECT_EQ(hex_of(trip.rebuild.file), hex_of(file));
    }
  }
}

TEST(RoundTrip, EveryTruncationListsTheSame) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (std::size_t n = 0; n < f.file.size(); ++n) {
      expect_fixpoint(bytes(f.file.begin(), f.file.begin() + static_cast<long>(n)), n % 2,
                      f.name + " cut to " + std::to_string(n));
    }
  }
}

TEST(RoundTrip, EveryByteChangeListsTheSame) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (std::size_t i = 0; i < f.file.size(); ++i) {
      for (int mask : {0xFF, 0x80, 0x01}) {
        bytes changed = f.file;
        changed[i] = static_cast<std::uint8_t>(changed[i] ^ mask);
        expect_fixpoint(changed, i % 2, f.name + " changed at " + std::to_string(i));
      }
    }
  }
}

// The rebuilt file, or where and why the listing was refused.
std::string rebuilt_with(const std::string& listing, rebuild::rebuild_options options) {
  memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
  writer::memory_store store;
  try {
    rebuild::rebuild_listing(source, store, options);
  } catch (const rebuild::rebuild_error& error) {
    return "refused at line " + std::to_string(error.line) + ": " + error.message;
  }
  return hex_of(store.bytes);
}

// Expects the general reader to give what the fast reading gives for `listing`, in both length
// modes.
void expect_general_reader_agrees(const std::string& listing, const std::string& what) {
  for (bool keep : {false, true}) {
    rebuild::rebuild_options fast;
    fast.keep_lengths = keep;
    rebuild::rebuild_options general = fast;
    general.general_only = true;
    EXPECT_EQ(rebuilt_with(listing, general), rebuilt_with(listing, fast))
        << what << (keep ? " -k" : "") << "\n"
        << listing;
  }
}

// Lines in seqlist's exact layout take a fast reading; the general reader of every line must
// give the same file, in both length modes and of listings in both time modes.
TEST(RoundTrip, TheGeneralReaderGivesWhatTheFastReadingGives) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (int total_mode : {0, 1}) {
      std::string listing = "filename=x.mid\n" + list_bytes(f.file, total_mode).text;
      expect_general_reader_agrees(listing, f.name + (total_mode ? " /t" : ""));
    }
  }
}

// Expects the general reader to agree on a track of `line` between a note line and `after`, in
// both time modes.
void expect_agreement_between(const std::string& line, const std::string& after) {
  const std::string before = "        0 ch=0 nt_on k=x3c v=x40  C 4\n";
  for (int total_mode : {0, 1}) {
    std::string listing = "filename=x.mid\n" + header_listing(1, total_mode) +
                          "track 0 data length=12\n" + before + line + "\n" + after + "\n" +
                          "---------- track 0 end\n";
    expect_general_reader_agrees(listing, line + std::string(total_mode ? " /t" : ""));
  }
}

// Lines close to seqlist's layout, as an edit or a broken file leaves them, between lines in
// it: the fast reading takes some and leaves others to the general reader, which must write the
// same bytes or refuse at the same line for the same reason, in both time modes.
TEST(RoundTrip, TheGeneralReaderAgreesOnLinesNearTheLayout) {
  const char* const lines[] = {
      "       96 ch=0 ----- k=x3d v=x40  C#4",
      "       96 ch=0 ----- k=x3D v=xA0  C#4",
      "       96 ch=0 ----- k=x 5 v=x 0  F-1",
      "       96 ch=0 ----- k=x5  v=x40  F-1",
      "       96 ch=0 ----- k=x3d v=x4",
      "       96 ch=0 ----- k=x3d v=x40a C#4",
      "       96 ch=0 ----- k=x80 v=x40  C#4",
      "       96 ch=0 nt_on k=x80 v=x40  C#4",
      "       96 ch=1 ----- k=x3d v=x40  C#4",
      "       96 ch=A nt_on k=x3d v=x40  C#4",
      "       96 ch=g nt_on k=x3d v=x40  C#4",
      "       96 ch=0  nt_on k=x3d v=x40  C#4",
      "       96 ch=0 nt_an k=x3d v=x40  C#4",
      "       96 ch=0 ----- k=x3d v=xffff",
      "       96 ch=0 ----- k=x3d v=x40 \nC#4",
      "123456789 ch=0 ----- k=x3d v=x40  C#4",
      "2147483647 ch=0 ----- k=x3d v=x40  C#4",
      "1       9 ch=0 ----- k=x3d v=x40  C#4",
      "     1 96 ch=0 ----- k=x3d v=x40  C#4",
      "      -96 ch=0 ----- k=x3d v=x40  C#4",
      "         ch=0 ----- k=x3d v=x40  C#4",
      "    12:34 ch=0 ----- k=x3d v=x40  C#4",
      "     1200 ch=0 ----- k=x3d v=x40  C#4",
      "     9999 ch=0 ----- k=x3d v=x40  C#4",
      "    10000 ch=0 ----- k=x3d v=x40  C#4",
      "     0012 ch=0 ----- k=x3d v=x40  C#4",
      "     12 0 ch=0 ----- k=x3d v=x40  C#4",
      "     1 20 ch=0 ----- k=x3d v=x40  C#4",
      "      1 2 ch=0 ----- k=x3d v=x40  C#4",
      "     1  2 ch=0 ----- k=x3d v=x40  C#4",
      "     120  ch=0 ----- k=x3d v=x40  C#4",
      "    -1200 ch=0 ----- k=x3d v=x40  C#4",
      "     12a0 ch=0 ----- k=x3d v=x40  C#4",
      "     -120 ch=0 ----- k=x3d v=x40  C#4",
      "      480 ch=3 n_off k=x3c v=x40  C 4",
      "      480 ch=3 after k=x3c v=x10  C 4",
      "        0 ch=3 pitch l=x 0 m=x40 ;bend=0",
      "        0 ch=3 pitch l=x 0 m=x40",
      "        0 ch=3 contc p=  7 v=100 main volum(gm)(MSB)",
      "        0 ch=3 contc p=007 v=064 main volum(gm)(MSB)",
      "        0 ch=3 contc p=1 7 v=100 main volum(gm)(MSB)",
      "        0 ch=3 contc p=256 v=100 main volum(gm)(MSB)",
      "        0 ch=3 contc p=  7 v= -1",
      "        0 ch=3 contc p=  7 v=100\n        0 ch=3 ----- p= 10 v= 64 pan pot   (gm)(MSB)",
      "        0 ch=3 progc p= 48 GM strings 1      LA strings 1   PCM strings 1  ",
      "        0 ch=3 progc p= 48",
      "        0 ch=3 progc p= 48 \n",
      "        0 ch=3 progc p=200 ",
      "        0 ch=3 c_prs v=48",
      "        0 ch=3 c_prs v=048",
      "        0 ch=3 c_prs v=255",
      "        0 ch=3 c_prs v=256",
      "        0 ch=3 c_prs v=4x",
      "        0 ch=3 c_prs v=-1",
      "        0 ch=3 c_prs v=48\n        5 ch=3 ----- v=127\n        5 ch=3 ----- v=128",
  };
  for (const char* line : lines)
    expect_agreement_between(line, "        0 ch=0 ----- k=x3c v=x 0  C 4");
}

// A text of `n` bytes of `c` in a meta line of type 1, its length listed as `listed`.
std::string text_line(int listed, std::size_t n, char c) {
  char head[40];
  std::snprintf(head, sizeof head, "        0 meta t=x 1 l=x%2x txt_dat=", listed);
  return head + std::string(n, c);
}

// Meta and exclusive lines close to seqlist's layout, and runs of them, likewise: the fast
// reading takes those written exactly so, texts as long as their length and exclusive messages
// with or without a name, and leaves the rest to the general reader. The line after them gives
// its status again, so that the bytes they wrote are compared, not a refusal there.
TEST(RoundTrip, TheGeneralReaderAgreesOnMetaAndExclusiveLinesNearTheLayout) {
  const std::string lines[] = {
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 20",
      "      480 meta t=x51 l=x 3 tempo  = 07 A1 20",
      "        0 meta t=x51 l=x 3 tempo  =  7 a1",
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 20 10",
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 20 ",
      "        0 meta t=x51 l=x 3 tempo  =  7 a120",
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 2g",
      "        0 meta t=x51 l=x 3 beat   =  7 a1 20",
      "        0 meta t=x51 l=x 3tempo  =  7 a1 20",
      "        0 meta  t=x51 l=x 3 tempo  =  7 a1 20",
      "        0 meta t=x51 l=x03 tempo  =  7 a1 20",
      "        0 meta t=x151 l=x 3 tempo  =  7 a1 20",
      "        0 meta t=x58 l=x 4 beat   =  4  2 18  8",
      "        0 meta t=x59 l=x 2 scale  = fd  0",
      "        0 meta t=x 9 l=x 2 other  =  1  2",
      "        0 meta t=x2f l=x 0 endtrack",
      "        0 meta t=x 1 l=x 5 txt_dat=intro",
      "        0 meta t=x 1 l=x 8 txt_dat=intro",
      "        0 meta t=x 1 l=x 3 txt_dat=intro",
      "        0 meta t=x 1 l=x 5 txt_dat=int\nro",
      "        0 meta t=x 1 l=x 5 cpright=intro",
      std::string("        0 meta t=x 1 l=x 5 txt_dat=in\0ro", 40),
      "        0 meta t=x 3 l=x 8 track_n=\x83\x73\x83\x41\x83\x6d 1",
      "        0 meta t=x 6 l=x 4 marker =\x83\x54\x83\x72",
      "        0 meta t=x 6 l=x 6 marker =\xe3\x82\xb5\xe3\x83\x93",
      text_line(127, 127, 'a'),
      text_line(128, 128, 'a'),
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 20\n     1000 meta t=x51 l=x 3 tempo  =  7 a1 21",
      "        0 meta t=x51 l=x 3 tempo  =  7 a1 20\n        0 ch=0 ----- k=x3c v=x40  C 4",
      "        0 F0_sts l=5 7e 7f  9  1 f7 ;univ:non-realtime GM on",
      "        0 F0_sts l=5 7e 7f  9  1 f7",
      "        0 F0_sts l=5 7e 7f  9  1",
      "        0 F0_sts l=5 7e 7f  9  1 f7 12",
      "        0 F0_sts l=5 7e 7f  9  1 f7  ;x",
      "        0 F0_sts l=5 7e 7f  9  1 f7;x",
      "        0 F0_sts l=05 7e 7f  9  1 f7",
      "        0 F0_sts l= 5 7e 7f  9  1 f7",
      "        0 F0_sts l=1234 7e",
      "        0 F0_sts l=0",
      "        0 F0_sts l=10 41 10 42 12 40 11 19  f  7 f7 ;Roland GS part level ",
      "  2097152 F0_sts l=8 43 10 4c  0  0 7e  0 f7 ;Yamaha XG on",
      "        0 F0_sts l=1 f7\n        0 ch=0 ----- k=x3c v=x40  C 4",
      "        0 F0_sts l=2 7e f7\n        0 ---- ----- l=2 7e f7",
      "        0 meta t=x 1 l=x 8 txt_dat=ab\n        0 F0_sts l=2 41 10 ;Roland ",
      "        0 meta t=x 1 l=x 8 txt_dat=ab\n        0 F0_sts l=9 41 10 42 12 40  0 7f  0 41",
  };
  for (const std::string& line : lines) {
    expect_agreement_between(line, "        0 ch=0 nt_on k=x3c v=x 0  C 4");
  }
}

// A listing written with CR LF line ends, a wrapped file's too, whose opening line then comes
// first, rebuilds as it does with newlines.
TEST(RoundTrip, ListingsWithCrLfLineEndsRebuildAsWithNewlines) {
  for (const hostile_file& f : round_trip_inputs()) {
    std::string lf = "filename=x.mid\n" + list_bytes(f.file).text;
    if (lf.find("\nstandard MIDI file") == std::string::npos &&
        lf.find("\nRIFF format") == std::string::npos) {
      continue;
    }
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (bool keep : {false, true}) {
      rebuild::rebuild_options options;
      options.keep_lengths = keep;
      EXPECT_EQ(rebuilt_with(crlf, options), rebuilt_with(lf, options))
          << f.name << (keep ? " -k" : "");
    }
  }
}

// Remembers what each append handed it, so that two rebuilds can be compared call by call.
class recording_store final : public writer::midi_store {
 public:
  bool append(const std::uint8_t* data, std::size_t n) override {
    appends.emplace_back(data, data + n);
    return true;
  }
  bool overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) override {
    overwrites.emplace_back(offset, std::vector<std::uint8_t>(data, data + n));
    return true;
  }
  std::vector<std::vector<std::uint8_t>> appends;
  std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> overwrites;
};

// In a listing whose Japanese was converted to UTF-8 (as its tune request's label shows), a
// text that holds a zero byte, or is shown in more or fewer bytes than its length, is turned
// back into Shift_JIS by the general reader; one shown in its length's bytes is taken as it
// stands. The fast reading must tell them apart alike.
TEST(RoundTrip, TheGeneralReaderAgreesOnTheTextsOfAConvertedListing) {
  const std::string tune_request = "        0 " + std::string(system_status_labels_utf8[6]) + "\n";
  const std::string texts[] = {
      "        0 meta t=x 1 l=x 6 txt_dat=\xe3\x82\xb5\xe3\x83\x93",
      "        0 meta t=x 1 l=x 4 txt_dat=\xe3\x82\xb5\xe3\x83\x93",
      std::string("        0 meta t=x 1 l=x 5 txt_dat=\xe3\x82\xb5\0a", 40),
  };
  for (const std::string& text : texts) {
    expect_agreement_between(tune_request + text, "        0 ch=0 nt_on k=x3c v=x 0  C 4");
  }
}

// A run of channel lines far longer than the writer's buffer and the listing's, with delta
// times of one to four bytes where the buffer fills: the store is handed the same bytes in the
// same pieces by the fast reading as by the general reader.
TEST(RoundTrip, LongRunsReachTheStoreAsTheGeneralReaderHandsThem) {
  std::string listing = "filename=x.mid\n" + header_listing(1) + "track 0 data length=0\n" +
                        "        0 ch=0 nt_on k=x3c v=x40  C 4\n";
  const char* const times[] = {"        0", "      127", "      128", "    16384", "  2097152"};
  for (int i = 0; i < 60000; ++i) {
    listing += times[i % 5 == 0 ? i / 5 % 5 : 0];
    listing += " ch=0 ----- k=x3c v=x40  C 4\n";
  }
  listing += "---------- track 0 end\n";
  recording_store stores[2];
  for (bool general : {false, true}) {
    memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
    rebuild::rebuild_options options;
    options.general_only = general;
    rebuild::rebuild_listing(source, stores[general], options);
  }
  ASSERT_GT(stores[0].appends.size(), 2u);
  EXPECT_EQ(stores[1].appends, stores[0].appends);
  EXPECT_EQ(stores[1].overwrites, stores[0].overwrites);
}

}  // namespace
}  // namespace seqlist::testing::hostile
