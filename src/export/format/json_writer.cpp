/*
 * Builds JSON text incrementally. Each member or item call appends an indented line to a buffer,
 * preceded by a comma after the first. close adds the closing bracket at the value's own depth.
 * Nested values are closed first and passed in whole as raw text, built with a depth one more than
 * their parent's.
 */
#include "export/format/json_writer.h"

#include <cmath>

#include <cstdio>

#include "export/format/number_text.h"

namespace exports {

namespace {

// Two spaces per nesting level.
std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

}  // namespace

// Bytes from 0x80 up pass through unchanged, so UTF-8 sequences stay whole.
std::string jsonString(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

JsonObject& JsonObject::member(std::string_view name, std::string_view json) {
  // The first member opens the brace. Nothing closes it until close, so members may be added in
  // any number.
  text_ += (text_.empty() ? "{\n" : ",\n") + indent(depth_ + 1) + jsonString(name) + ": " + std::string(json);
  return *this;
}

JsonObject& JsonObject::number(std::string_view name, float value) { return member(name, shortestText(value)); }
JsonObject& JsonObject::integer(std::string_view name, long value) { return member(name, std::to_string(value)); }
JsonObject& JsonObject::string(std::string_view name, std::string_view utf8) { return member(name, jsonString(utf8)); }
JsonObject& JsonObject::finiteNumber(std::string_view name, float value) {
  // JSON has no NaN or infinity, so those become null.
  return std::isfinite(value) ? number(name, value) : null(name);
}

JsonObject& JsonObject::null(std::string_view name) { return member(name, "null"); }
JsonObject& JsonObject::raw(std::string_view name, std::string_view json) { return member(name, json); }

// An object with no members closes as "{}" on one line.
std::string JsonObject::close() const { return text_.empty() ? "{}" : text_ + "\n" + indent(depth_) + "}"; }

JsonArray& JsonArray::raw(std::string_view json) {
  text_ += (text_.empty() ? "[\n" : ",\n") + indent(depth_ + 1) + std::string(json);
  return *this;
}

std::string JsonArray::close() const { return text_.empty() ? "[]" : text_ + "\n" + indent(depth_) + "]"; }

}  // namespace exports
