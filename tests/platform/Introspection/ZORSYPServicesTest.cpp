// Resource loading into introspectable objects, narrow flags, providers.
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORISYPIntrospectable.h"
#include "ZORISYPIntrospectableProvider.h"
#include "ZORSYP.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"

namespace {

// Texts of each kind a catalogue may or may not reach, and an unsigned
// char flag.
class TestCaptionedComponent : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestCaptionedComponent)
 public:
  ZORUnicodeString GetCaption() const { return caption; }
  void SetCaption(const ZORUnicodeString& i_text) { Store(caption, i_text, "Caption"); }
  ZORUnicodeString GetHint() const { return hint; }
  void SetHint(const ZORUnicodeString& i_text) { Store(hint, i_text, "Hint"); }
  ZORUnicodeString GetTitle() const { return title; }
  void SetTitle(const ZORUnicodeString& i_text) { Store(title, i_text, "Title"); }
  ZORUnicodeString GetFixed() const { return "fixed"; }
  ZORString GetCode() const { return code; }
  // Stores without announcing, so the test has to look at the field to see whether the load
  // touched it.
  void SetCode(const ZORString& i_code) { code = i_code; }
  unsigned char GetShown() const { return shown; }
  void SetShown(const unsigned char& i_shown) { shown = i_shown; }
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }

  // The initialiser belongs to title alone; caption and hint start empty.
  ZORUnicodeString caption, hint, title = "kept";
  ZORString code = "c";
  unsigned char shown = 1;
  std::string heard;

 private:
  // Common path of the three text setters. It announces even when the text is equal, so a name
  // missing from heard proves that the setter was not called.
  void Store(ZORUnicodeString& io_field, const ZORUnicodeString& i_text, const char* i_name) {
    io_field = i_text;
    ZOR_ANNOUNCE_PROPERTY(this, i_name);
  }
};
ZOR_IMPLEMENT_CLASS(TestCaptionedComponent, ZORBaseUnknown, "ZORNull")

void BuildTestCaptionedComponent(ZORSYPMetaClassBuilder& io_builder) {
  using C = TestCaptionedComponent;
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &C::GetCaption, &C::SetCaption);
  io_builder.SetProperties_ZORUnicodeString("Hint", "ZORUnicodeString", false, &C::GetHint, &C::SetHint);
  io_builder.SetProperties_ZORUnicodeString("Title", "ZORUnicodeString", false, &C::GetTitle, &C::SetTitle);
  io_builder.SetProperties_ZORUnicodeString("Fixed", "ZORUnicodeString", true, &C::GetFixed);
  // A ZORString, not a ZORUnicodeString, and declared through the general call; loading texts must
  // leave it at "c".
  io_builder.SetProperties("Code", "ZORString", false, &C::GetCode, &C::SetCode);
  // Declared through the int call although the accessors use unsigned char, so the value is boxed
  // as an int when read by name.
  io_builder.SetProperties_int("Shown", "bool", false, &C::GetShown, &C::SetShown);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<C>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestCaptionedComponent, BuildTestCaptionedComponent)

class SYPServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The component listens to itself: its own OnChanged collects the names that its setters
    // announce.
    introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                               ZORSYPEventHandler::Create(component.get(), &TestCaptionedComponent::OnChanged));
  }
  ZORCheckLogCapture checks;
  ZORVar<TestCaptionedComponent> component = ZORNew<TestCaptionedComponent>();
  // Declared after component because it is initialised from it.
  ZORISYPIntrospectable_var introspectable{component.get()};
};

TEST_F(SYPServicesTest, catalogue_texts_reach_the_writable_text_properties_of_their_keys) {
  ZORScopedEnvironment path("ZOR_RESOURCE_PATH", ZOR_TEST_INTROSPECTION_DIR);
  // Written straight to the field, so nothing is heard yet. The spaces at both ends count: were
  // the catalogue's text trimmed, it would differ from this one, and the hint would be written and
  // heard.
  component->hint = "  spaced  ";
  EXPECT_EQ(ZORSYP::LoadResources(introspectable), S_OK);
  EXPECT_EQ(component->caption, ZORUnicodeString("Pick the cables"));
  // Keys of no text property, and properties without a key, keep their values.
  EXPECT_EQ(component->title, ZORUnicodeString("kept"));
  EXPECT_EQ(component->code, ZORString("c"));
  EXPECT_EQ(component->shown, 1);
  // The hint already held the text: it was not written again.
  EXPECT_EQ(component->heard, "Caption;");
  // Keys that match no writable text are passed over quietly, without a reported check.
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(SYPServicesTest, without_a_catalogue_or_an_object_nothing_changes) {
  ZORScopedEnvironment path("ZOR_RESOURCE_PATH", "/nonexistent-zor-folder");
  // A catalogue that cannot be found is no error: the call succeeds and writes nothing. A null
  // object, in contrast, is refused below.
  EXPECT_EQ(ZORSYP::LoadResources(introspectable), S_OK);
  EXPECT_EQ(component->heard, "");
  EXPECT_EQ(ZORSYP::LoadResources(nullptr), E_INVALIDARG);
}

struct FlagCase {
  const char* name;
  // A function instead of a finished box, so the box is made when the test runs and not while the
  // parameter list is set up. The lambdas below capture nothing and so convert to this pointer
  // type.
  ZORBaseUnknown_var (*value)();
  HRESULT result;
  int shown;
};
void PrintTo(const FlagCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class NarrowFlagTest : public SYPServicesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(NarrowFlagTest, unsigned_char_flag_travels_as_int) {
  // Starting from on makes a switch to 0 visible, and lets the refused cases show that the old
  // value survived.
  component->shown = 1;
  EXPECT_EQ(introspectable->SetProperty("Shown", GetParam().value()), GetParam().result);
  // No case expects -1, so a failed unboxing cannot pass for a correct value.
  int read = -1;
  EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("Shown"), read), S_OK);
  EXPECT_EQ(read, GetParam().shown);
}

// The case of 256 guards the narrowing: cast straight to an unsigned char it would become 0 and
// read as off, whereas any nonzero int has to mean on, hence 1. Text and null are refused with
// E_INVALIDARG and leave the flag at 1.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NarrowFlagTest,
    ::testing::Values(FlagCase{"int_zero", [] { return ZORBoxingOfint::Box(0); }, S_OK, 0},
                      FlagCase{"int_256_is_on", [] { return ZORBoxingOfint::Box(256); }, S_OK, 1},
                      FlagCase{"bool_false", [] { return ZORBoxingOfbool::Box(false); }, S_OK, 0},
                      FlagCase{"own_type", [] { return ZORBoxingOfunsignedchar::Box(0); }, S_OK, 0},
                      FlagCase{"text_refused", [] { return ZORBoxingOfZORUnicodeString::Box("0"); }, E_INVALIDARG, 1},
                      FlagCase{"null_refused", [] { return ZORBaseUnknown_var(); }, E_INVALIDARG, 1}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

class TestProvider : public ZORISYPIntrospectableProvider {
  ZOR_DECLARE_CLASS(TestProvider)
 public:
  // Converts the held object to its introspectable interface; the provider itself is not what gets
  // shown.
  ZORISYPIntrospectable_var GetIntrospectable() override { return shown.get(); }
  ZORVar<TestCaptionedComponent> shown = ZORNew<TestCaptionedComponent>();
};
ZOR_IMPLEMENT_CLASS(TestProvider, ZORISYPIntrospectableProvider, "ZORNull")

TEST(ZORISYPIntrospectableProvider, hands_out_the_object_to_show) {
  auto provider = ZORNew<TestProvider>();
  EXPECT_TRUE(provider->IsAKindOf("ZORISYPIntrospectableProvider"));
  ZORISYPIntrospectableProvider_var asked(provider.get());
  ASSERT_TRUE(asked);
  ZORISYPIntrospectable_var shown = asked->GetIntrospectable();
  ASSERT_TRUE(shown);
  // Compares the object behind the interface, since the interface pointer need not have the same
  // address as the object.
  EXPECT_EQ(shown->GetImpl(), provider->shown.get());
}

}  // namespace
