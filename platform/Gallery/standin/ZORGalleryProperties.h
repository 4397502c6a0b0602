// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryProperties: what a painter reads of a widget, by property name
// through the widget's introspection (ZORISYPIntrospectable), so that a
// painter knows the names of the state it shows, never the class that
// holds it.
//
// Texts read strings (either kind), and ints, flags and doubles written as
// numbers; a value of another type is written in its attribute-string form
// when a loaded library exports a serializer for its type (the limits of a
// tweaker), else it reads as absent. An object that is not introspectable
// has no property.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ZORISYPIntrospectable.h"
#include "ZORVidColor.h"

class ZORGalleryProperties {
 public:
  explicit ZORGalleryProperties(ZORBaseUnknown* i_object);

  bool IsIntrospectable() const { return static_cast<bool>(_introspectable); }
  bool Has(std::string_view i_name) const;
  // The property as text, or i_default when it is absent.
  std::string Text(std::string_view i_name, std::string_view i_default = {}) const;
  std::optional<std::string> FindText(std::string_view i_name) const;
  // Ints, flags (bool, unsigned char) and doubles truncated; i_default when absent.
  int Int(std::string_view i_name, int i_default = 0) const;
  // The first of the names that reads as a text that is not empty.
  std::string FirstText(std::initializer_list<std::string_view> i_names) const;
  // An object property (a model, a widget), or null.
  ZORBaseUnknown_var Object(std::string_view i_name) const;
  std::optional<ZORVidColor> Color(std::string_view i_name) const;

 private:
  ZORISYPIntrospectable_var _introspectable;
};

// The text form of a boxed value: strings, numbers, and other types
// through their attribute-string serializer; empty when it has none.
std::optional<std::string> ZORGalleryValueText(const ZORBaseUnknown_var& i_value);

// An attribute string told for a reader: the bounds "min" and "max" (with
// "minReachable" and "maxReachable") as an interval of the value, the other
// pairs as they are ("0 <= value < 500, step 0.5", with the signs ≤ and <).
std::string ZORGalleryDescribeLimits(std::string_view i_attributes);
