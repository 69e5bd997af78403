#include "check/repair_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "rebuild/output_file.h"
#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;

std::string cant(const char* what, const std::string& name) {
  return std::string("can't ") + what + " " + name + ": " +
         std::error_code(errno, std::generic_category()).message();
}

bool is_the_input(const std::string& target, const std::string& name) {
  std::error_code failed;
  return fs::equivalent(fs::path(target), fs::path(name), failed) && !failed;
}

// The listing as seqlist writes it for `name`, its "filename=" line included; returns why the
// file could not be read, or "".
std::string list_into(const std::string& name, std::string& listing) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return cant("open", name);
  std::setvbuf(file, nullptr, _IONBF, 0);
  string_writer text;
  output_sink sink(text);
  sink.text("filename=");
  sink.line(name.c_str());
  file_source source(file);
  byte_input in(source);
  list_file(in, sink, 0);
  std::string problem = std::ferror(file) ? cant("read", name) : "";
  std::fclose(file);
  listing = std::move(text.text);
  return problem;
}

// Keeps the first changes reported.
void keep_changes(std::vector<rebuild::located_change>& changes, const check_options& options,
                  repair_result& result) {
  for (rebuild::located_change& change : changes) {
    if (options.errors_only &&
        repair::kind_severity(change.change.kind) == repair::severity::warning) {
      continue;
    }
    if (result.changes.size() < options.kept) {
      result.changes.push_back({change.line, std::move(change.change)});
    } else {
      ++result.not_kept;
    }
  }
}

// Rebuilds the listing of `name` into `target`; returns why it could not, or "".
std::string rebuild_into(const std::string& listing, const std::string& target,
                         const check_options& options, repair_result& result) {
  rebuild::replacement_file output(target);
  if (output.file() == nullptr) return cant("create a file beside", target);
  rebuild::file_store store(output.file());
  rebuild::listing_opener open_listing = [&listing]() -> std::unique_ptr<byte_source> {
    return std::make_unique<memory_source>(reinterpret_cast<const std::uint8_t*>(listing.data()),
                                           listing.size());
  };
  std::vector<rebuild::located_change> changes;
  try {
    changes = rebuild::rebuild_standard(open_listing, store);
  } catch (const rebuild::rebuild_error& error) {
    result.not_repaired =
        "line " + std::to_string(error.line) + " of its listing: " + error.message;
    return "";
  } catch (const rebuild::store_failure&) {
    return cant("write", target);
  }
  if (!output.commit()) return cant("write", target);
  keep_changes(changes, options, result);
  return "";
}

}  // namespace

std::vector<bool> first_of_base_name(const std::vector<std::string>& names) {
  std::vector<bool> first;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    first.push_back(seen.insert(fs::path(name).filename().string()).second);
  }
  return first;
}

std::string repaired_path(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / fs::path(name).filename()).string();
}

repair_result repair_file(const std::string& name, const std::string& folder,
                          const check_options& options, std::mutex& listing_lock) {
  repair_result result;
  std::string target = repaired_path(folder, name);
  if (is_the_input(target, name)) {
    result.problem = "will not write over the input " + name;
    return result;
  }
  std::lock_guard<std::mutex> hold(listing_lock);
  std::string listing;
  result.problem = list_into(name, listing);
  if (result.problem.empty()) result.problem = rebuild_into(listing, target, options, result);
  return result;
}

}  // namespace seqlist::check
