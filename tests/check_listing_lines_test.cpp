#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_file.h"
#include "check/listing_lines.h"
#include "fixtures/hostile_files.h"
#include "rebuild/line_probe.h"
#include "rebuild/rebuild.h"
#include "sample/sample_midi.h"
#include "support/midi_bytes.h"
#include "support/run_binary.h"
#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

using testing::bytes;
using testing::concat;

// The listing's lines as seqlist writes them for the file under `name`, from line 1.
std::vector<std::string> listing_of(const bytes& file, const std::string& name) {
  std::vector<std::string> lines{"filename=" + name};
  std::istringstream text(testing::list_bytes(file).text);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Stopping at every offset flushes the listing before each byte it reads: the text must come
// out the same, and each offset's line must be the one being written as it is read, which
// never goes back.
TEST(ListingLines, StoppingAtEveryByteKeepsTheListingAsItIs) {
  std::vector<testing::hostile::hostile_file> files = testing::hostile::hostile_files();
  files.push_back({"sample", sample::sample_midi(), "", 0});
  for (const auto& fixture : files) {
    SCOPED_TRACE(fixture.name);
    std::vector<listed_place> every;
    for (std::size_t i = 0; i <= fixture.file.size(); ++i) {
      every.push_back({static_cast<std::int64_t>(i), 0});
    }
    memory_source source(fixture.file.data(), fixture.file.size());
    string_writer text;
    std::vector<long> lines = list_with_lines(source, "x.mid", every, text);
    EXPECT_EQ(text.text, testing::list_bytes(fixture.file).text);
    long last = static_cast<long>(listing_of(fixture.file, "x.mid").size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_GE(lines[i], 2) << "offset " << i;
      EXPECT_LE(lines[i], last) << "offset " << i;
      if (i > 0) {
        EXPECT_GE(lines[i], lines[i - 1]) << "offset " << i;
      }
    }
  }
}

// Passes a source's bytes on, noting how far they have been read.
class watched_source final : public byte_source {
 public:
  explicit watched_source(byte_source& source) : source_(source) {}
  long read(std::uint8_t* dst, std::size_t n) override {
    long got = source_.read(dst, n);
    if (got > 0) read_ += got;
    return got;
  }
  long read_so_far() const { return read_; }

 private:
  byte_source& source_;
  long read_ = 0;
};

// Without text to keep, the listing ends once every place has its line, long before the end
// of a file of many reads, with the lines the whole listing gives.
TEST(ListingLines, EndingAfterTheLastPlaceGivesTheLinesOfTheWholeListing) {
  bytes notes;
  for (int i = 0; i < 50000; ++i) notes.insert(notes.end(), {0x00, 0x90, 0x3C, 0x40});
  bytes file = testing::midi_file({notes, notes});
  const std::vector<listed_place> places{{30, 0}, {70000, 2}, {9000, 1}};
  memory_source whole(file.data(), file.size());
  string_writer text;
  std::vector<long> expected = list_with_lines(whole, "x.mid", places, text);
  memory_source memory(file.data(), file.size());
  watched_source ended(memory);
  EXPECT_EQ(listing_lines(ended, "x.mid", places), expected);
  EXPECT_LT(ended.read_so_far(), 200000);
}

TEST(ListingLines, FilenameLineCountsItsNewlinesAndLinesStopAtTheEnd) {
  // Offset 33 starts the second track: reading it ends the first, and the chunk line shows it.
  bytes file = testing::check_files::long_last_track();
  const std::vector<listed_place> places{{0, 0}, {33, 0}, {8, 100}, {1000, 0}};
  for (const std::string name : {"plain.mid", "two\nlines.mid"}) {
    memory_source source(file.data(), file.size());
    std::vector<long> lines = listing_lines(source, name, places);
    long shift = name == "plain.mid" ? 0 : 1;
    long last = static_cast<long>(listing_of(file, name).size()) + shift;
    EXPECT_EQ(lines, (std::vector<long>{2 + shift, 15 + shift, last, last})) << name;
  }
}

bytes header(int format, int tracks, int division) {
  return {'M',
          'T',
          'h',
          'd',
          0,
          0,
          0,
          6,
          0,
          static_cast<std::uint8_t>(format),
          0,
          static_cast<std::uint8_t>(tracks),
          static_cast<std::uint8_t>(division >> 8),
          static_cast<std::uint8_t>(division)};
}

const bytes notes{0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00};
const bytes end{0x00, 0xFF, 0x2F, 0x00};
const bytes track = testing::track_chunk(concat({notes, end}));

bytes riff(const bytes& midi) {
  auto n = static_cast<std::uint8_t>(midi.size());
  return concat(
      {{'R', 'I', 'F', 'F', 99, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a', n, 0, 0, 0},
       midi});
}

// Each finding's line in the listing shows the construct it concerns.
TEST(ListingLines, EachFindingOnTheLineThatShowsIt) {
  const struct {
    const char* name;
    bytes file;
    strict::finding_kind kind;
    std::string shown;  // what the finding's line holds
  } cases[] = {
      {"track-length", testing::check_files::long_last_track(), strict::finding_kind::track_length,
       "track 1 data length=256"},
      {"no-status", testing::midi_file({{0x00, 0x4D, 0x00, 0xFF, 0x2F, 0x00}}),
       strict::finding_kind::no_status, "running status error 4d"},
      {"running-status", testing::check_files::running_status_after_meta(),
       strict::finding_kind::running_status, "       96 ---- -----"},
      {"key-signature",
       testing::midi_file({{0x00, 0xFF, 0x59, 0x02, 0x09, 0x00, 0x00, 0xFF, 0x2F, 0x00}}),
       strict::finding_kind::key_signature, "t=x59 l=x 2 scale  =  9  0"},
      {"system-message", testing::midi_file({concat({notes, {0x00, 0xFA}, end})}),
       strict::finding_kind::system_message, "        0 start"},
      {"stray-bytes", concat({header(1, 2, 480), track, {0x00, 0x00, 0x12}, track}),
       strict::finding_kind::stray_bytes, "seqlist:this file is not midi file"},
      {"trailing-bytes", concat({header(1, 1, 480), track, {0x00, 0xFA}}),
       strict::finding_kind::trailing_bytes, "        0 ---------- track 1 end"},
      {"second-header", concat({header(1, 1, 480), track, header(1, 1, 480), track}),
       strict::finding_kind::second_header, "       77 ---------- track 1 end"},
      {"header-format", concat({header(0, 2, 480), track, track}),
       strict::finding_kind::header_format, "format  =0"},
      {"track-count", concat({header(1, 3, 480), track}), strict::finding_kind::track_count,
       "track   =3"},
      {"division", concat({header(1, 1, 0), track}), strict::finding_kind::division, "division=0"},
      {"header-length",
       concat({{'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 1, 1, 0xE0, 0, 0}, track}),
       strict::finding_kind::header_length, "header length=8"},
      {"end-of-track", concat({header(1, 2, 480), testing::track_chunk(notes), track}),
       strict::finding_kind::end_of_track, "---------- track 0 end"},
      {"riff-wrapper", riff(concat({header(1, 1, 480), track})), strict::finding_kind::riff_wrapper,
       "chunk size=99"},
      {"not-midi", concat({{'j', 'u', 'n', 'k'}, track}), strict::finding_kind::not_midi,
       "seqlist:this file is not midi file"},
  };
  std::mutex lock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = testing::write_scratch_file(std::string(c.name) + ".mid", c.file);
    std::vector<std::string> listing = listing_of(c.file, path);
    file_report report = check_file(path, check_options{}, lock);
    ASSERT_TRUE(report.readable()) << report.problem;
    bool seen = false;
    for (const located_finding& found : report.findings) {
      if (found.found.kind != c.kind) continue;
      seen = true;
      ASSERT_GE(found.line, 1);
      ASSERT_LE(found.line, static_cast<long>(listing.size()));
      EXPECT_NE(listing[static_cast<std::size_t>(found.line - 1)].find(c.shown), std::string::npos)
          << "line " << found.line << ": " << listing[static_cast<std::size_t>(found.line - 1)];
    }
    EXPECT_TRUE(seen) << "no " << strict::kind_name(c.kind) << " finding";
  }
}

// The lines of `offsets` (ascending) as the rebuild places them: the line it was reading when
// it wrote the byte there, rebuilding the listing with every length kept.
std::vector<long> lines_by_rebuild(const std::string& listing, std::vector<std::int64_t> offsets,
                                   bytes& rebuilt) {
  rebuild::line_probe probe(std::move(offsets));
  memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
  writer::memory_store store;
  rebuild::rebuild_options keep;
  keep.keep_lengths = true;
  rebuild::rebuild_listing(source, store, keep, {nullptr, &probe});
  rebuilt = store.bytes;
  return probe.lines();
}

// Whether the finding concerns the bytes of one event: not an end of track added where a track
// ends, nor a track's length, which the check places on lines of their own.
bool of_an_event(const strict::finding& f) {
  if (f.track < 0 || f.kind == strict::finding_kind::track_length ||
      f.kind == strict::finding_kind::truncated_file) {
    return false;
  }
  return !(f.kind == strict::finding_kind::end_of_track && f.action == "added");
}

// Two ways to the same line: the check's, which lists the file and notes the line being written
// as each byte is read, and the rebuild's, which reads the listing and notes the line being read
// as each byte is written. For every finding of an event in the bad-input fixtures whose
// listings give back their bytes, they agree.
TEST(ListingLines, FindingsOnTheLinesTheRebuildWritesTheirBytesFrom) {
  std::mutex lock;
  int compared = 0;
  for (const auto& fixture : testing::hostile::hostile_files()) {
    SCOPED_TRACE(fixture.name);
    std::string path = testing::write_scratch_file(fixture.name + ".mid", fixture.file);
    file_report report = check_file(path, check_options{}, lock);
    std::vector<std::int64_t> offsets;
    for (const located_finding& f : report.findings) {
      if (of_an_event(f.found)) offsets.push_back(f.found.offset);
    }
    std::sort(offsets.begin(), offsets.end());
    bytes rebuilt;
    std::string listing = "filename=" + path + "\n" + testing::list_bytes(fixture.file).text;
    std::vector<long> lines;
    try {
      lines = lines_by_rebuild(listing, offsets, rebuilt);
    } catch (const rebuild::rebuild_error&) {
      continue;  // the listing of a file with no header holds no file
    }
    if (rebuilt != fixture.file) continue;  // a listing that cannot hold all the bytes
    for (const located_finding& f : report.findings) {
      if (!of_an_event(f.found)) continue;
      auto at = std::lower_bound(offsets.begin(), offsets.end(), f.found.offset) - offsets.begin();
      EXPECT_EQ(f.line, lines[static_cast<std::size_t>(at)])
          << strict::kind_name(f.found.kind) << " at offset " << f.found.offset;
      ++compared;
    }
  }
  EXPECT_GT(compared, 40);
}

}  // namespace
}  // namespace seqlist::check
