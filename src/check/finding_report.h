// The lines seqcheck writes for a file: findings and repairs as text or as JSON Lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/check_file.h"
#include "check/json_text.h"
#include "strict/finding.h"

namespace seqlist::check {

enum class output_form { text, json };

// "FILE:LINE: SEVERITY: offset N, track T "NAME", bar 12:3:000 (0:21.400): MESSAGE [KIND]",
// the track part only inside a track, its name only where it has one, its time where known.
std::string finding_line(const std::string& file, const located_finding& located);

// "FILE:LINE: repaired: offset N, track T: MESSAGE: ACTION [KIND]".
std::string repaired_line(const std::string& file, const located_finding& located);

// "FILE: N more WHAT not shown", for the findings or changes past those kept.
std::string not_shown_line(const std::string& file, long count, const char* what);

// {"type":TYPE,"file","offset","track","line","tick","bar","beat","beat_tick","seconds",
// "track_name","severity","kind","message","action"}, with TYPE "finding" or "repaired", null
// for what is not known (a track outside any track, a bar with SMPTE time), and an action of
// null for a music finding, which the repair leaves; "written", the file the
// repair wrote, follows where `written` is not empty. A name that is not UTF-8 has its bytes in
// "file_base64" (or "written_base64") besides.
std::string finding_json(const char* type, const std::string& file, const located_finding& located,
                         const std::string& written = "");

// {"type":"file","file","errors","warnings","standard","not_shown","module","duration","notes",
// "polyphony","bpm_min","bpm_max"}, the music's members null where it was not read, and
// "problem" (why it could not be read) for a file that could not be read.
std::string file_json(const std::string& file, const file_report& report);

// "FILE: GS, 3:21.500, 4210 notes, polyphony 22, 96-120 bpm" (--info); empty where the music
// was not read.
std::string info_line(const std::string& file, const file_report& report);

// A file's findings, one line each, then the count of those not shown (text) or the file's
// record (JSON, which the file gets also when it has no finding).
std::string finding_lines(const std::string& file, const file_report& report, output_form form);

// The changes a repair made, one line each, then (text) the count of those not shown; `written`
// is the file the repair wrote.
std::string repaired_lines(const std::string& file, const std::string& written,
                           const std::vector<located_finding>& changes, long not_kept,
                           output_form form);

// {"type":"repair_failed","file","target","reason"}: a file with findings whose repair was not
// written, where it would have gone (null where it has no name) and why not.
std::string repair_failed_json(const std::string& file, const std::string& target,
                               const std::string& reason);

}  // namespace seqlist::check
