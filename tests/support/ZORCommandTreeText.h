// ZORCommandTreeText: the command tree under a command in the compact form
// "name[child child[...]]", so that tests compare whole trees as strings.
#pragma once

#include <string>

#include "ZORCommand.h"
#include "ZORStringViews.h"

inline std::string ZORCommandTreeText(const ZORCommand* i_command) {
  std::string text = ZORStr(i_command->GetName());
  if (i_command->GetChildCount() == 0) return text;
  text += "[";
  for (int i = 0; i < i_command->GetChildCount(); ++i)
    text += (i ? " " : "") + ZORCommandTreeText(i_command->GetChild(i));
  return text + "]";
}
