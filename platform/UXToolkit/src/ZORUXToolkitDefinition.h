// The contents of a toolkit definition file (*.uxtoolkit), read with
// libxml2: its groups, each with its own element and its actions.
#pragma once

#include <string>
#include <vector>

#include "ZORUXToolkitInputGroup.h"

struct ZORUXToolkitGroupDecl {
  ZORUXToolkitElementDecl group;
  std::vector<ZORUXToolkitElementDecl> actions;
};

class ZORUXToolkitDefinition {
 public:
  // Reads the file; false (reported) when it is no definition at all.
  // Faulty entries are reported and left out; the rest is kept.
  bool Load(const std::string& i_path);
  const ZORUXToolkitGroupDecl* FindGroup(const ZORUnicodeString& i_id) const;

 private:
  std::vector<ZORUXToolkitGroupDecl> _groups;
};
