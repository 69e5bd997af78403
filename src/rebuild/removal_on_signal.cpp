#include "rebuild/removal_on_signal.h"

#ifndef _WIN32
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#endif

namespace seqlist::rebuild {

#ifdef _WIN32
int remove_on_signal(const std::string&) {
  return -1;
}

void forget_on_signal(int) {}
#else
namespace {

// The paths registered, each as a copy of its own that the handler can use as it stands. Whoever
// takes a path out of its slot (the handler, or forget_on_signal) owns it: the handler never
// frees, since the process ends after it.
constexpr int slot_count = 256;
std::atomic<char*> slots[slot_count];
static_assert(std::atomic<char*>::is_always_lock_free, "the handler needs lock-free slots");

// SIGBUS too: seqbuild reads a listing file mapped into memory, and a read past its end, when
// another program shortens the file meanwhile, raises it.
const int stopping_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGBUS};

// Removes every registered file, then stops the process as the signal would have: the action
// was reset to the default on entry, and the signal, blocked until the handler returns, is then
// delivered again. Only async-signal-safe calls.
extern "C" void remove_and_stop(int signal_number) {
  for (std::atomic<char*>& slot : slots) {
    char* path = slot.exchange(nullptr);
    if (path != nullptr) unlink(path);
  }
  raise(signal_number);
}

void install_handler() {
  struct sigaction action {};
  action.sa_handler = remove_and_stop;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal_number : stopping_signals) sigaddset(&action.sa_mask, signal_number);
  for (int signal_number : stopping_signals) {
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) {
      sigaction(signal_number, &action, nullptr);
    }
  }
}

}  // namespace

int remove_on_signal(const std::string& path) {
  static std::once_flag installed;
  std::call_once(installed, install_handler);
  char* copy = new char[path.size() + 1];
  std::memcpy(copy, path.c_str(), path.size() + 1);
  for (int token = 0; token < slot_count; ++token) {
    char* empty = nullptr;
    if (slots[token].compare_exchange_strong(empty, copy)) return token;
  }
  delete[] copy;
  return -1;
}

void forget_on_signal(int token) {
  if (token < 0) return;
  delete[] slots[token].exchange(nullptr);
}
#endif

}  // namespace seqlist::rebuild
