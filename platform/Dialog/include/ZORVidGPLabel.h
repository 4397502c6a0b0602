// ZORVidGPLabel: a general-purpose label: a title that the user reads,
// with a crop policy saying how a title too long for the label is cut.
//
// Properties "Title" (ZORUnicodeString) and "CropPolicy" (int: 0 no crop,
// 1 cut at the end, 2 cut with an ellipsis). The style given to the
// constructor (1 a plain text label) is kept as it was given. The label
// does no layout, so the policy is plain state.
#pragma once

#include "ZORVidCtl.h"

class ZORVidGPLabel : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidGPLabel)
 public:
  ZORVidGPLabel() = default;
  // A label named i_name under i_father (null: a root), of style i_style.
  ZORVidGPLabel(ZORCommand* i_father, const ZORString& i_name, int i_style = 1)
      : ZORVidCtl(i_father, i_name), _style(i_style) {}

  // The style given to the constructor (1 for a label made without one).
  int GetStyle() const { return _style; }
  // Properties of the same names (the title empty, the policy 0 at first);
  // each setter announces a change (nothing when the value is the one
  // held). The policy takes any int as given.
  ZORUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZORUnicodeString& i_title);
  int GetCropPolicy() const { return _cropPolicy; }
  void SetCropPolicy(int i_policy);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  int _style = 1;
  ZORUnicodeString _title;
  int _cropPolicy = 0;
};

using ZORVidGPLabel_var = ZORVar<ZORVidGPLabel>;
