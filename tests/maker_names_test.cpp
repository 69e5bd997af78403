// The manufacturer name tables: rows at the bounds, padded names, Shift_JIS names and the
// empty rows between named ones.
#include "tables/maker_names.h"

#include <gtest/gtest.h>

#include <string>

namespace seqlist::testing {
namespace {

// Pins the name tables by direct lookup: each listed id is used as an index into a table of C
// strings and the whole string must match, padding included. A count of the non-empty rows then
// backs up these samples, since a row that gains or loses its name changes the total even when no
// case lists it.
struct row_case {
  std::size_t id;
  const char* expected;
};

// Ids are not checked against the table's size, so a case may only name a row that exists. A
// mismatch doesn't stop the loop, and the row is reported in decimal: 0x56 shows as row 86.
void expect_rows(const char* const* table, const std::vector<row_case>& cases) {
  for (const row_case& c : cases) {
    // Building a std::string from a null pointer is undefined, so an unnamed row has to be "" and
    // not null.
    EXPECT_EQ(std::string(table[c.id]), c.expected) << "row " << c.id;
  }
}

std::size_t named_rows(const char* const* table, std::size_t count) {
  std::size_t named = 0;
  // The comparison adds 1 or 0. Only the first character counts, so a name padded with spaces is
  // still named, and a null row would be dereferenced here.
  for (std::size_t i = 0; i < count; ++i) named += table[i][0] != '\0';
  return named;
}

TEST(MakerNames, OneByteIds) {
  expect_rows(maker_names, {
                               {0x00, ""},
                               {0x01, "Sequential"},
                               {0x28, "Southworth Music Systems"},
                               {0x2B, "SSL Limited"},
                               {0x35, "General Electronics Music Corp."},
                               {0x40, "Kawaii"},
                               {0x41, "Roland"},
                               {0x43, "Yamaha"},
                               {0x45, "?(Japan)"},
                               {0x54, "RAMSA(Matusita Communication Industrial)"},
                               {0x55, "Suzuki Musical Inst Mfg"},
                               {0x56, ""},
                               {0x7C, ""},
                               {0x7D, "univ:academic"},
                               {0x7E, "univ:non-realtime"},
                               {0x7F, "univ:realtime"},
                           });
  for (std::size_t id = 0x56; id <= 0x7C; ++id) EXPECT_STREQ(maker_names[id], "") << id;
  // Rows 0x01 to 0x55 make 85 and 0x7D to 0x7F make 3, together 88. With row 0 and the 39 rows of
  // the loop empty, a 128-row table reaches this total only if no row from 0x01 to 0x55 is blank.
  EXPECT_EQ(named_rows(maker_names, maker_name_count), 88u);
}

TEST(MakerNames, NamesPaddedToSixCharacters) {
  // The trailing spaces are part of the expected value: "Sony" carries two and "ART" three, so
  // trimming the table would fail here. Longer names, such as the one at 0x28, are not cut to six.
  expect_rows(maker_names, {
                               {0x02, "IDP   "},
                               {0x04, "MOOG  "},
                               {0x1A, "ART   "},
                               {0x21, "SIEL  "},
                               {0x23, "Stepp "},
                               {0x2D, "Neve  "},
                               {0x2F, "Elka  "},
                               {0x3B, "Wersi "},
                               {0x42, "Korg  "},
                               {0x44, "Casio "},
                               {0x47, "Akai  "},
                               {0x4C, "Sony  "},
                               {0x4E, "TEAC  "},
                           });
}

TEST(MakerNames, JapaneseNamesAsShiftJisBytes) {
  // Hex escapes keep the comparison on exact bytes, whatever encoding the source is saved in.
  // Full-width letters and kanji take two bytes each, half-width kana one, with the voicing mark a
  // byte of its own.
  expect_rows(
      maker_names,
      {
          {0x29, "\x82\x6f\x82\x6f\x82\x66"},          // ＰＰＧ in full-width letters
          {0x2A, "\x82\x69\x82\x64\x82\x6d"},          // ＪＥＮ in full-width letters
          {0x49, "\x96\xbe\x91\x6e\x8e\xd0"},          // 明創社
          {0x4A, "\x90\xaf\x96\xec\x8a\x79\x8a\xed"},  // 星野楽器
          {0x4D,
           "\x93\xfa\x90\x4c\x89\xb9\x94\x67\x90\xbb\x8d\xec\x8f\x8a(Maxon)"},  // 日伸音波製作所
          {0x4F, "\xbc\xbd\xc3\xd1\xcc\xdf\xdb\xc0\xde\xb8\xc4"},  // ｼｽﾃﾑﾌﾟﾛﾀﾞｸﾄ
      });
}

TEST(MakerNames, ThreeByteIds0000) {
  expect_rows(maker_names_0000, {
                                    {0, ""},
                                    {1, "Symetric"},
                                    {14, "Alesis"},
                                    {26, "Allen & Heath Brenell"},
                                    {43, "Cannon Research Group"},
                                    {44, ""},
                                    {45, "Rodgers Instrument Corp"},
                                    {53, "Allen Organ Co"},
                                    {54, ""},
                                    {55, ""},
                                    {56, "APHEX"},
                                    {71, "GT Electronics/Groove Tubes"},
                                    {79, "Mackie"},
                                    {85, "Lone Worf"},
                                    {99, ""},
                                    {100, "Musonix"},
                                });
  // Eleven of the rows listed above are named, so most of the 67 are held by this total alone; two
  // names swapped among unlisted rows would pass.
  EXPECT_EQ(named_rows(maker_names_0000, maker_name_0000_count), 67u);
}

TEST(MakerNames, ThreeByteIds0020) {
  // Row 0 holds a name here, unlike row 0 of the other two tables, so it can't be treated as a
  // blank placeholder.
  expect_rows(maker_names_0020, {
                                    {0, "Dream"},
                                    {2, "Amek Systems Ltd"},
                                    {3, ""},
                                    {7, "Real World Studio"},
                                    {10, "Audiomatica"},
                                    {14, ""},
                                    {15, "Bontempi/Farfisa"},
                                });
  EXPECT_EQ(named_rows(maker_names_0020, maker_name_0020_count), 8u);
}

}  // namespace
}  // namespace seqlist::testing
