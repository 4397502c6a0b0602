// ZORV3DWidget: a widget of the 3D view: a widget of the toolkit (command
// tree, visible and enable flags, templates from style files, handlers and
// Dispatch, see ZORVidWidget) whose events come from the 3D toolkit's own
// event factory.
//
// Dispatch delivers to the widget's handlers, and for events of
// propagation mode 2 then to its fathers', as for any widget.
#pragma once

#include "ZORVidWidget.h"

class ZORV3DWidget : public ZORVidWidget {
  ZOR_DECLARE_CLASS(ZORV3DWidget)
 public:
  ZORV3DWidget() = default;
  // A widget named i_name under i_father (null: a root).
  explicit ZORV3DWidget(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidWidget(i_father, i_name) {}

  // The factory of the events of 3D widgets.
  static ZORSYPEventFactory* GetEventFactory();
};

using ZORV3DWidget_var = ZORVar<ZORV3DWidget>;
