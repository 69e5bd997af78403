// The built commands where their paths from the build serve as they are: on POSIX systems, and
// in the WebAssembly build, whose tests start them through Node.
#include "support/spawn.h"

namespace seqlist::testing {

const std::string& seqlist_binary() {
  static const std::string path = SEQLIST_BINARY;
  return path;
}

const std::string& seqbuild_binary() {
  static const std::string path = SEQBUILD_BINARY;
  return path;
}

}  // namespace seqlist::testing
