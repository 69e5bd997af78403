// File names reach the program as typed: a wildcard is not expanded behind its back, and a
// name outside ASCII, spelt in the system's narrow encoding, opens the file and is listed as
// given. On Windows that encoding is the ANSI code page (932, Shift_JIS, on a Japanese system);
// on a POSIX system a name is its bytes.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sample/sample_midi.h"
#include "support/midi_bytes.h"
#include "support/run_binary.h"

namespace seqlist::testing {
namespace {

TEST(FileNames, WildcardReachesTheProgramUnexpanded) {
  write_scratch_file("song.mid", sample::sample_midi());
  write_scratch_file("other.mid", sample::sample_midi());
  for (const char* pattern : {"*.mid", "song.mi?"}) {
    command_result result = run_seqlist({pattern});
    EXPECT_EQ(result.out,
              as_written("filename=" + std::string(pattern) + "\nseqlist:can't open\n"));
    EXPECT_EQ(result.status, 1) << pattern;
  }
}

// A name that a file is made with, and how the command line spells it.
struct spelt_name {
  std::filesystem::path path;
  std::string argument;
};

// The names below that the system's narrow encoding can spell. The Japanese one holds a
// character whose second Shift_JIS byte is 0x5C, the byte of the backslash.
std::vector<spelt_name> spellable_names() {
#ifdef _WIN32
  std::vector<spelt_name> names;
  for (const wchar_t* wide : {L"\u8868\u30bd\u66f2.mid", L"caf\u00e9.mid"}) {
    char narrow[64];
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, narrow, sizeof narrow,
                                nullptr, &lossy);
    if (n > 0 && !lossy) names.push_back({wide, narrow});
  }
  return names;
#else
  return {{u8"\u8868\u30bd\u66f2.mid", u8"\u8868\u30bd\u66f2.mid"},
          {u8"caf\u00e9.mid", u8"caf\u00e9.mid"}};
#endif
}

TEST(FileNames, NameOutsideAsciiOpensAndIsListedAsGiven) {
#ifdef _WIN32
  // A test run that asks for a code page gets it, or fails: it then tests that one.
  if (const char* wanted = std::getenv("SEQLIST_EXPECT_CODE_PAGE")) {
    ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(wanted)));
  }
#endif
  const std::vector<spelt_name> names = spellable_names();
  if (names.empty()) GTEST_SKIP() << "the system's code page spells none of the names";
  const bytes file = sample::sample_midi();
  const std::string listing = list_bytes(file).text;
  for (const spelt_name& name : names) {
    std::ofstream(std::filesystem::path(scratch_dir()) / name.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    command_result result = run_seqlist({name.argument});
    EXPECT_EQ(result.out, as_written("filename=" + name.argument + "\n" + listing))
        << name.argument;
    EXPECT_EQ(result.status, 0) << name.argument;
  }
}

}  // namespace
}  // namespace seqlist::testing
