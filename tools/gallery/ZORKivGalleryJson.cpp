/*
 * Builds JSON text by appending to strings. The object keeps its members as one comma-joined run,
 * and each member call returns the object so that calls chain; Str adds the braces. Names and text
 * values pass through the escaping function, while raw values do not.
 */
#include "ZORKivGalleryJson.h"

#include <cstdio>

std::string ZORKivGalleryJsonString(std::string_view i_text) {
  std::string json = "\"";
  for (const char c : i_text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      // "<" too, so that no answer can close a script element it is put in.
      case '<':
        json += "\\u003c";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

void ZORKivGalleryJsonObject::_Name(std::string_view i_name) {
  // The first member leaves text behind, so each later one gets its comma here.
  if (!_members.empty()) _members += ',';
  _members += ZORKivGalleryJsonString(i_name) + ":";
}

ZORKivGalleryJsonObject& ZORKivGalleryJsonObject::Text(std::string_view i_name, std::string_view i_value) {
  _Name(i_name);
  _members += ZORKivGalleryJsonString(i_value);
  return *this;
}

ZORKivGalleryJsonObject& ZORKivGalleryJsonObject::Flag(std::string_view i_name, bool i_value) {
  _Name(i_name);
  _members += i_value ? "true" : "false";
  return *this;
}

ZORKivGalleryJsonObject& ZORKivGalleryJsonObject::Raw(std::string_view i_name, std::string_view i_json) {
  _Name(i_name);
  _members += i_json;
  return *this;
}
