// The fixture of the point-on-curve handle suites: a curve that turns (along
// X to (100, 0, 0), then along Y to (100, 100, 0)), a 3D view over it, an
// info at (30, 0, 0), a handle made on a father, and a spy on its events.
#pragma once

#include <gtest/gtest.h>

#include "ZORDelayedDestruction.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGeoPolyline.h"
#include "ZORKivManipulatorTestSupport.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORSYPEvent.h"
#include "ZORV3DTranslationEventArgs.h"

class ZORKivHandleFixture : public ::testing::Test {
 public:
  static ZORBaseUnknown_var Corner() {
    return ZORBaseUnknown_var(ZORGeoPolyline::Create({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}).get());
  }

 protected:
  void SetUp() override { Make(ZORMathPoint(30, 0, 0)); }
  void TearDown() override {
    handle = nullptr;
    father = nullptr;
    ZORDelayedDestruction::Flush();
  }

  void Make(const ZORMathPoint& i_at, ZORBaseUnknown_var i_curve = Corner()) {
    curve = std::move(i_curve);
    info = ZORNew<ZORKivPointOnCurveInfo>(i_at, curve, 200.0, ZORMathTransformation());
    handle = ZORKivPointOnCurveCtlHandle_var::Adopt(
        ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(father, info));
    spy = ZORNew<ZORKivEventSpy>();
    spy->Watch(handle, {ZORKivPointOnCurveCtlHandle::BeginDragPointOnCurveManipulator(),
                        ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                        ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator()});
  }
  ZORV3DCtlHandleTranslation* Translation() const {
    return ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(
        handle->TryRetrieveSypNamedObject("HandlePointOnCurveManipulator"));
  }
  // One move of a drag, as the 3D view sends it from the translation handle.
  void Move(const ZORMathVector& i_translation, const ZORMathPoint2Df& i_mouse, ZORViewer* i_viewer) {
    Translation()->Dispatch(
        ZORNew<ZORV3DTranslationEventArgs>(ZORV3DCtlHandleTranslation::Translate(), i_translation, i_mouse, i_viewer));
  }
  ZORMathPoint Origin() const {
    ZORMathPoint origin;
    handle->GetOrigin(origin);
    return origin;
  }

  ZORKivTestView view;
  ZORCommand_var father = ZORNew<ZORCommand>();
  ZORBaseUnknown_var curve;
  ZORVar<ZORKivPointOnCurveInfo> info;
  ZORKivPointOnCurveCtlHandle_var handle;
  ZORVar<ZORKivEventSpy> spy;
};
