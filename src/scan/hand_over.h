// Running code that reads or writes by other means while a cursor lives. A cursor whose
// address is never handed to code the compiler cannot see keeps its position in a register;
// code out of line therefore gets the position handed over, not the cursor.
#pragma once

#include <type_traits>

namespace seqlist {

// Runs `work` between the cursor's hand_over() and take_back() and returns its result. The
// cursor takes the position back also when `work` raises, so that it hands over the position
// after whatever `work` did as it unwinds, not its own stale one.
template <class Cursor, class Work>
auto with_handed_over(Cursor& cursor, Work work) -> decltype(work()) {
  cursor.hand_over();
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      cursor.take_back();
    } else {
      auto result = work();
      cursor.take_back();
      return result;
    }
  } catch (...) {
    cursor.take_back();
    throw;
  }
}

}  // namespace seqlist
