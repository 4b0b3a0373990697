#ifndef MATCALC_BENCH_SINK_H_
#define MATCALC_BENCH_SINK_H_

#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>

// Where a benchmarked command writes: the null device, where every flush is a
// write to the system as on a console, or a stream buffer that drops its
// bytes, where a flush costs nothing and only the program's own work is left.
class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Sink {
  DiscardBuffer discard;
  std::ofstream device;
  std::unique_ptr<std::ostream> stream;

  explicit Sink(bool null_device) {
    if (null_device) {
      device.open("/dev/null");
    } else {
      stream = std::make_unique<std::ostream>(&discard);
    }
  }
  std::ostream& out() { return stream ? *stream : device; }
};

#endif  // MATCALC_BENCH_SINK_H_
