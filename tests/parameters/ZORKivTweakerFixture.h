// The fixture of the parameter tweaker suites: a tweaker built from its
// template, a spy on what it announces, a length parameter of 10 mm.
#pragma once

#include <gtest/gtest.h>

#include "ZORDelayedDestruction.h"
#include "ZORIParmDictionary.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORTweakerSpy.h"
#include "ZORVidContentHolder.h"
#include "ZORVidParameterEditor.h"

class ZORKivTweakerFixture : public ::testing::Test {
 protected:
  ZORVar<ZORKivVidCtlTweakerZORICkeParm> tweaker = ZORNew<ZORKivVidCtlTweakerZORICkeParm>();
  ZORVar<ZORTweakerSpy> spy = ZORNew<ZORTweakerSpy>();
  ZORICkeParm_var length = ZORParmDictionary::GetVolatileFactory()->CreateLength("Length.1", 0.01);

  void SetUp() override { spy->Watch(tweaker); }
  void TearDown() override {
    tweaker = nullptr;
    ZORDelayedDestruction::Flush();
  }

  ZORISYPIntrospectable_var Properties() { return ZORISYPIntrospectable_var(tweaker.get()); }
  ZORICkeParm_var CkeParm() { return ZORICkeParm_var(Properties()->GetProperty("CkeParm")); }
  HRESULT Set(const char* i_property, const ZORBaseUnknown_var& i_value) {
    return Properties()->SetProperty(i_property, i_value);
  }
  // The widget that the template's holder shows.
  ZORVidWidget* Shown() {
    auto* holder = ZORSysDynamicCast<ZORVidContentHolder>(tweaker->TryRetrieveSypNamedObject("ParamEditorHolder"));
    return holder ? holder->GetContent() : nullptr;
  }
  ZORVidParameterEditor* ShownEditor() { return ZORSysDynamicCast<ZORVidParameterEditor>(Shown()); }
  // Gives the parameter a range holder with these bounds.
  static void GiveRange(const ZORICkeParm_var& i_parm, double i_min, int i_minKind, double i_max, int i_maxKind) {
    ZORIParmManipulator_var manipulator = i_parm->GetOrCreateManipulator();
    manipulator->SetRange(i_min, i_minKind, i_max, i_maxKind);
    i_parm->SetManipulator(manipulator);
  }
};
