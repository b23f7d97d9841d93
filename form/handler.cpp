/*
 * Turns handlers into names and back through a table generated from KRAVALON_HANDLERS, which keeps
 * it in step with the enum. The search skips row 0, so "None" gives nullopt.
 */
#include "form/handler.h"

#include <array>

namespace kravalon {
namespace {

#define KRAVALON_HANDLER_NAME(name) #name,
constexpr std::array<std::string_view, kHandlerCount> kNames = {
    "None", KRAVALON_HANDLERS(KRAVALON_HANDLER_NAME, KRAVALON_HANDLER_NAME)};
#undef KRAVALON_HANDLER_NAME

}  // namespace

std::string_view nameOf(Handler h) { return kNames[static_cast<std::size_t>(h)]; }

std::optional<Handler> handlerNamed(std::string_view name) {
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<Handler>(i);
  return std::nullopt;
}

}  // namespace kravalon
