// Tweakers placed by a style file take their limits as attribute strings.
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORKivCkeParmLimitsTestSupport.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORScopedEnvironment.h"

namespace {

TEST(ZORKivTweakerStyle, limits_given_as_attribute_strings_reach_the_tweakers) {
  // The path has to be in place before SetCustomStyle, which looks the sheet up by its bare file
  // name.
  ZORScopedEnvironment path("ZOR_RESOURCE_PATH", ZOR_TEST_PARAMETERS_DIR "/styles");
  ZORCheckLogCapture checks;
  {
    ZORVar<ZORVidCtl> sheet = ZORNew<ZORVidCtl>();
    // S_FALSE is still a success code: the refused value does not stop the rest of the sheet from
    // being applied.
    EXPECT_EQ(sheet->SetCustomStyle("ZORKivTestTweakerSheet.sypstyle", "Sheet"), S_FALSE);  // one value refused
    auto* good = ZORSysDynamicCast<ZORKivVidCtlTweakerZORICkeParm>(sheet->TryRetrieveSypNamedObject("LengthTweaker"));
    auto* bad = ZORSysDynamicCast<ZORKivVidCtlTweakerZORICkeParm>(sheet->TryRetrieveSypNamedObject("BadTweaker"));
    ASSERT_NE(good, nullptr);
    ASSERT_NE(bad, nullptr);
    // Describe prints 17 significant digits, so 0.0005 shows the rounding of its double while 0.02
    // does not.
    EXPECT_EQ(Describe(good->GetLimits()), "min=0 minR=1 max=0.02 maxR=0 step=0.00050000000000000001");
    EXPECT_EQ(good->GetAllowUnsetFlag(), 1);
    // The refused string leaves the tweaker with its default limits.
    EXPECT_EQ(bad->GetLimits().IsNoLimit(), 1);
    EXPECT_NE(checks.Reported().find("\"min=abc\" is no ZORKivCkeParmLimits value"), std::string::npos)
        << checks.Reported();
  }
  // The block above has released the sheet, so its delayed destruction can finish here.
  ZORDelayedDestruction::Flush();
}

}  // namespace
