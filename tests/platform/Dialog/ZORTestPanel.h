// Test components of the dialog suite: a panel whose template is built from
// the suite's style files, and a part with one property of each type that
// a style file can give as text.
#pragma once

#include <string>

#include "ZORScopedEnvironment.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORSYPEventArgs;
class ZORSYPPropertiesChangedEventArgs;

// What the test components did, in order.
extern std::string g_panelSpy;

// Puts the suite's styles and catalogues first on the resource path.
class ZORTestResourcePath {
 public:
  ZORTestResourcePath() : _path("ZOR_RESOURCE_PATH", ZOR_TEST_DIALOG_DIR "/styles:" ZOR_TEST_DIALOG_DIR) {}

 private:
  ZORScopedEnvironment _path;
};

class ZORTestPanel : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORTestPanel)
 public:
  ZORTestPanel() = default;
  ZORTestPanel(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}
  ZORUnicodeString GetCaption() const { return _caption; }
  void SetCaption(const ZORUnicodeString& i_caption);
  ZORUnicodeString GetFilter() const { return _filter; }
  void SetFilter(const ZORUnicodeString& i_filter);
  int GetLevel() const { return _level; }
  // Keeps the level within 0 to 10.
  void SetLevel(int i_level);
  int GetAllChecked() const { return _allChecked; }
  void SetAllChecked(int i_state);
  // Read-only; made on the first read.
  ZORBaseUnknown* GetSourceModel();

  void OnOkPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnReturn(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnCaptionChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);

  void TemplateDataUpdated() override;
  ZORString GetResourceFilename(int i_level) const override;

  int templateUpdates = 0;
  ZORWeakRef<ZORBaseUnknown> okButton;

 private:
  ZORUnicodeString _caption;
  ZORUnicodeString _filter;
  int _allChecked = 0;
  int _level = 0;
  ZORBaseUnknown_var _sourceModel;
};

// A panel of a derived class without a style of its own in the shared file.
class ZORTestDerivedPanel : public ZORTestPanel {
  ZOR_DECLARE_CLASS(ZORTestDerivedPanel)
 public:
  ZORTestDerivedPanel() = default;
  ZORTestDerivedPanel(ZORCommand* i_father, const ZORString& i_name) : ZORTestPanel(i_father, i_name) {}
  ZORString GetResourceFilename(int i_level) const override;
};

class ZORTestGauge : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORTestGauge)
 public:
  int level = 0;
  double ratio = 0.0;
  unsigned char grade = 0;
  int armed = 0;
  bool exact = false;
  ZORString code;
  ZORUnicodeString caption;
  ZORBaseUnknown_var model;

  int GetLevel() const { return level; }
  void SetLevel(int i_value);
  double GetRatio() const { return ratio; }
  void SetRatio(double i_value) { ratio = i_value; }
  unsigned char GetGrade() const { return grade; }
  void SetGrade(const unsigned char& i_value) { grade = i_value; }
  int GetArmed() const { return armed; }
  void SetArmed(int i_value) { armed = i_value; }
  bool GetExact() const { return exact; }
  void SetExact(bool i_value) { exact = i_value; }
  ZORString GetCode() const { return code; }
  void SetCode(const ZORString& i_value) { code = i_value; }
  ZORUnicodeString GetCaption() const { return caption; }
  void SetCaption(const ZORUnicodeString& i_value);
  ZORBaseUnknown* GetModel() const { return model.get(); }
  void SetModel(ZORBaseUnknown* i_value) { model = i_value; }
};
