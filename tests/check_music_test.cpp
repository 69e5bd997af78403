// seqcheck's music: --music, --info and --target on whole files, the place of each finding in
// the music, and the repair, which leaves the music as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>

#include "check/check_file.h"
#include "support/run_seqcheck.h"

namespace seqlist::testing {
namespace {

// A format-1 file at 120 beats a minute in 3/4, division 480: a track named "Piano" that sets a
// piano and holds C4 from bar 2 to its end, and a SMPTE-free second track with a GS reset.
bytes held_piano() {
  bytes piano = {0x00, 0xFF, 0x03, 0x05, 'P',  'i',  'a',  'n',  'o',  // track name
                 0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08,       // 3/4
                 0x00, 0xC0, 0x00,                                     // piano
                 0x8B, 0x20, 0x90, 0x3C, 0x64,                         // C4 at tick 1440: bar 2
                 0x83, 0x60, 0xFF, 0x2F, 0x00};                        // its end at tick 1920
  bytes setup = {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00,
                 0x7F, 0x00, 0x41, 0xF7, 0x00, 0xFF, 0x2F, 0x00};
  return midi_file({piano, setup});
}

TEST(CheckMusic, FindingsNameTrackBarAndTime) {
  write_scratch_file("piano.mid", held_piano());
  command_result result = run_seqcheck({"--info", "--music", "piano.mid"});
  EXPECT_EQ(result.out,
            as_written("piano.mid: GS, 0:02.000, 1 notes, polyphony 1, 120 bpm\n"
                       "piano.mid:14: warning: offset 42, track 0 \"Piano\", bar 2:1:000 "
                       "(0:01.500): note C4 (key 60) on ch=0 (pf grand piano) is never released: "
                       "it sounds on to the track's end at 2:2:000 [stuck-note]\n"
                       "files checked: 1, standard: 0, with findings: 1, unreadable: 0\n"
                       "stuck-note: 1 (warning)\n"));
  EXPECT_EQ(result.status, 1);
}

TEST(CheckMusic, JsonHasThePlaceAndTheFileRecordTheMusic) {
  write_scratch_file("piano.mid", held_piano());
  command_result result = run_seqcheck({"--json", "--music", "piano.mid"});
  EXPECT_NE(
      result.out.find("\"tick\":1440,\"bar\":2,\"beat\":1,\"beat_tick\":0,\"seconds\":1.5,"
                      "\"track_name\":\"Piano\",\"severity\":\"warning\",\"kind\":\"stuck-note\""),
      std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\"action\":null"), std::string::npos);
  EXPECT_NE(result.out.find("\"module\":\"GS\",\"duration\":2,\"notes\":1,\"polyphony\":1,"
                            "\"bpm_min\":120,\"bpm_max\":120}"),
            std::string::npos)
      << result.out;
}

TEST(CheckMusic, TargetAddsTheModulesFaults) {
  write_scratch_file("piano.mid", held_piano());
  command_result mt32 = run_seqcheck({"--target=mt-32", "piano.mid"});
  EXPECT_NE(mt32.out.find("GS reset is for GS modules: the MT-32 ignores it or reads it otherwise "
                          "[other-module]"),
            std::string::npos)
      << mt32.out;
  EXPECT_NE(mt32.out.find("[silent-channel]"), std::string::npos);
  EXPECT_NE(mt32.out.find("[stuck-note]"), std::string::npos);  // --target implies --music
  command_result unknown = run_seqcheck({"--target", "sc-99", "piano.mid"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err.rfind("seqcheck: unknown module sc-99; known: gm, sc-55,", 0), 0u);
}

// Once the findings kept are all there, the listing that places them on their lines runs beside
// the rest of the music: a few kept of many overlapping and stuck notes stand on the lines they
// have when all are kept and placed at the end.
TEST(CheckMusic, FindingsPlacedBesideTheMusicStandOnTheirLines) {
  bytes notes{0x00, 0x90, 0x3C, 0x40};
  for (int i = 0; i < 30; ++i) notes.insert(notes.end(), {0x10, 0x3C, 0x40});
  notes.insert(notes.end(), {0x00, 0xFF, 0x2F, 0x00});
  bytes file = midi_file({notes});
  check::check_options options;
  options.music.music = true;
  std::mutex listing_lock;
  check::file_report all =
      check::check_bytes(file.data(), file.size(), "n.mid", options, listing_lock);
  ASSERT_EQ(all.findings.size(), 61u);  // 30 overlapping, 31 stuck
  options.kept = 5;
  check::file_report few =
      check::check_bytes(file.data(), file.size(), "n.mid", options, listing_lock);
  ASSERT_EQ(few.findings.size(), 5u);
  EXPECT_EQ(few.not_kept, 56);
  for (const check::located_finding& f : few.findings) {
    auto same = std::find_if(all.findings.begin(), all.findings.end(), [&](const auto& a) {
      return a.found.offset == f.found.offset && a.found.message == f.found.message;
    });
    ASSERT_NE(same, all.findings.end()) << f.found.message;
    EXPECT_EQ(f.line, same->line) << f.found.message;
    EXPECT_GT(f.line, 10) << f.found.message;
  }
}

TEST(CheckMusic, TheRepairLeavesTheMusic) {
  write_scratch_file("piano.mid", held_piano());
  std::filesystem::path folder = std::filesystem::path(scratch_dir()) / "fixed";
  command_result result = run_seqcheck({"--music", "--repair", folder.string(), "piano.mid"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out.find("repaired"), std::string::npos) << result.out;
  EXPECT_FALSE(std::filesystem::exists(folder / "piano.mid"));
}

}  // namespace
}  // namespace seqlist::testing
