// ZORKivGallerySettingsPage: a page of the visualisation settings dialog
// as the gallery's application supplies it: a control whose parts are
// check boxes and text fields made by code. Its settings interface (an
// extension, ZORIKivVisualisationBarSettings) applies the page by keeping
// what its parts show, and cancels it by putting back what was applied.
#pragma once

#include <map>
#include <string>

#include "ZORVidCtl.h"

class ZORKivGallerySettingsPage : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivGallerySettingsPage)
 public:
  ZORKivGallerySettingsPage() = default;
  ZORKivGallerySettingsPage(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}

  void AddCheck(const char* i_name, const char* i_title, int i_checked);
  void AddField(const char* i_name, const char* i_text);

  void Apply();
  void Cancel();
  // What was applied last, "name=value" joined by ", ".
  std::string Applied() const;

 private:
  std::map<std::string, std::string> _applied;
};
