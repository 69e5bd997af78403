// The text of a problem with a file, as seqcheck prints it after "seqcheck: ".
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace seqlist::check {

// "can't WHAT NAME: REASON", the reason from errno.
inline std::string cant(const char* what, const std::string& name) {
  return std::string("can't ") + what + " " + name + ": " +
         std::error_code(errno, std::generic_category()).message();
}

}  // namespace seqlist::check
