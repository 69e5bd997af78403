// The fatal stops of a listing: each ends the listing with one message line and status 1.
#pragma once

namespace seqlist {

class fatal_stop {
 public:
  enum reason { cant_read, not_midi };
  explicit fatal_stop(reason why) : why_(why) {}

  // The message line, without its newline.
  const char* message() const {
    return why_ == cant_read ? "seqlist:can't read" : "seqlist:this file is not midi file";
  }

 private:
  reason why_;
};

}  // namespace seqlist
