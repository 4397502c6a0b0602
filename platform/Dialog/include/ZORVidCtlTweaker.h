// ZORVidCtlTweaker: a property editor control (tweaker) of the dialog
// toolkit: it edits one value, its tweaker data, for a property sheet.
//
// Subclasses give the data (GetData, SetData) and take their look from a
// shared style sheet (SetStyleSheetName; the style is the nearest resource
// name of the class that the sheet holds). When the user has changed the
// value, the subclass calls OnInternalValueChanged(1), which fires
// "InternalValueChanged"; ZORSYPModifyEditedProperties fires
// "EditedPropertiesModified", which tells the property sheet above to write
// the data into the objects it edits. Both events climb the command tree
// (propagation 2).
//
// Not supported: the property sheet itself.
#pragma once

#include "ZORVidCtl.h"

class ZORVidCtlTweaker : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlTweaker)
 public:
  ZORVidCtlTweaker() = default;
  // A tweaker named i_name under i_father (null: a root).
  explicit ZORVidCtlTweaker(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  // The tweaker events of the same names (see above): each made on first
  // use, shared by every tweaker.
  static ZORSYPEvent* InternalValueChanged();
  static ZORSYPEvent* EditedPropertiesModified();

  // The edited value; the base has none (null, E_NOTIMPL).
  virtual ZORBaseUnknown_var GetData();
  virtual long SetData(const ZORBaseUnknown_var& i_data);
  // Fires "EditedPropertiesModified", so that the property sheet writes the
  // data into the objects it edits.
  virtual void ZORSYPModifyEditedProperties();

  // i_byUser: 1 when the user's edit changed the value.
  void OnInternalValueChanged(int i_byUser);
  // The i_byUser of the last OnInternalValueChanged, 0 before any.
  int GetLastChangeByUser() const { return _lastChangeByUser; }

  ZORString GetResourceFilename(int i_level) const override;

 private:
  int _lastChangeByUser = 0;
};

using ZORVidCtlTweaker_var = ZORVar<ZORVidCtlTweaker>;
