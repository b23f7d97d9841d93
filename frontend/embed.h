// Carries a file of the source tree inside the program: the assembler copies
// the bytes in at build time, so nothing is opened at run time.
#pragma once

#define KRAVALON_EMBED(sym, path)             \
  asm(".pushsection .rodata\n"                \
      ".balign 16\n"                          \
      ".global " #sym "\n" #sym ":\n"         \
      ".incbin \"" path "\"\n"                \
      ".global " #sym "_end\n" #sym "_end:\n" \
      ".popsection\n");                       \
  extern "C" const unsigned char sym[], sym##_end[];
