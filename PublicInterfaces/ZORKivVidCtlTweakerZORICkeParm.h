// ZORKivVidCtlTweakerZORICkeParm: the tweaker of one knowledge parameter.
//
// It shows the host's parameter editor (made by the application frame's
// factory) on a volatile working copy of the parameter, narrowed by its
// "Limits" when it has some, or carrying the parameter's own range and
// authorized values otherwise. The parameter a caller sets is never written
// by the editor: each edit is published as a new volatile parameter in
// "CkeParm" (and GetData). A list parameter gets no editor but a control
// "NotSupportedCtl" whose label says so.
//
// Properties: "TweakerData", "CkeParm" (ZORICkeParm; other objects are
// ignored), "ParamEditor" (read-only: reading it builds the editor),
// "Limits", "Color", "AllowMeasureFlag", "AllowUnsetFlag" (int),
// "ValueAsString" (read-only). Its look is the style
// "ZORKivVidCtlTweakerZORICkeParm" of "ZORKivCommonUITweakers.sypstyle",
// which shows "ParamEditor".
//
// Not supported: editing list parameters; limits on the working copy after
// the editor was built (they apply to the parameter and the next editor).
#pragma once

#include "ZORICkeParm.h"
#include "ZORIVidParameterEditor.h"
#include "ZORKivCkeParmLimits.h"
#include "ZORVidColor.h"
#include "ZORVidCtlTweaker.h"
#include "ZORWeakRef.h"

class ZORNotification;

class ZORBoxingOfZORKivCkeParmLimits;

class ZORKivVidCtlTweakerZORICkeParm : public ZORVidCtlTweaker {
  ZOR_DECLARE_CLASS(ZORKivVidCtlTweakerZORICkeParm)
 public:
  // A new tweaker (under i_father, named i_name) with its look's style sheet
  // and no parameter; destruction drops the editor (delayed) and the working
  // copy.
  ZORKivVidCtlTweakerZORICkeParm();
  ZORKivVidCtlTweakerZORICkeParm(ZORCommand* i_father, const ZORString& i_name);
  ~ZORKivVidCtlTweakerZORICkeParm() override;

  // Property "CkeParm": the parameter shown (null: none). Setting the one
  // already set does nothing; another one is given to the working copy, if any
  // (its value, range and authorized values; the editor stays), or announces
  // "ParamEditor" so that the template builds an editor for it.
  ZORICkeParm_var GetCkeParm() const { return _parm; }
  void SetCkeParm(const ZORICkeParm_var& i_parm);
  // Property "TweakerData" (read as "CkeParm"): sets the parameter as
  // SetCkeParm does, after dropping the editor and the working copy, so that a
  // new editor is built even for the parameter already set.
  void SetTweakerData(const ZORICkeParm_var& i_parm);
  // Builds a new editor on every call while a parameter is set.
  ZORVidWidget* GetParamEditor();

  // The limits (none at first). Other limits are applied to the parameter set
  // (a set, valued one; not to a working copy already made) and announced as
  // "Limits", with the edited properties; equal limits change nothing.
  ZORKivCkeParmLimits GetLimits() const { return _limits; }
  void SetLimits(const ZORKivCkeParmLimits& i_limits);
  // "Limits" as properties carry it: a boxed limits value. A value of
  // another type is refused and changes nothing.
  ZORBaseUnknown_var GetLimitsProperty() const;
  void SetLimitsProperty(ZORBoxingOfZORKivCkeParmLimits* i_limits);
  // Properties "AllowMeasureFlag" and "AllowUnsetFlag" (0 at first): whether
  // the next editor offers measuring and an unset menu. Each setter announces
  // its property and the edited properties, changed or not.
  unsigned char GetAllowMeasureFlag() const { return _allowMeasure; }
  void SetAllowMeasureFlag(const unsigned char& i_flag);
  unsigned char GetAllowUnsetFlag() const { return _allowUnset; }
  void SetAllowUnsetFlag(const unsigned char& i_flag);
  // Property "Color": a copy of the colour set, in which a palette colour
  // comes without red, green and blue of its own; the setter announces it on
  // every call. The tweaker's look does not use it.
  ZORVidColor GetColor() const;
  void SetColor(ZORVidColor& i_color);
  // Property "ValueAsString" (read-only): the parameter's value as text, empty
  // without a parameter.
  ZORUnicodeString GetValueAsString() const;

  ZORBaseUnknown_var GetData() override;
  long SetData(const ZORBaseUnknown_var& i_data) override;
  void ZORSYPModifyEditedProperties() override;
  ZORString GetResourceFilename(int i_level) const override;

  // The introspection surface's ends of the properties that take other
  // types than the accessors above (objects checked by meta class, flags
  // as int).
  void SetCkeParmProperty(ZORBaseUnknown* i_value);
  void SetTweakerDataProperty(ZORBaseUnknown* i_value);
  int GetAllowMeasureFlagProperty() const { return _allowMeasure; }
  void SetAllowMeasureFlagProperty(int i_flag) { SetAllowMeasureFlag(static_cast<unsigned char>(i_flag != 0)); }
  int GetAllowUnsetFlagProperty() const { return _allowUnset; }
  void SetAllowUnsetFlagProperty(int i_flag) { SetAllowUnsetFlag(static_cast<unsigned char>(i_flag != 0)); }

 private:
  static void ApplyLimits(ZORICkeParm_var& io_parm, const ZORKivCkeParmLimits& i_limits);
  void OnCkeParmChanged(const char* i_event, void* i_sender, ZORNotification* i_notification, void* i_data, int i_id);

  ZORICkeParm_var _MakeWorkingCopy() const;
  ZORVidWidget* _MakeListControl();
  ZORVidWidget* _MakeEditor(const ZORIVidParameterEditorFactory_var& i_factory);
  void _ReplaceWorkingCopy(const ZORICkeParm_var& i_copy);
  void _DropEditor();
  void _FillLimitsFrom(const ZORIParmManipulator_var& i_manipulator);

  ZORICkeParm_var _workingCopy;
  ZORICkeParm_var _parm;
  // The editor is a child of the tweaker; held weakly so that a widget
  // destroyed by the toolkit is never reached.
  ZORWeakRef<ZORVidWidget> _editor;
  ZORKivCkeParmLimits _limits;
  unsigned char _allowMeasure = 0;
  unsigned char _allowUnset = 0;
  ZORVidColor _color;
};
