// Carries a file of the source tree inside the program: the assembler copies
// the bytes in at build time, so nothing is opened at run time. `sym` is the
// first byte and `sym_end` just past the last.
#pragma once

#if defined(KRAVALON_EMBED_GENERATED)
// The wasm assembler knows no .incbin; there the build writes the files out
// as arrays (tools/embed_files.py) and this only declares them.
#define KRAVALON_EMBED(sym, path) \
  extern "C" const unsigned char sym[]; \
  extern "C" const unsigned char* const sym##_end;
#else
#if defined(_WIN32)
// A PE object has no stack of sections to push and pop. The compiler names
// .text before any file-scope asm and switches explicitly from there, so the
// bytes go to the read-only data and the assembler is left back in .text.
#define KRAVALON_EMBED_ENTER ".section .rdata,\"dr\"\n"
#define KRAVALON_EMBED_LEAVE ".text\n"
#else
#define KRAVALON_EMBED_ENTER ".pushsection .rodata\n"
#define KRAVALON_EMBED_LEAVE ".popsection\n"
#endif

#define KRAVALON_EMBED(sym, path)             \
  asm(KRAVALON_EMBED_ENTER                    \
      ".balign 16\n"                          \
      ".global " #sym "\n" #sym ":\n"         \
      ".incbin \"" path "\"\n"                \
      ".global " #sym "_end\n" #sym "_end:\n" \
      KRAVALON_EMBED_LEAVE);                  \
  extern "C" const unsigned char sym[], sym##_end[];
#endif
