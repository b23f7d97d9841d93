// The JSON the driver answers in: one small writer, so that every answer
// quotes, escapes and separates the same way. An answer is one line of
// valid JSON in valid UTF-8 whatever the input held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kravalon {

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s);

// A JSON string; a byte that is not part of well-formed UTF-8 becomes
// U+FFFD.
std::string jsonString(std::string_view s);
// A JSON array of numbers, or of strings sorted by byte.
std::string jsonNumbers(std::initializer_list<std::int64_t> values);
std::string jsonSortedStrings(std::vector<std::string_view> values);

inline constexpr std::string_view kJsonNull = "null";

// A JSON object written field by field, in the order the fields are given.
class JsonObject {
 public:
  JsonObject& text(std::string_view name, std::string_view value) {
    return json(name, jsonString(value));
  }
  JsonObject& number(std::string_view name, std::int64_t value) {
    return json(name, std::to_string(value));
  }
  JsonObject& flag(std::string_view name, bool value) {
    return json(name, value ? "true" : "false");
  }
  // A value already written as JSON.
  JsonObject& json(std::string_view name, std::string_view value);
  // The object closed; the writer is spent.
  std::string done() { return std::move(out_) + '}'; }

 private:
  std::string out_ = "{";
};

}  // namespace kravalon
