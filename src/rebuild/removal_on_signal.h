// Temporary files removed when a signal stops the process (SIGINT, SIGTERM, SIGHUP, SIGBUS), so
// that a rebuild or a repair stopped halfway leaves none behind. A signal whose action was to be
// ignored stays ignored. On Windows, where no such signal stops a console program, nothing is
// registered.
#pragma once

#include <string>

namespace seqlist::rebuild {

// Registers the file at `path` for removal by a stopping signal; returns the token that
// forget_on_signal takes, or -1 where it could not be registered (too many at once).
int remove_on_signal(const std::string& path);

// The file registered under `token` is no longer to be removed: renamed, or removed already.
// A token of -1 is none.
void forget_on_signal(int token);

}  // namespace seqlist::rebuild
