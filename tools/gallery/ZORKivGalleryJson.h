// ZORKivGalleryJson: the little JSON the gallery's server answers: an
// object of named strings, booleans and arrays of such objects, written in
// order, strings escaped.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal of a UTF-8 text, quotes included.
std::string ZORKivGalleryJsonString(std::string_view i_text);

class ZORKivGalleryJsonObject {
 public:
  ZORKivGalleryJsonObject& Text(std::string_view i_name, std::string_view i_value);
  ZORKivGalleryJsonObject& Flag(std::string_view i_name, bool i_value);
  // i_json: the JSON of the value (an array, an object), written as it is.
  ZORKivGalleryJsonObject& Raw(std::string_view i_name, std::string_view i_json);
  std::string Str() const { return "{" + _members + "}"; }

 private:
  void _Name(std::string_view i_name);
  std::string _members;
};
