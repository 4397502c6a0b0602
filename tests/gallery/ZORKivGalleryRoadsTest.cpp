// Every scene of the gallery plays its road through the player as a user
// would, on the stand-in: each act finds its widget, the controls take the
// acts a user can make and refuse the others, and the stand-in reports no
// failed internal check.
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORKivGalleryPages.h"
#include "ZORKivGalleryRun.h"
#include "ZORKivGalleryScene.h"
#include "ZORScopedEnvironment.h"
#include "ZORTestEnvironment.h"

// A scene prints as its name in the names of the test's rows.
void PrintTo(const ZORKivGallerySceneInfo& i_scene, std::ostream* o_stream) { *o_stream << i_scene.name; }

namespace {

class GalleryRoadTest : public ::testing::TestWithParam<ZORKivGallerySceneInfo> {
 protected:
  void SetUp() override { ZORKivGalleryPrepare(); }
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  ZORCheckLogCapture checks;
  ZORTemporaryFolder config;
  ZORScopedEnvironment home{"XDG_CONFIG_HOME", config.Path().c_str()};
};

TEST_P(GalleryRoadTest, every_act_of_the_road_reaches_its_widget) {
  std::unique_ptr<ZORKivGalleryScene> scene = GetParam().make("assets/");
  std::string refused;
  for (const ZORKivGalleryStep& step : scene->Road())
    for (const ZORKivGalleryAct& act : step.acts) {
      const ZORKivGalleryOutcome outcome = scene->Play(act);
      EXPECT_TRUE(outcome.found) << ZORKivGalleryDescribe(act);
      EXPECT_EQ(outcome.checks, "") << ZORKivGalleryDescribe(act);
      if (!outcome.taken) refused += act.kind + " " + act.text + ";";
    }
  // Only the tweaker's two lengths beyond its limits are refused (their Return).
  EXPECT_EQ(refused, std::string(GetParam().name) == "tweakers" ? "return ;return ;" : "");
  EXPECT_EQ(checks.Reported(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, GalleryRoadTest, ::testing::ValuesIn(ZORKivGalleryScenes()),
                         [](const ::testing::TestParamInfo<ZORKivGallerySceneInfo>& i_info) {
                           return std::string(i_info.param.name);
                         });

TEST(GalleryRepeatsTest, repeated_entries_are_counted_and_commas_in_parentheses_kept) {
  EXPECT_EQ(ZORKivGalleryCountRepeats("A, B, B, B, PropertiesChanged(X, Y), PropertiesChanged(X, Y), C"),
            "A, B \u00d73, PropertiesChanged(X, Y) \u00d72, C");
  EXPECT_EQ(ZORKivGalleryCountRepeats("nothing"), "nothing");
}

}  // namespace
