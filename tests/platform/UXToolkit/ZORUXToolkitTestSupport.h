// Test support of the UX toolkit suite: the suite's definitions on the
// resource path, and compact texts of models and events.
#pragma once

#include <string>

#include "ZORSYPEvent.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitEventArgs.h"
#include "ZORUXToolkitInputGroup.h"

// Declared as a member of a fixture, it has the path set before the test body asks for a
// definition.
class ZORUXToolkitTestPath {
 public:
  // ZOR_TEST_UXTOOLKIT_DIR has to be a string literal, as it is joined with the folder name at
  // compile time.
  ZORUXToolkitTestPath() : _path("ZOR_RESOURCE_PATH", ZOR_TEST_UXTOOLKIT_DIR "/definitions") {}

 private:
  ZORScopedEnvironment _path;
};

// "Group[+checked] A(check) B(check,checked) C(push,disabled)".
inline std::string ZORUXToolkitModelText(const ZORUXToolkitInputGroupModel& i_model) {
  // Writes the id, then the kind, then only the flags that differ from unchecked and enabled: a
  // checkable group that is checked gives "Filters(checkable,checked)".
  const auto describe = [](const ZORUXToolkitElementDecl& i_element) {
    std::string text = ZORUtf8(i_element.id) + "(";
    if (i_element.kind == ZORUXToolkitElementDecl::Kind::Group)
      text += i_element.checkable ? "checkable" : "group";
    else
      text += i_element.kind == ZORUXToolkitElementDecl::Kind::CheckAction ? "check" : "push";
    if (i_element.checked) text += ",checked";
    if (!i_element.enabled) text += ",disabled";
    return text + ")";
  };
  std::string text = describe(i_model.GetGroup());
  for (const auto& action : i_model.GetActions()) text += " " + describe(action);
  return text;
}

// Hears toolkit events: "ActionChecked(A);ActionLaunched(C);".
class ZORUXToolkitEventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORUXToolkitEventSpy)
 public:
  // Appends to the text and never clears it, so a test sees the whole sequence since the spy was
  // made. The arguments must not be null.
  void OnEvent(ZORBaseUnknown* i_sender, ZORUXToolkitEventArgs* i_args) {
    heard += std::string(i_args->GetEvent()->GetName().CastToCharPtr()) + "(" + ZORUtf8(i_args->GetElementId()) + ")";
    heard += ";";
    // Sender and origin are kept as plain pointers that own nothing: compare them only while those
    // objects live.
    lastSender = i_sender;
    lastOrigin = i_args->GetOrigin();
  }
  std::string heard;
  ZORBaseUnknown* lastSender = nullptr;
  ZORBaseUnknown* lastOrigin = nullptr;
};
