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
  explicit ZORSYPPropertiesChangedEventArgs(const ZORListValZORUnicodeString& i_names);

  bool IsPropertyModified(std::string_view i_name) const;
  const ZORListValZORUnicodeString& GetModifiedProperties() const { return _names; }
  void AddModifiedProperty(const ZORUnicodeString& i_name) { _names.Append(i_name); }
  void ClearModifiedProperties() { _names.RemoveAll(); }

 private:
  ZORListValZORUnicodeString _names;
};
