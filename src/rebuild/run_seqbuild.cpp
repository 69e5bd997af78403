/*
 * Runs the seqbuild command: parses the arguments, opens the listing and picks a way to write the
 * result by what the output name stands for. Each way hands a store to rebuild_into, which chooses
 * the plain or the --standard rebuild and turns its exceptions into a message and an exit status.
 * Standard output and special files get their bytes from a block_store only after a status of 0;
 * an ordinary file goes through a replacement_file, committed last.
 */
#include "rebuild/run_seqbuild.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "rebuild/build_command.h"
#include "rebuild/mapped_file_source.h"
#include "rebuild/output_file.h"
#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "rebuild/stream_passes.h"
#include "writer/block_store.h"

namespace seqlist::rebuild {
namespace {

// The caller's streams: they are used here but never closed.
struct run_streams {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
};

int fail(const run_streams& io, const std::string& message) {
  std::fprintf(io.err, "seqbuild: %s\n", message.c_str());
  return 1;
}

// The reason comes from errno as it stands at the call, so nothing that may change errno should
// come between the failure and this.
std::string cant(const char* what, const std::string& name) {
  return std::string("can't ") + what + " " + name + ": " + std::strerror(errno);
}

void report_changes(const run_streams& io, const std::vector<located_change>& changes) {
  for (const located_change& c : changes) {
    std::string place = c.place.empty() ? "" : c.place + ": ";
    std::fprintf(io.err, "seqbuild:%ld: %s%s: %s [%s]\n", c.line, place.c_str(),
                 c.change.message.c_str(), c.change.action.c_str(),
                 strict::kind_name(c.change.kind));
  }
}

// The --standard rebuild, which reads the listing more than once.
int rebuild_standard_into(const build_command& command, const run_streams& io, std::FILE* listing,
                          writer::midi_store& store) {
  // The opener runs once for each rebuild: one pass when nothing changes, another when a long
  // length was rewritten, and one more to place changes on their lines.
  stream_passes passes(listing);
  std::vector<located_change> changes =
      rebuild_standard([&passes] { return passes.from_start(); }, store);
  // Checked before the changes are reported, since those found in a listing cut short by a read
  // error would mislead.
  if (passes.failed()) return fail(io, cant("read", command.listing));
  report_changes(io, changes);
  return 0;
}

// Rebuilds into `store`; returns the exit status.
int rebuild_into(const build_command& command, const run_streams& io, std::FILE* listing,
                 writer::midi_store& store) {
  try {
    // This branch returns before keep_lengths is looked at, so that option acts on the plain
    // rebuild alone.
    if (command.standard) return rebuild_standard_into(command, io, listing, store);
    mapped_file_source source(listing);
    rebuild_listing(source, store, rebuild_options{command.keep_lengths});
  } catch (const rebuild_error& error) {
    std::fprintf(io.err, "seqbuild:%ld: %s\n", error.line, error.message.c_str());
    return 1;
  } catch (const writer::store_failure&) {
    return fail(io, cant("write", command.output));
  }
  // A rebuild can end normally on a listing that a read error cut short; the status of 1 keeps the
  // callers from writing out its result.
  if (std::ferror(listing)) return fail(io, cant("read", command.listing));
  return 0;
}

// Writes the whole file to a stream that cannot seek back; false on failure.
bool write_all(const writer::block_store& store, std::FILE* out) {
  // The flush brings out a late error, such as a full disk, while it can still be reported.
  return store.write_to(out) && std::fflush(out) == 0;
}

int rebuild_to_stdout(const build_command& command, const run_streams& io, std::FILE* listing) {
  // Tested before any of the listing is read; 2 is the status of a usage error.
  if (is_terminal(io.out)) {
    std::fprintf(io.err, "seqbuild: will not write a MIDI file to a terminal\n");
    return 2;
  }
  writer::block_store store;
  int status = rebuild_into(command, io, listing, store);
  if (status != 0) return status;
  // In text mode, Windows would write each 0x0A byte of the file as 0x0D 0x0A.
  set_binary(io.out);
  return write_all(store, io.out) ? 0 : fail(io, cant("write", "standard output"));
}

// A device or a pipe is opened and written once the whole file is ready, never replaced.
int rebuild_to_special_file(const build_command& command, const run_streams& io,
                            std::FILE* listing) {
  writer::block_store store;
  int status = rebuild_into(command, io, listing, store);
  if (status != 0) return status;
  std::FILE* out = std::fopen(command.output.c_str(), "wb");
  if (out == nullptr) return fail(io, cant("open", command.output));
  bool written = write_all(store, out);
  // fclose stands first in the test so that the stream is closed even when the write failed.
  if (std::fclose(out) != 0 || !written) return fail(io, cant("write", command.output));
  return 0;
}

int rebuild_to_file(const build_command& command, const run_streams& io, std::FILE* listing) {
  replacement_file output(command.output);
  if (output.file() == nullptr) return fail(io, cant("create a file beside", command.output));
  writer::file_store store(output.file());
  int status = rebuild_into(command, io, listing, store);
  if (status != 0) return status;
  // The only step that puts the new file under the output name; each failure above returns before
  // it.
  if (!output.commit()) return fail(io, cant("write", command.output));
  return 0;
}

// OUTPUT is the listing itself, by another path or not: writing it would lose the listing.
int refuse_listing_as_output(const build_command& command, const run_streams& io) {
  std::string listing = command.listing == "-" ? "standard input" : command.listing;
  std::fprintf(io.err, "seqbuild: will not write over the listing: %s is %s\n",
               command.output.c_str(), listing.c_str());
  return 2;
}

int run_rebuild(const build_command& command, const run_streams& io) {
  bool from_stdin = command.listing == "-";
  std::FILE* listing = from_stdin ? io.in : std::fopen(command.listing.c_str(), "rb");
  if (listing == nullptr) return fail(io, cant("open", command.listing));
  if (from_stdin) set_binary(listing);
  // The reader keeps its own large buffer; the stream's would only copy the bytes twice.
  std::setvbuf(listing, nullptr, _IONBF, 0);
  // The order matters: "-" is no path, and the listing's own file must be ruled out before
  // rebuild_to_file could replace it, as with listing a.txt and output ./a.txt.
  int status = command.output == "-"             ? rebuild_to_stdout(command, io, listing)
               : is_special_file(command.output) ? rebuild_to_special_file(command, io, listing)
               : names_open_file(listing, command.output) ? refuse_listing_as_output(command, io)
                                                          : rebuild_to_file(command, io, listing);
  // Standard input belongs to the caller and stays open.
  if (!from_stdin) std::fclose(listing);
  return status;
}

}  // namespace

int run_seqbuild(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  run_streams io{in, out, err};
  build_command command = parse_build_command(argc, argv);
  switch (command.what) {
    case build_command::show_help:
      std::fputs(build_usage, out);
      // Flushed here so that help that could not be written gives 1 instead of passing for
      // success.
      return std::fflush(out) == 0 ? 0 : 1;
    case build_command::show_version:
      std::fputs("seqbuild " SEQLIST_VERSION "\n", out);
      return std::fflush(out) == 0 ? 0 : 1;
    case build_command::usage_error:
      std::fprintf(err, "seqbuild: %s\n%s", command.problem.c_str(), build_usage);
      return 2;
    default:
      return run_rebuild(command, io);
  }
}

}  // namespace seqlist::rebuild
