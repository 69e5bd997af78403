// The listing file read where it lies, mapped into memory: the rebuild reads the same bytes,
// writes the same file and refuses a listing on the same line, as it does from a copy in memory,
// however far the listing runs past the stretch it holds in view at once.
#include "rebuild/mapped_file_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rebuild/rebuild.h"
#include "support/midi_bytes.h"
#include "support/rebuild_bytes.h"
#include "support/run_binary.h"

namespace seqlist::testing {
namespace {

// A listing of some 4 MB, a one-track file of 100000 notes whose times and keys vary: four
// times the stretch the rebuild keeps in view, so that the view moves over it, and the pages
// read are let go, several times.
std::string long_listing() {
  bytes events;
  for (int i = 0; i < 100000; ++i) {
    bytes note = {static_cast<std::uint8_t>(i % 3 == 0 ? 0x81 : 0x20), 0x01,
                  static_cast<std::uint8_t>(0x90 | (i % 2)), static_cast<std::uint8_t>(i % 128),
                  static_cast<std::uint8_t>(i % 100 + 1)};
    events.insert(events.end(), note.begin(), note.end());
  }
  events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
  return "filename=long.mid\n" + list_bytes(midi_file({events})).text;
}

// `text` with every newline written as CR LF.
std::string with_crlf(const std::string& text) {
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

// `text` with its `n`th line from the end changed into one that cannot be read.
std::string broken_near_end(std::string text, int n) {
  std::size_t at = text.size() - 1;
  for (int i = 0; i <= n; ++i) at = text.rfind('\n', at - 1);
  return text.insert(at + 1, "not a listing line\n");
}

// Rebuilds the listing in the scratch file `name` through the mapped source, from `skip`
// bytes on (where a stream given to seqbuild may stand at first).
rebuilt rebuild_mapped(const std::string& name, long skip, bool keep_lengths) {
  std::FILE* file = std::fopen((scratch_dir() + "/" + name).c_str(), "rb");
  EXPECT_NE(file, nullptr);
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::fseek(file, skip, SEEK_SET);
  rebuilt result;
  {
    rebuild::mapped_file_source source(file);
    result = rebuild_from(source, keep_lengths);
  }
  std::fclose(file);
  return result;
}

TEST(MappedFileSource, RebuildsAsFromMemory) {
  std::string listing = long_listing();
  ASSERT_GT(listing.size(), 4000000u);
  const std::string prefix = "some bytes that stand before the listing\n";
  struct case_ {
    const char* what;
    std::string text;
  };
  const case_ cases[] = {
      {"newlines", listing},
      {"CR LF line ends, copied to become newlines", with_crlf(listing)},
      {"a bad line near the end", broken_near_end(listing, 3)},
      {"a bad line near the end, CR LF", with_crlf(broken_near_end(listing, 3))},
  };
  for (const case_& c : cases) {
    for (bool keep : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (keep ? ", lengths kept" : ""));
      rebuilt expected = rebuild_listing(c.text, keep);
      write_scratch_file("mapped.lst", bytes(c.text.begin(), c.text.end()));
      rebuilt mapped = rebuild_mapped("mapped.lst", 0, keep);
      std::string shifted = prefix + c.text;
      write_scratch_file("shifted.lst", bytes(shifted.begin(), shifted.end()));
      rebuilt from_offset = rebuild_mapped("shifted.lst", static_cast<long>(prefix.size()), keep);
      for (const rebuilt* got : {&mapped, &from_offset}) {
        EXPECT_EQ(got->ok, expected.ok);
        EXPECT_EQ(got->line, expected.line);
        EXPECT_EQ(got->message, expected.message);
        EXPECT_TRUE(got->file == expected.file);
      }
    }
  }
  EXPECT_FALSE(rebuild_listing(broken_near_end(listing, 3), false).ok);
}

// The bytes given in place and those read are the stream's from its position to its end.
TEST(MappedFileSource, GivesTheBytesFromTheStreamsPosition) {
  std::string text = "0123456789abcdef";
  write_scratch_file("bytes.bin", bytes(text.begin(), text.end()));
  std::FILE* file = std::fopen((scratch_dir() + "/bytes.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::fseek(file, 5, SEEK_SET);
  rebuild::mapped_file_source source(file);
  std::size_t n = 0;
  const std::uint8_t* in_place = source.bytes_in_place(n);
#ifdef SEQLIST_MAPS_FILES
  ASSERT_NE(in_place, nullptr);
#endif
  if (in_place != nullptr) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in_place), n), text.substr(5));
  }
  std::uint8_t read[32];
  long got = source.read(read, sizeof read);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(read), static_cast<std::size_t>(got)),
            text.substr(5));
  EXPECT_EQ(source.read(read, sizeof read), 0);
  std::fclose(file);
}

}  // namespace
}  // namespace seqlist::testing
