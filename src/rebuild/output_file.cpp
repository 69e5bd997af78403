#include "rebuild/output_file.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "rebuild/removal_on_signal.h"

namespace seqlist::rebuild {
namespace {

#ifdef _WIN32
// Opens a new file under a name made from `pattern`, whose last six characters are XXXXXX.
std::FILE* open_new_file(std::string& pattern) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern;
    if (_mktemp_s(name.data(), name.size() + 1) != 0) return nullptr;
    int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      pattern = name;
      return _fdopen(fd, "wb");
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool replace(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// The volume and index that tell one file from every other, of an open handle.
bool file_identity(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  return handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info) != 0;
}
#else
// Opens a new file under a name made from `pattern`, whose last six characters are XXXXXX,
// with the permissions a new file gets from the user's umask.
std::FILE* open_new_file(std::string& pattern) {
  int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0) {
    close(fd);
    unlink(pattern.c_str());
    return nullptr;
  }
  return fdopen(fd, "wb");
}

bool replace(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#endif

// The folder part of a path, with its separator: "" for a bare name.
std::string folder_of(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool is_special_file(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

#ifdef _WIN32
bool names_open_file(std::FILE* stream, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION open{}, named{};
  if (!file_identity(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), open)) {
    return false;
  }
  HANDLE handle =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  bool known = file_identity(handle, named);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return known && open.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
         open.nFileIndexHigh == named.nFileIndexHigh && open.nFileIndexLow == named.nFileIndexLow;
}
#else
bool names_open_file(std::FILE* stream, const std::string& path) {
  struct stat open, named;
  return fstat(fileno(stream), &open) == 0 && stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
#endif

void set_binary(std::FILE* stream) {
#ifdef _WIN32
  _setmode(_fileno(stream), _O_BINARY);
#else
  (void)stream;
#endif
}

bool is_terminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}

replacement_file::replacement_file(const std::string& target)
    : target_(target), temp_(folder_of(target) + ".seqbuild-XXXXXX") {
  file_ = open_new_file(temp_);
  if (file_ != nullptr) removal_token_ = remove_on_signal(temp_);
}

// The temporary file is forgotten by the signal handler only once it is gone.
replacement_file::~replacement_file() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  std::remove(temp_.c_str());
  forget_on_signal(removal_token_);
}

bool replacement_file::commit() {
  std::FILE* file = file_;
  file_ = nullptr;
  bool done = std::fclose(file) == 0 && replace(temp_, target_);
  int why = errno;
  if (!done) std::remove(temp_.c_str());
  forget_on_signal(removal_token_);
  errno = why;
  return done;
}

}  // namespace seqlist::rebuild
