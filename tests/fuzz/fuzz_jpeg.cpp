// Any bytes handed to the photograph decoder: it answers with a picture or
// with nothing, and never crashes, leaks, hangs or asks for the moon.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "session/draw/pictures.h"
#include "tests/fuzz/check.h"

// libjpeg is the system's, built without coverage, so libFuzzer alone would
// see only the few branches of our wrapper and keep nothing it finds deeper
// in. But libjpeg narrates: a trace message for every marker, table, scan
// and restart, a warning for every repair. Counted per message, they tell
// the fuzzer how far into a file the decoder got and which way it went.
namespace {

__attribute__((used, section("__libfuzzer_extra_counters")))
std::uint8_t gMessages[JMSG_LASTMSGCODE];

void countMessage(j_common_ptr cinfo, int level) {
  const int code = cinfo->err->msg_code;
  if (code >= 0 && code < JMSG_LASTMSGCODE && gMessages[code] != 0xFF) ++gMessages[code];
  if (level < 0) ++cinfo->err->num_warnings;  // the default handler's bookkeeping
}

}  // namespace

// Our decoder sets up its error manager through this; the harness's copy
// wins over the library's at link time, calls it, and listens in.
extern "C" jpeg_error_mgr* jpeg_std_error(jpeg_error_mgr* err) {
  using Real = jpeg_error_mgr* (*)(jpeg_error_mgr*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "jpeg_std_error"));
  if (!real) {
    std::fputs("fuzz_jpeg: libjpeg's jpeg_std_error not found\n", stderr);
    std::abort();
  }
  real(err);
  err->emit_message = countMessage;
  return err;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kravalon::fuzz::checkDecoded(kravalon::decodeJpeg(std::span(data, size)));
  return 0;
}
