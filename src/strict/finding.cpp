/*
 * Turns a finding kind into its stable name or its severity by using the kind's enum value as an
 * index into one constant table.
 */
#include "strict/finding.h"

namespace seqlist::strict {
namespace {

// The enum's count sizes the table: a row too many fails to compile, but a missing row leaves a
// null name and a warning level at the end.
struct kind_entry {
  const char* name;
  severity level;
};

// In the order of finding_kind.
constexpr kind_entry kinds[finding_kind_count] = {
    {"not-midi", severity::error},          {"riff-wrapper", severity::warning},
    {"header-length", severity::warning},   {"header-format", severity::error},
    {"division", severity::error},          {"track-count", severity::error},
    {"no-track", severity::error},          {"track-length", severity::error},
    {"second-header", severity::error},     {"foreign-chunk", severity::error},
    {"trailing-bytes", severity::warning},  {"end-of-track", severity::error},
    {"cut-event", severity::error},         {"no-status", severity::error},
    {"running-status", severity::warning},  {"data-byte", severity::error},
    {"system-message", severity::error},    {"key-signature", severity::error},
    {"meta-length", severity::error},       {"exclusive-packet", severity::warning},
    {"delta-time", severity::error},        {"long-length", severity::warning},
    {"roland-checksum", severity::warning}, {"out-of-step", severity::error},
    {"time-signature", severity::error},    {"stray-bytes", severity::error},
    {"truncated-file", severity::error},
};

}  // namespace

// The string is a literal, so the pointer stays valid for the whole program and is not to be
// freed.
const char* kind_name(finding_kind kind) {
  return kinds[static_cast<int>(kind)].name;
}

severity kind_severity(finding_kind kind) {
  // riff_wrapper has value 1, so the second row gives warning.
  return kinds[static_cast<int>(kind)].level;
}

}  // namespace seqlist::strict
