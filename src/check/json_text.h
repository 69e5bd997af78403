// Text in JSON: strings escaped as JSON requires, and names (of files) that are not UTF-8 kept
// whole beside their escaped form.
#pragma once

#include <string>
#include <string_view>

namespace seqlist::check {

// `text` as a JSON string, quoted: quotes, backslashes and control bytes escaped, every other
// byte as it stands.
std::string json_string(std::string_view text);

// True when `text` is well-formed UTF-8.
bool is_utf8(std::string_view text);

// `bytes` in base64 (RFC 4648, with padding).
std::string base64(std::string_view bytes);

// The member "KEY":NAME of a JSON object, and where the name is not UTF-8 (a JSON string holds
// it only with its bytes changed to other characters) also "KEY_base64":BYTES, the name's bytes
// in base64.
std::string json_name_member(const char* key, const std::string& name);

}  // namespace seqlist::check
