// The static gallery as a user gets it from zorkiv-gallery --out: one page
// per component and the assets, never a file replaced, and the bar's
// toggles kept out of the user's configuration folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ZORKivGalleryRun.h"
#include "ZORKivGalleryScene.h"
#include "ZORKivGallerySite.h"
#include "ZORScopedEnvironment.h"
#include "ZORTestEnvironment.h"

namespace {

std::string Read(const std::string& i_path) {
  std::ifstream file(i_path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class GallerySiteTest : public ::testing::Test {
 protected:
  void SetUp() override { ZORKivGalleryPrepare(); }
  ZORTemporaryFolder user;
  ZORScopedEnvironment home{"XDG_CONFIG_HOME", user.Path().c_str()};
  ZORTemporaryFolder out;
  std::ostringstream told;
  std::string error;
};

TEST_F(GallerySiteTest, writes_a_page_per_component_with_its_road_and_the_assets) {
  ASSERT_EQ(ZORKivGalleryWriteSite(out / "site", told, error), 0) << error;
  for (const ZORKivGallerySceneInfo& scene : ZORKivGalleryScenes()) {
    const std::string page = Read(out / "site/" + scene.name + ".html");
    EXPECT_NE(page.find("<h2>Step 1</h2>"), std::string::npos) << scene.name;
    EXPECT_NE(page.find("data-path="), std::string::npos) << scene.name;
    EXPECT_EQ(page.find("no such widget"), std::string::npos) << scene.name;
  }
  EXPECT_NE(Read(out / "site/index.html").find("chooser.html"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(out / "site/assets/gallery.css"));
  EXPECT_TRUE(std::filesystem::exists(out / "site/assets/icons/I_QamFilterOn.svg"));
  EXPECT_FALSE(std::filesystem::exists(out / "site/assets/layouts")) << "layouts are the renderer's, not the page's";
  // The bar's road toggled filters, in a folder of the run's own.
  EXPECT_TRUE(std::filesystem::is_empty(user.Path()));
  EXPECT_STREQ(std::getenv("XDG_CONFIG_HOME"), user.Path().c_str());
}

TEST_F(GallerySiteTest, a_second_run_into_the_same_folder_replaces_nothing) {
  ASSERT_EQ(ZORKivGalleryWriteSite(out.Path(), told, error), 0) << error;
  std::ofstream(out / "index.html") << "mine";
  EXPECT_EQ(ZORKivGalleryWriteSite(out.Path(), told, error), EEXIST);
  EXPECT_NE(error.find("index.html"), std::string::npos) << error;
  EXPECT_EQ(Read(out / "index.html"), "mine");
}

}  // namespace
