/*
 * Runs one listing from arguments to exit status. The listing, the usage text and the open and
 * close messages all go through one output_sink over a file_writer. A failed write surfaces as
 * write_failure, which run_seqlist alone turns into a message on the error stream and status 1.
 */
#include "driver/run.h"

#include "driver/command_line.h"
#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"

namespace seqlist {
namespace {

void show_usage(output_sink& sink) {
  sink.line("usage:seqlist [/t or /d] infile.mid");
  sink.line("      /t : total time          ");
  sink.line("      /d : delta time (default)");
}

// Lists the named file; returns the exit status.
int list_named_file(const command_line& command, output_sink& sink) {
  sink.text("filename=");
  sink.line(command.file_name);
  std::FILE* file = std::fopen(command.file_name, "rb");
  if (!file) {
    sink.line("seqlist:can't open");
    return 1;
  }
  // The input keeps its own large buffer; the stream's would only copy the bytes twice.
  std::setvbuf(file, nullptr, _IONBF, 0);
  int status;
  // Whatever the listing throws, the file is closed before the exception goes on to run_seqlist.
  try {
    file_source source(file);
    byte_input in(source);
    status = list_file(in, sink, command.total_mode);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  // A failed close is reported only after a successful listing, so an earlier failure keeps its
  // own status.
  if (std::fclose(file) != 0 && status == 0) {
    sink.line("seqlist:can't close");
    status = 1;
  }
  return status;
}

}  // namespace

int run_seqlist(int argc, const char* const* argv, std::FILE* listing_out, std::FILE* error_out) {
  file_writer writer(listing_out);
  output_sink sink(writer);
  try {
    command_line command = parse_command_line(argc, argv);
    // Stays 1 when the usage text is shown.
    int status = 1;
    if (command.valid) {
      status = list_named_file(command, sink);
    } else {
      show_usage(sink);
    }
    // The sink must empty its text into the writer before the writer finishes; a failure there
    // joins the same catch as one during the listing.
    sink.flush();
    if (!writer.finish()) throw write_failure{};
    return status;
  } catch (const write_failure&) {
    std::fputs("seqlist:can't write\n", error_out);
    return 1;
  }
}

}  // namespace seqlist
