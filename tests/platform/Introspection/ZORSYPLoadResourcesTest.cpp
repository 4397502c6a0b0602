/*
 * Checks that loading resources writes catalogue texts into the writable text properties of an
 * object and leaves its other values alone. The object's class registers its accessors with a
 * builder, and a listener collects the names that the setters announce. The resource path has to
 * be set and the listener subscribed before the load, since the test judges the load by the fields
 * and by what was heard.
 */
#include <gtest/gtest.h>

#include "ZORISYPIntrospectable.h"
#include "ZORSYP.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORScopedEnvironment.h"

namespace {

// An object with two writable texts, a read-only text and a number.
class ZORTestCaptioned : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORTestCaptioned)
 public:
  ZORUnicodeString GetCaption() const { return caption; }
  // Announces nothing, unlike SetHint. The caption can therefore change during the load while the
  // listener still hears nothing.
  void SetCaption(const ZORUnicodeString& i_text) { caption = i_text; }
  ZORUnicodeString GetHint() const { return hint; }
  void SetHint(const ZORUnicodeString& i_text) {
    hint = i_text;
    ZOR_ANNOUNCE_PROPERTY(this, "Hint");
  }
  ZORUnicodeString GetFixed() const { return "fixed"; }
  int GetCount() const { return count; }
  void SetCount(int i_count) { count = i_count; }

  ZORUnicodeString caption = "default caption";
  // Equal to the catalogue's text on purpose of the test: a load that wrote it regardless would be
  // heard through SetHint.
  ZORUnicodeString hint = "Loaded hint";
  int count = 0;
};
ZOR_IMPLEMENT_CLASS(ZORTestCaptioned, ZORBaseUnknown, "ZORNull")

void BuildZORTestCaptioned(ZORSYPMetaClassBuilder& io_builder) {
  using C = ZORTestCaptioned;
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &C::GetCaption, &C::SetCaption);
  io_builder.SetProperties_ZORUnicodeString("Hint", "ZORUnicodeString", false, &C::GetHint, &C::SetHint);
  io_builder.SetProperties_ZORUnicodeString("Fixed", "ZORUnicodeString", true, &C::GetFixed);
  io_builder.SetProperties_int("Count", "int", false, &C::GetCount, &C::SetCount);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<C>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORTestCaptioned, BuildZORTestCaptioned)

class Announcements : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(Announcements)
 public:
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += name.Utf8() + ";";
  }
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(Announcements, ZORBaseUnknown, "ZORNull")

TEST(SYPLoadResourcesTest, writable_texts_take_the_texts_of_the_class_catalogue) {
  // Must be in place before LoadResources runs, as it tells where the catalogue is found.
  ZORScopedEnvironment path("ZOR_RESOURCE_PATH", ZOR_TEST_INTROSPECTION_DIR);
  auto object = ZORNew<ZORTestCaptioned>();
  ZORISYPIntrospectable_var introspectable(object.get());
  auto spy = ZORNew<Announcements>();
  introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                             ZORSYPEventHandler::Create(spy.get(), &Announcements::OnChanged));
  ASSERT_EQ(ZORSYP::LoadResources(introspectable.get()), S_OK);
  // The field began as "default caption", so this text can only have come from the load.
  EXPECT_EQ(object->caption, ZORUnicodeString("Loaded caption"));
  EXPECT_EQ(object->count, 0);        // numbers are no texts
  EXPECT_EQ(spy->heard, "");          // the hint had the text already: not written again
  EXPECT_EQ(ZORSYP::LoadResources(nullptr), E_INVALIDARG);
}
}  // namespace
