// The UTF-8 forms of the Japanese labels, and the conversion of texts back to Shift_JIS.
#include "rebuild/text_encoding.h"

#include <gtest/gtest.h>

#include "rebuild/shift_jis_text.h"
#include "tables/status_labels.h"

namespace seqlist::rebuild {
namespace {

// Each UTF-8 label is the Shift_JIS one converted, as the platform's converter sees it.
TEST(TextEncoding, Utf8LabelsAreTheShiftJisLabelsConverted) {
  for (int i = 0; i < 16; ++i) {
    const char* utf8 = system_status_labels_utf8[i];
    if (utf8 == nullptr) {
      EXPECT_LT(static_cast<unsigned char>(system_status_labels[i][0]), 0x80) << i;
      continue;
    }
    std::string sjis;
    ASSERT_TRUE(shift_jis_from_utf8(utf8, sjis)) << i;
    EXPECT_EQ(sjis, system_status_labels[i]) << i;
  }
}

TEST(TextEncoding, TextsThatAreNotUtf8AreRefused) {
  std::string sjis;
  EXPECT_FALSE(shift_jis_from_utf8("\x83T\x83\x93", sjis));  // Shift_JIS already
  EXPECT_TRUE(shift_jis_from_utf8("plain", sjis));
  EXPECT_EQ(sjis, "plain");
}

TEST(TextEncoding, TheFirstJapaneseLabelDecides) {
  std::string sjis_label = system_status_labels[8];
  std::string utf8_label = system_status_labels_utf8[8];
  EXPECT_TRUE(listing_converted_to_utf8("0 " + utf8_label + "\n0 " + sjis_label));
  EXPECT_FALSE(listing_converted_to_utf8("0 " + sjis_label + "\n0 " + utf8_label));
  EXPECT_FALSE(listing_converted_to_utf8("        0 start\n"));
}

}  // namespace
}  // namespace seqlist::rebuild
