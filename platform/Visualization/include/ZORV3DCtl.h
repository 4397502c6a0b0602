// ZORV3DCtl: a control of the 3D view: a 3D widget with a template (set
// with SetStyle, built as for dialog controls), layout constraints and an
// automatic position update flag.
//
// Constraints. GetLay3DConstraints gives a copy; SetLay3DConstraints
// stores them and announces "Lay3DConstraints" when they changed. Values
// with a NaN or an infinite number are refused (E_INVALIDARG, nothing
// changes): a widget never stands nowhere.
// Position. A control's place in the model is the origin of its
// constraints, counted from the place of its father when the father is a
// 3D control (so the parts of a template, at origin 0 by default, stand
// where their owner stands): GetPositionInModel.
// The automatic position update flag ("AutoPositionUpdateFlag") says that
// the view moves the control when its constraints change; the stand-in
// keeps it.
//
// Not supported: drawing, picking by the mouse (the stand-in plays a press
// and a drag on the handles instead: ZORVisualizationUser.h).
#pragma once

#include "ZORMathPoint.h"
#include "ZORV3DLay3DConstraints.h"
#include "ZORV3DWidget.h"

class ZORV3DCtl : public ZORV3DWidget {
  ZOR_DECLARE_CLASS(ZORV3DCtl)
 public:
  ZORV3DCtl() = default;
  // A control with default constraints (at its father's place), named
  // i_name under i_father (null: a root).
  explicit ZORV3DCtl(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORV3DWidget(i_father, i_name) {}

  // Names the style file, the style and the template ("Default" when
  // empty) and builds the template at once; the flag is kept for the
  // host's deferred builds, which the stand-in does not make. The result
  // is BuildTemplate's (see ZORVidWidget).
  HRESULT SetStyle(const ZORString& i_file, const ZORString& i_style, const ZORString& i_templateName, int i_flag);

  // Properties "Lay3DConstraints" and "AutoPositionUpdateFlag" (0 at
  // first), each announced when it changes. SetLay3DConstraints answers
  // S_OK, or E_INVALIDARG for values that are not all finite (see above).
  ZORV3DLay3DConstraints GetLay3DConstraints() const { return _constraints; }
  HRESULT SetLay3DConstraints(const ZORV3DLay3DConstraints& i_constraints);
  int GetAutoPositionUpdateFlag() const { return _autoPositionUpdate; }
  void SetAutoPositionUpdateFlag(int i_flag);

  // The control's place in the model (see above).
  ZORMathPoint GetPositionInModel() const;

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORV3DLay3DConstraints _constraints;
  int _autoPositionUpdate = 0;
};

using ZORV3DCtl_var = ZORVar<ZORV3DCtl>;
