// JSON objects and arrays built member by member, with strings escaped, numbers in the shortest
// form and two spaces of indent per level.
#pragma once

#include <string>
#include <string_view>

namespace exports {

class JsonObject {
 public:
  // `depth` is the object's nesting level: its members are indented one level more.
  explicit JsonObject(int depth = 0) : depth_(depth) {}

  JsonObject& number(std::string_view name, float value);
  JsonObject& integer(std::string_view name, long value);
  JsonObject& string(std::string_view name, std::string_view utf8);
  JsonObject& boolean(std::string_view name, bool value) { return raw(name, value ? "true" : "false"); }
  JsonObject& null(std::string_view name);
  // A number, or null where it has no finite value (the standing-wave ratio of a pure reactance).
  JsonObject& finiteNumber(std::string_view name, float value);
  // A value already written as JSON (an object, an array).
  JsonObject& raw(std::string_view name, std::string_view json);

  // The object without a line end after its closing brace.
  std::string close() const;

 private:
  JsonObject& member(std::string_view name, std::string_view json);
  int depth_;
  std::string text_;
};

class JsonArray {
 public:
  explicit JsonArray(int depth = 0) : depth_(depth) {}
  JsonArray& raw(std::string_view json);
  std::string close() const;

 private:
  int depth_;
  std::string text_;
};

// A JSON string literal of UTF-8 text, quotes included.
std::string jsonString(std::string_view utf8);

}  // namespace exports
