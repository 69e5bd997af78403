// The listing's output buffer: number fields exactly as the C formats make them, and every
// byte in order however the writes fall on the buffer's boundaries.
#include "scan/output_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace seqlist {
namespace {

std::string c_decimal(long long value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*lld", width, value);
  return text;
}

std::string c_hex(int value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*x", width, static_cast<unsigned>(std::uint16_t(value)));
  return text;
}

template <class write_field>
std::string sink_text(write_field write) {
  string_writer writer;
  output_sink sink(writer);
  write(sink);
  sink.flush();
  return writer.text;
}

TEST(OutputSink, DecimalFieldsMatchTheCFormat) {
  const long long values[] = {0,
                              1,
                              9,
                              10,
                              99,
                              100,
                              999,
                              1000,
                              9999,
                              65535,
                              123456,
                              999999,
                              1000000,
                              4294967295LL,
                              2147483647,
                              -1,
                              -9,
                              -10,
                              -999,
                              -1000,
                              -8320,
                              -9999,
                              10000,
                              -10000,
                              -2147483647 - 1,
                              LLONG_MAX,
                              LLONG_MIN + 1,
                              LLONG_MIN};
  for (long long value : values) {
    for (int width : {0, 1, 2, 3, 6, 9, 16, 17, 30}) {
      EXPECT_EQ(sink_text([&](output_sink& sink) { sink.dec(value, width); }),
                c_decimal(value, width))
          << value << " in " << width << " places";
    }
  }
}

TEST(OutputSink, HexFieldsShowTheSixteenBitPattern) {
  for (int value : {-1, 0, 5, 15, 16, 127, 255, 256, 4095, 4096, 65535, 65536, -32768}) {
    for (int width : {0, 1, 2, 3, 5, 20}) {
      EXPECT_EQ(sink_text([&](output_sink& sink) { sink.hex(value, width); }), c_hex(value, width))
          << value << " in " << width << " places";
    }
  }
}

TEST(OutputSink, SpacedHexIsABlankThenTheTwoPlaceHexField) {
  for (int value : {-1, 0, 5, 15, 16, 127, 255, 256, 65535}) {
    std::string text = sink_text([&](output_sink& sink) {
      output_cursor line(sink);
      line.spaced_hex(value);
      line.chr('|');
    });
    EXPECT_EQ(text, " " + c_hex(value, 2) + "|") << value;
  }
}

// A long run of every kind of write, through the sink and through cursors, lands byte for
// byte as it would in a plain string, whatever its position against the buffer's end: the
// run passes the buffer's size many times at varying offsets, with fields of every length.
TEST(OutputSink, WritesKeepTheirOrderAcrossFlushes) {
  std::string expected;
  std::string long_block(100000, 'b');
  std::string medium_block(200, 'm');
  unsigned state = 1;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  std::string text = sink_text([&](output_sink& sink) {
    for (int i = 0; i < 200000; ++i) {
      unsigned kind = next() % 8;
      int value = static_cast<int>(next()) - 100;
      int width = static_cast<int>(next() % 12);
      std::size_t length = next() % 120;
      if (kind == 0) {
        sink.text("k=x");
        expected += "k=x";
      } else if (kind == 1) {
        sink.chr('\n');
        expected += '\n';
      } else if (kind == 2) {
        sink.dec(value, width);
        expected += c_decimal(value, width);
      } else if (kind == 3) {
        sink.hex(value, width);
        expected += c_hex(value, width);
      } else if (kind == 4) {
        sink.bytes(medium_block.data(), length);
        expected.append(medium_block, 0, length);
      } else if (kind == 5 && i % 1000 == 5) {
        sink.bytes(long_block.data(), long_block.size());
        expected += long_block;
      } else {
        int time = std::abs(value) % 1000;
        output_cursor line(sink);
        line.dec(time, 9);
        line.chr(' ');
        line.hex(value & 0xFF, 2);
        line.bytes(medium_block.data(), length);
        expected +=
            c_decimal(time, 9) + " " + c_hex(value & 0xFF, 2) + medium_block.substr(0, length);
      }
    }
  });
  ASSERT_EQ(text.size(), expected.size());
  EXPECT_TRUE(text == expected);
}

// A cursor that hands its text over lets others write after it, also past a flush, and goes on
// after what they wrote.
TEST(OutputSink, CursorGoesOnAfterWhatOthersWroteMeanwhile) {
  const std::string others(70000, 'o');
  std::string text = sink_text([&](output_sink& sink) {
    output_cursor line(sink);
    line.text("head ");
    line.hand_over();
    sink.text("end line\n");
    sink.bytes(others.data(), others.size());
    line.take_back();
    line.text(" tail");
  });
  EXPECT_TRUE(text == "head end line\n" + others + " tail");
}

// Records what it is given and the largest block, which shows whether every block came from
// within the sink's buffer of 64 KiB.
class block_recorder final : public byte_writer {
 public:
  bool write(const char* data, std::size_t n) override {
    text.append(data, n);
    largest = std::max(largest, n);
    return true;
  }
  std::string text;
  std::size_t largest = 0;
};

// A line cursor makes room once per line and then writes unchecked: lines of up to 200 bytes
// through one long-lived cursor, some with other text handed over in their middle, land byte
// for byte across many flushes of the buffer, and never run past its end.
TEST(OutputSink, LineCursorKeepsEveryLineAcrossFlushes) {
  std::string expected;
  const std::string label(48, 'l');
  const std::string others(30000, 'o');
  block_recorder writer;
  {
    output_sink sink(writer);
    {
      line_cursor line(sink);
      for (int i = 0; i < 20000; ++i) {
        line.start_line();
        line.dec(i % 1000, 9);
        line.chr(' ');
        line.hex(i & 0xFF, 2);
        line.bytes(label.data(), static_cast<std::size_t>(i % 49));
        line.dec(i - 10000);
        expected += c_decimal(i % 1000, 9) + " " + c_hex(i & 0xFF, 2) +
                    label.substr(0, static_cast<std::size_t>(i % 49)) + std::to_string(i - 10000);
        if (i % 997 == 0) {
          line.hand_over();
          sink.bytes(others.data(), others.size());
          line.take_back();
          expected += others;
        }
        line.padded_text("a padded block, of which 20 are kept", 20);
        line.chr('\n');
        expected += "a padded block, of w\n";
      }
    }
    sink.flush();
  }
  EXPECT_LE(writer.largest, std::size_t{1} << 16);
  ASSERT_EQ(writer.text.size(), expected.size());
  EXPECT_TRUE(writer.text == expected);
}

}  // namespace
}  // namespace seqlist
