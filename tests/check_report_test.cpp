/*
 * Checks seqcheck's reports at two levels: the helpers that write JSON strings, name members and
 * base64 are called directly, then the command is run on scratch files and its output compared.
 * The text and JSON forms share one pattern, in which findings come first and the totals of the
 * run last. Scratch files are written before the run that names them.
 */
#include <gtest/gtest.h>

#include <string>

#include "check/finding_report.h"
#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

using testing::as_written;
using testing::run_seqcheck;
using testing::write_scratch_file;

TEST(CheckReport, JsonStringsEscapeQuotesBackslashesControlBytesAndWhatIsNotUtf8) {
  // The string with a NUL needs its length of 5 given, or it would end at the NUL. The row before
  // the empty one holds sequences that look like UTF-8 but are not: an overlong form, a surrogate
  // and a character cut short. Each of their bytes is escaped by itself.
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain.mid", "\"plain.mid\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"tab\there", "\"tab\\there\""},
      {"new\nline\r", "\"new\\nline\\r\""},
      {"\b\f", "\"\\b\\f\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
      // UTF-8 passes through; any other byte of 0x80 or more is escaped, as JSON is UTF-8.
      {"caf\xc3\xa9 \xe6\x9b\xb2 \xf0\x9f\x8e\xb5",
       "\"caf\xc3\xa9 \xe6\x9b\xb2 \xf0\x9f\x8e\xb5\""},
      {"caf\xe9 \x82\xa0 \xff", "\"caf\\u00e9 \\u0082\\u00a0 \\u00ff\""},
      {"\xc0\xaf \xed\xa0\x80 \xe3\x81", "\"\\u00c0\\u00af \\u00ed\\u00a0\\u0080 \\u00e3\\u0081\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json_string(c.text), c.json) << c.json;
}

// Once a JSON reader has decoded them, the names with byte E9 and with bytes C3 A9 are the same
// string, so the escaped text alone can't tell which file was meant. The base64 member settles it,
// and is left out where the name is valid UTF-8.
TEST(CheckReport, NamesThatAreNotUtf8CarryTheirBytesInBase64) {
  const struct {
    std::string name;
    std::string member;
  } cases[] = {
      {"song.mid", "\"file\":\"song.mid\""},
      {"caf\xc3\xa9.mid", "\"file\":\"caf\xc3\xa9.mid\""},
      {"f", "\"file\":\"f\""},
      {"caf\xe9.mid", "\"file\":\"caf\\u00e9.mid\",\"file_base64\":\"Y2Fm6S5taWQ=\""},
      {"\x82\xa0", "\"file\":\"\\u0082\\u00a0\",\"file_base64\":\"gqA=\""},
      {"\xff", "\"file\":\"\\u00ff\",\"file_base64\":\"/w==\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json_name_member("file", c.name), c.member) << c.member;
  // The examples of RFC 4648.
  const char* const plain[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
  const char* const coded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
  // The lengths 0 to 6 cover each remainder by three: one byte left over ends in two equals signs,
  // two bytes in one, none in no padding. The bound must grow with the two arrays.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(base64(plain[i]), coded[i]) << plain[i];
}

TEST(CheckReport, TextLinesAndSummary) {
  write_scratch_file("std.mid", testing::check_files::standard());
  write_scratch_file("long.mid", testing::check_files::long_last_track());
  testing::command_result result = run_seqcheck({"std.mid", "long.mid"});
  // The standard file gets no line of its own and shows only in the counts. Offset 33 is where the
  // second track's chunk starts: 14 bytes of header chunk, then 8 of chunk header and 11 of events
  // for track 0.
  EXPECT_EQ(result.out,
            as_written("long.mid:15: error: offset 33, track 1: declares 256 bytes, "
                       "holds 11 [track-length]\n"
                       "files checked: 2, standard: 1, with findings: 1, unreadable: 0\n"
                       "track-length: 1 (error)\n"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
}

TEST(CheckReport, JsonLines) {
  write_scratch_file("std.mid", testing::check_files::standard());
  write_scratch_file("rs.mid", testing::check_files::running_status_after_meta());
  testing::command_result result = run_seqcheck({"--json", "std.mid", "rs.mid"});
  // A file's findings come before its own record, and the summary comes last. Tick 96 at 480 ticks
  // a beat is 0.2 of a beat, which at 120 beats a minute is 0.1 seconds.
  EXPECT_EQ(
      result.out,
      as_written("{\"type\":\"file\",\"file\":\"std.mid\",\"errors\":0,\"warnings\":0,"
                 "\"standard\":true,\"not_shown\":0,\"module\":null,\"duration\":0.1,"
                 "\"notes\":1,\"polyphony\":1,\"bpm_min\":120,\"bpm_max\":120}\n"
                 "{\"type\":\"finding\",\"file\":\"rs.mid\",\"offset\":31,\"track\":0,\"line\":13,"
                 "\"tick\":96,\"bar\":1,\"beat\":1,\"beat_tick\":96,\"seconds\":0.1,"
                 "\"track_name\":null,\"severity\":\"warning\",\"kind\":\"running-status\","
                 "\"message\":\"running "
                 "status 90 continued after a meta or exclusive event\",\"action\":\"status "
                 "written out\"}\n"
                 "{\"type\":\"file\",\"file\":\"rs.mid\",\"errors\":0,\"warnings\":1,"
                 "\"standard\":false,\"not_shown\":0,\"module\":null,\"duration\":0.1,"
                 "\"notes\":1,\"polyphony\":1,\"bpm_min\":120,\"bpm_max\":120}\n"
                 "{\"type\":\"summary\",\"files\":2,\"standard\":1,\"with_findings\":1,"
                 "\"unreadable\":0,\"kinds\":{\"running-status\":1}}\n"));
  // A warning is enough for status 1: rs.mid has no errors, yet does not count as standard.
  EXPECT_EQ(result.status, 1);
}

// A file of 1200 system messages: the first 1000 findings are shown, the rest counted.
TEST(CheckReport, FindingsPastTheFirstThousandAreCounted) {
  testing::bytes events;
  for (int i = 0; i < 1200; ++i) events.insert(events.end(), {0x00, 0xFA});
  // The track is ended properly so that the file has one kind of finding; a second kind would add
  // a line to the summary counted below.
  events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
  write_scratch_file("many.mid", testing::midi_file({events}));
  testing::command_result text = run_seqcheck({"many.mid"});
  std::size_t lines = 0;
  for (char c : text.out) lines += c == '\n';
  // The 1000 findings shown, the line for those not shown, then the count of files and the one
  // kind.
  EXPECT_EQ(lines, 1000u + 1 + 2);
  // This is the last finding shown. Events start at offset 22 and take 2 bytes each, so the
  // thousandth is at 22 + 2 * 999 = 2020.
  EXPECT_NE(text.out.find("many.mid:1010: error: offset 2020, track 0, bar 1:1:000 (0:00.000): "),
            std::string::npos);
  EXPECT_NE(text.out.find(as_written("many.mid: 200 more findings not shown\n")),
            std::string::npos);
  // The totals by kind include the findings that were not shown.
  EXPECT_NE(text.out.find(as_written("system-message: 1200 (error)\n")), std::string::npos);
  testing::command_result json = run_seqcheck({"--json", "many.mid"});
  EXPECT_NE(json.out.find("\"errors\":1200,\"warnings\":0,\"standard\":false,\"not_shown\":200,"),
            std::string::npos);
}

}  // namespace
}  // namespace seqlist::check
