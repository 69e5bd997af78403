// From the command line's arguments to the files to check: files as given, folders searched.
#pragma once

#include <string>
#include <vector>

namespace seqlist::check {

struct input_file {
  std::string name;     // as given, or the folder as given joined with the path below it
  std::string problem;  // why the name cannot be read ("can't read DIR: ..."); empty if none
  // Where its repair goes inside the repair folder: the path below the folder given for a file
  // found in one, else the base name; empty for standard input, which has no name.
  std::string mirrored;
};

// The name that stands for standard input.
inline const char standard_input_name[] = "-";

// True for the names the folder search takes: ending in .mid, .midi, .rmi or .kar, in any case.
bool is_midi_name(const std::string& name);

// The same key for every path to one file, whatever way it is written (through "..", "." or
// symbolic links, and on POSIX hard links); the path itself where the file is not there.
std::string same_file_key(const std::string& name);

// Each argument that names a folder becomes the MIDI files below it (is_midi_name), searched
// through its subfolders, in the byte order of their names, without following symbolic links to
// folders; any other argument is taken as it stands, to be opened later. A folder that cannot be
// searched, or holds no MIDI file, gives an entry with a problem. A file named twice, by the
// same path or another (same_file_key), is taken once, where it first comes.
std::vector<input_file> files_to_check(const std::vector<std::string>& arguments);

}  // namespace seqlist::check
