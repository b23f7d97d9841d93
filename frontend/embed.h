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
#define KRAVALON_EMBED(sym, path)             \
  asm(".pushsection .rodata\n"                \
      ".balign 16\n"                          \
      ".global " #sym "\n" #sym ":\n"         \
      ".incbin \"" path "\"\n"                \
      ".global " #sym "_end\n" #sym "_end:\n" \
      ".popsection\n");                       \
  extern "C" const unsigned char sym[], sym##_end[];
#endif
