#include "dialogue/standard_streams.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <ios>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// One read of the descriptor: the count of bytes read, 0 at the end, -1 when
// the read fails.
long read_some(int descriptor, char* bytes, std::size_t count) {
#ifdef _WIN32
  // In text mode, as standard input: a CR LF reaches the dialogue as LF.
  return _read(descriptor, bytes, static_cast<unsigned>(count));
#else
  for (;;) {
    const ssize_t got = read(descriptor, bytes, count);
    // A signal that interrupts a wait for a line is no failure of the input.
    if (got < 0 && errno == EINTR) continue;
    return static_cast<long>(got);
  }
#endif
}

}  // namespace

bool is_terminal(int descriptor) {
#ifdef _WIN32
  return _isatty(descriptor) != 0;
#else
  return isatty(descriptor) != 0;
#endif
}

DeferredOutput::DeferredOutput(std::FILE* to, bool flush_each_line)
    : to_(to), flush_each_line_(flush_each_line) {
  assert(to != nullptr);
  setp(pieces_.data(), pieces_.data() + pieces_.size());
}

bool DeferredOutput::write_out() {
  const auto count = static_cast<std::size_t>(pptr() - pbase());
  const bool written = count == 0 || std::fwrite(pbase(), 1, count, to_) == count;
  // Bytes the system refused are not offered again: the run ends on the first
  // failure, and only its reason is still wanted.
  setp(pieces_.data(), pieces_.data() + pieces_.size());
  return std::fflush(to_) == 0 && written;
}

DeferredOutput::int_type DeferredOutput::overflow(int_type c) {
  if (!write_out()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DeferredOutput::xsputn(const char* bytes, std::streamsize count) {
  const auto whole = static_cast<std::streamsize>(pieces_.size());
  std::streamsize done = 0;
  while (done < count) {
    // The buffer goes out only when full, so that a line longer than it
    // costs whole pieces, not a piece and a scrap.
    if (pptr() == epptr() && !write_out()) return done;
    if (pptr() == pbase() && count - done >= whole) {
      const auto size = static_cast<std::size_t>(count - done);
      return done + static_cast<std::streamsize>(std::fwrite(bytes + done, 1, size, to_));
    }
    const std::streamsize part =
        std::min(count - done, static_cast<std::streamsize>(epptr() - pptr()));
    std::memcpy(pptr(), bytes + done, static_cast<std::size_t>(part));
    pbump(static_cast<int>(part));
    done += part;
  }
  return done;
}

int DeferredOutput::sync() {
  if (!flush_each_line_) return 0;
  return write_out() ? 0 : -1;
}

bool write_out(std::ostream& out, DeferredOutput& output) {
  assert(out.rdbuf() == &output);
  if (output.write_out()) return true;
  // errno is what the failed write left; setstate may throw with it unchanged.
  const int error_number = errno;
  try {
    out.setstate(std::ios::badbit);
  } catch (...) {
    errno = error_number;
    throw;
  }
  return false;
}

InputFromDescriptor::InputFromDescriptor(int descriptor, std::string unreadable, std::ostream& out,
                                         DeferredOutput& output)
    : descriptor_(descriptor), unreadable_(std::move(unreadable)), out_(out), output_(output) {
  assert(out.rdbuf() == &output);
  setg(pieces_.data(), pieces_.data(), pieces_.data());
}

InputFromDescriptor::int_type InputFromDescriptor::underflow() {
  write_out(out_, output_);
  const long got = read_some(descriptor_, pieces_.data(), pieces_.size());
  if (got < 0) throw InputUnreadableError(unreadable_);
  setg(pieces_.data(), pieces_.data(), pieces_.data() + got);
  if (got == 0) return traits_type::eof();
  return traits_type::to_int_type(pieces_[0]);
}
