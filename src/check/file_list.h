// From the command line's arguments to the files to check: files as given, folders searched.
#pragma once

#include <string>
#include <vector>

namespace seqlist::check {

struct input_file {
  std::string name;     // as given, or the folder as given joined with the path below it
  std::string problem;  // why the name cannot be read ("can't read DIR: ..."); empty if none
};

// True for the names the folder search takes: ending in .mid, .midi, .rmi or .kar, in any case.
bool is_midi_name(const std::string& name);

// Each argument that names a folder becomes the MIDI files below it (is_midi_name), searched
// through its subfolders, in the byte order of their names; any other argument is taken as it
// stands, to be opened later. A folder that cannot be searched gives an entry with a problem.
std::vector<input_file> files_to_check(const std::vector<std::string>& arguments);

}  // namespace seqlist::check
