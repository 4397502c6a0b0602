/*
 * Checks that an extension declared for the editor class is made on demand, once for each editor,
 * and lives and dies with it. Static declaration registers a test service; querying an editor for
 * that interface then builds it, and two counters record constructions and destructions.
 */
#include <gtest/gtest.h>

#include "ZORFrameInspector.h"
#include "ZORFrmEditor.h"
#include "ZORInterfaceDictionary.h"

namespace {

// A service that a library offers on every editor, as an extension.
class ZORITestEditorService : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORITestEditorService)
 public:
  virtual int Serial() const = 0;
};
ZOR_DECLARE_IID(ZORITestEditorService);
ZOR_IMPLEMENT_INTERFACE(ZORITestEditorService, ZORBaseUnknown, "{6B1F0C9E-2D44-4C7A-9E35-1A0B7C2D3E4F}")

int g_made = 0;
// Together with g_made it is reset in SetUp, since both outlive a single test.
int g_destroyed = 0;

class ZORETestEditorService : public ZORITestEditorService {
  ZOR_DECLARE_CLASS(ZORETestEditorService)
 public:
  // Numbers instances from 1 in order of creation, so two extensions can be told apart.
  ZORETestEditorService() : _serial(++g_made) {}
  ~ZORETestEditorService() override { ++g_destroyed; }
  int Serial() const override { return _serial; }

 private:
  int _serial;
};
ZOR_IMPLEMENT_CLASS(ZORETestEditorService, ZORITestEditorService, "ZORFrmEditor")

const bool kDeclared =
    (ZORInterfaceDictionary::Declare(ZORETestEditorService::MetaObject()->GetLateType(), IID_ZORITestEditorService,
                                     &ZORToCreateBOA<ZORETestEditorService>),
     true);

class FrmEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kDeclared);
    g_made = g_destroyed = 0;
  }
};

TEST_F(FrmEditorTest, an_editor_makes_its_extension_on_the_first_query_and_keeps_it) {
  auto editor = ZORNew<ZORFrmEditor>("Harness.CATProduct");
  EXPECT_EQ(g_made, 0);
  // Constructing the pointer from the editor is the query that creates the extension.
  ZORVar<ZORITestEditorService> first(editor.get());
  ASSERT_TRUE(first);
  ZORVar<ZORITestEditorService> second(editor.get());
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(g_made, 1);
  // The extension leads back to the editor it was queried from.
  EXPECT_EQ(first->GetImpl(), editor.get());
  EXPECT_EQ(editor->GetDocumentName(), ZORUnicodeString("Harness.CATProduct"));
}

TEST_F(FrmEditorTest, each_editor_has_its_own_extension_destroyed_with_it) {
  // Counts are compared with this baseline, so editors left from elsewhere do not matter.
  const int editorsBefore = ZORFrameInspector::GetLiveEditorCount();
  auto one = ZORNew<ZORFrmEditor>();
  auto other = ZORNew<ZORFrmEditor>();
  EXPECT_EQ(ZORFrameInspector::GetLiveEditorCount(), editorsBefore + 2);
  ZORVar<ZORITestEditorService> ofOne(one.get());
  ZORVar<ZORITestEditorService> ofOther(other.get());
  EXPECT_NE(ofOne->Serial(), ofOther->Serial());
  // The extension shares its editor's count: holding it holds the editor.
  one = nullptr;
  EXPECT_EQ(g_destroyed, 0);
  // This was the last reference to the first editor, so the extension goes now.
  ofOne = nullptr;
  EXPECT_EQ(g_destroyed, 1);
  ofOther = nullptr;
  other = nullptr;
  EXPECT_EQ(g_destroyed, 2);
  EXPECT_EQ(ZORFrameInspector::GetLiveEditorCount(), editorsBefore);
}
}  // namespace
