// Which system the program is built for, as a constant the code can branch
// on without a preprocessor block at every turn.
#pragma once

namespace kravalon {

#if defined(_WIN32)
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

}  // namespace kravalon
