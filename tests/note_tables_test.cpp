// The note, program and percussion name tables as data.
#include "tables/note_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace seqlist {
namespace {

// The columns are fixed: the GM name has 16 characters from offset 3, the LA name 12 from offset
// 23 and the PCM name 11 from offset 40, padded with blanks.
TEST(ProgramRows, EveryRowHasThreeFieldsIn51Characters) {
  int rows_ending_in_blank = 0;
  for (int p = 0; p < 128; ++p) {
    std::string row = program_rows[p];
    // Must stop the test on a wrong length, since substr throws when its start lies past the end
    // of a short row.
    ASSERT_EQ(row.size(), 51u) << "program " << p;
    EXPECT_EQ(row.substr(0, 3), "GM ") << "program " << p;
    EXPECT_EQ(row.substr(19, 4), " LA ") << "program " << p;
    EXPECT_EQ(row.substr(35, 5), " PCM ") << "program " << p;
    rows_ending_in_blank += row.back() == ' ';
  }
  // Seventeen rows fill their last column. The count notices padding lost or moved between fields,
  // which the length alone would not.
  EXPECT_EQ(rows_ending_in_blank, 111);
}

TEST(ProgramRows, FamilyTagsFollowTheProgramNumber) {
  struct family {
    int first;
    const char* tag;
  };
  // Fifteen families of eight programs cover all but 96 to 103, whose tags carry a number and are
  // checked in the loop below. The blank ending each tag keeps a longer word from matching.
  const family families[] = {{0, "pf "},       {8, "cr "},    {16, "o "},   {24, "g "},
                             {32, "bs "},      {40, "st "},   {48, "en "},  {56, "Br "},
                             {64, "lead "},    {72, "pipe "}, {80, "sl "},  {88, "sp "},
                             {104, "ethnic "}, {112, "pr "},  {120, "sfx "}};
  for (const family& f : families) {
    for (int p = f.first; p < f.first + 8; ++p) {
      EXPECT_EQ(std::strncmp(program_rows[p] + 3, f.tag, std::strlen(f.tag)), 0) << "program " << p;
    }
  }
  // Program 96 has the tag "s-fx1 " and program 103 "s-fx8 ".
  for (int p = 96; p < 104; ++p) {
    std::string tag = "s-fx" + std::to_string(p - 95) + " ";
    EXPECT_EQ(std::string(program_rows[p] + 3, tag.size()), tag) << "program " << p;
  }
}

TEST(PercussionNames, TagsAndBounds) {
  EXPECT_STREQ(percussion_names[0], "(GS) High Q");
  EXPECT_STREQ(percussion_names[35 - first_percussion_key], "(GM) Acoustic Bass Drum");
  EXPECT_STREQ(percussion_names[81 - first_percussion_key], "(GM) Open Triangle (GM)");
  EXPECT_STREQ(percussion_names[last_percussion_key - first_percussion_key], "(LA) Bubble");
  for (int key = first_percussion_key; key <= last_percussion_key; ++key) {
    // GS names lie on both sides of the GM range, keys 35 to 81, and LA names start at key 88. The
    // comparison takes five characters, the tag and its blank.
    const char* tag = key <= 34 || (key >= 82 && key <= 87) ? "(GS) "
                      : key <= 81                           ? "(GM) "
                                                            : "(LA) ";
    EXPECT_EQ(std::strncmp(percussion_names[key - first_percussion_key], tag, 5), 0)
        << "key " << key;
  }
}

// Twelve names of two characters make 24, so dropping the blank after a natural would change the
// joined text.
TEST(NoteNames, NaturalsArePaddedSharpsAreMarked) {
  std::string all;
  for (const char* name : note_names) all += name;
  EXPECT_EQ(all, "C C#D D#E F F#G G#A A#B ");
}

}  // namespace
}  // namespace seqlist
