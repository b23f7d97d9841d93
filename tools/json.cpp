/*
 * Builds JSON text by appending to strings. Text passes through jsonString, which walks it one
 * UTF-8 sequence at a time with utf8Length and hands single bytes to appendEscaped. Arrays and
 * objects place commas by the same test: output longer than its opening bracket already holds an
 * entry.
 */
#include "tools/json.h"

#include <algorithm>
#include <cstdio>

namespace kravalon {

// s must not be empty, as its first byte is read before any length check.
std::size_t utf8Length(std::string_view s) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = byte(0);
  if (b < 0x80) return 1;
  // 80 to BF are continuation bytes, and C0 and C1 could only start overlong forms, so these give
  // 0.
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
  if (n == 0 || b > 0xF4 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (b == 0xE0 && byte(1) < 0xA0) return 0;
  if (b == 0xED && byte(1) >= 0xA0) return 0;
  if (b == 0xF0 && byte(1) < 0x90) return 0;
  if (b == 0xF4 && byte(1) >= 0x90) return 0;
  return n;
}

namespace {

void appendEscaped(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    case '\r': out += "\\r"; break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
        out += buf;
      } else {
        out += c;
      }
  }
}

}  // namespace

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8Length(s.substr(i));
    if (n == 0) {
      out += "\\ufffd";
      ++i;
    } else if (n == 1) {
      appendEscaped(out, s[i++]);
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out + '"';
}

std::string jsonNumbers(std::initializer_list<std::int64_t> values) {
  std::string out = "[";
  for (std::int64_t v : values) {
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  return out + ']';
}

std::string jsonSortedStrings(std::vector<std::string_view> values) {
  // Sorted before escaping, so the order is that of the raw bytes; duplicates stay.
  std::sort(values.begin(), values.end());
  std::string out = "[";
  for (std::string_view v : values) {
    if (out.size() > 1) out += ',';
    out += jsonString(v);
  }
  return out + ']';
}

JsonObject& JsonObject::json(std::string_view name, std::string_view value) {
  if (out_.size() > 1) out_ += ',';
  out_ += jsonString(name);
  out_ += ':';
  out_ += value;
  return *this;
}

}  // namespace kravalon
