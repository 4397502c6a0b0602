// Helpers of the point-on-curve suites: an event spy, a 3D view made
// current for a test, and lengths shown in a chosen unit for a test.
#pragma once

#include <string>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMathPoint.h"
#include "ZORMathPoint2Df.h"
#include "ZORUnicodeString.h"
#include "ZORViewer.h"
#include "ZORViewerSeam.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPPropertiesChangedEventArgs;
class ZORVidWidget;

// Writes "Name;" for each event it gets, "Changed(A,B);" for property
// changes.
class ZORKivEventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORKivEventSpy)
 public:
  // Listens to these events of a widget (and to its "PropertiesChanged").
  void Watch(ZORVidWidget* i_widget, const std::vector<ZORSYPEvent*>& i_events, bool i_properties = false);
  // What was seen since the last call.
  std::string Take();

  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);

 private:
  std::string _log;
};

// A viewer with a support of 1000 x 800 pixels, its camera looking at a
// target from above and to the side in perspective, made the current
// viewer for the scope.
class ZORKivTestView {
 public:
  explicit ZORKivTestView(const ZORMathPoint& i_target = {50, 0, 0}, double i_distance = 400.0);
  ZORViewer* Viewer() const { return _viewer.get(); }
  // Where a point of the model is seen on the support.
  ZORMathPoint2Df MouseOver(const ZORMathPoint& i_point) const;

 private:
  ZORViewer_var _viewer;
  ZORScopedCurrentViewer _current;
};

// Lengths show in this unit for the scope ("mm" again after it).
class ZORKivScopedLengthUnit {
 public:
  explicit ZORKivScopedLengthUnit(const char* i_symbol);
  ~ZORKivScopedLengthUnit();
  ZORKivScopedLengthUnit(const ZORKivScopedLengthUnit&) = delete;
  ZORKivScopedLengthUnit& operator=(const ZORKivScopedLengthUnit&) = delete;
};
