// ZORSYPPropertiesChangedEventArgs: the arguments of "PropertiesChanged",
// naming the properties that may have changed.
#pragma once

#include <string_view>

#include "ZORLists.h"
#include "ZORSYPEventArgs.h"

class ZORSYPPropertiesChangedEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORSYPPropertiesChangedEventArgs)
 public:
  ZORSYPPropertiesChangedEventArgs();
  // Arguments of "PropertiesChanged" naming a copy of i_names (the other
  // constructor names none).
  explicit ZORSYPPropertiesChangedEventArgs(const ZORListValZORUnicodeString& i_names);

  // Whether i_name is among the names (compared byte for byte). Handlers
  // ask it for every change: it needs no call.
  bool IsPropertyModified(std::string_view i_name) const {
    for (const ZORUnicodeString& name : _names)
      if (std::string_view(name.CastToCharPtr(), static_cast<std::size_t>(name.GetLengthInByte())) == i_name)
        return true;
    return false;
  }
  // The names, in the order they were given (a name given twice is listed
  // twice).
  const ZORListValZORUnicodeString& GetModifiedProperties() const { return _names; }
  // AddModifiedProperty appends a name; ClearModifiedProperties empties the
  // list.
  void AddModifiedProperty(const ZORUnicodeString& i_name) { _names.Append(i_name); }
  void ClearModifiedProperties() { _names.RemoveAll(); }

 private:
  ZORListValZORUnicodeString _names;
};
