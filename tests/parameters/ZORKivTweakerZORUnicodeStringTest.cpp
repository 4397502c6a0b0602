// The string tweaker with colour, and the colour property that both
// tweakers share.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivTweakerZORUnicodeString.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORTweakerSpy.h"
#include "ZORVidEditor.h"

namespace {

// Each test gets a new tweaker that the spy watches from SetUp on, so even the notifications of
// the first SetData are recorded.
class ZORKivStringTweaker : public ::testing::Test {
 protected:
  ZORVar<ZORKivTweakerZORUnicodeString> tweaker = ZORNew<ZORKivTweakerZORUnicodeString>();
  ZORVar<ZORTweakerSpy> spy = ZORNew<ZORTweakerSpy>();
  void SetUp() override { spy->Watch(tweaker); }
  void TearDown() override {
    // The handle is dropped before the flush, so that a tweaker waiting for delayed destruction
    // goes away within its own test.
    tweaker = nullptr;
    ZORDelayedDestruction::Flush();
  }
  // Gives null when the style provides no part of that name or the part is no ZORVidEditor.
  ZORVidEditor* Field() { return ZORSysDynamicCast<ZORVidEditor>(tweaker->TryRetrieveSypNamedObject("StringField")); }
};

TEST_F(ZORKivStringTweaker, is_the_string_tweaker_of_the_library_with_its_style) {
  const ZORMetaClass* meta = ZORKivTweakerZORUnicodeString::MetaObject();
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  EXPECT_TRUE(meta->IsAKindOf("ZORVidCtlTweakerZORUnicodeString"));
  EXPECT_EQ(ZORStr(tweaker->GetStyleSheetName()), "ZORKivCommonUITweakers.sypstyle");
  // The names run from the class itself to its bases: index 0 is the most derived class and index
  // 2 the general tweaker.
  EXPECT_EQ(ZORStr(tweaker->GetResourceFilename(0)), "ZORKivTweakerZORUnicodeString");
  EXPECT_EQ(ZORStr(tweaker->GetResourceFilename(1)), "ZORVidCtlTweakerZORUnicodeString");
  EXPECT_EQ(ZORStr(tweaker->GetResourceFilename(2)), "ZORVidCtlTweaker");
  ASSERT_NE(Field(), nullptr);
  EXPECT_NE(ZORSYPMetaClassBuilder::Find("ZORKivTweakerZORUnicodeStringSYPMetaClassBuilder"), nullptr);
}

TEST_F(ZORKivStringTweaker, user_types_into_the_field_and_the_tweaker_reports_the_edit) {
  ASSERT_EQ(tweaker->SetData(ZORBoxingOfZORUnicodeString::Box("W-12")), S_OK);
  EXPECT_EQ(ZORUtf8(Field()->GetText()), "W-12");
  // Take also empties the record, which discards what SetData announced and leaves only the user's
  // edit for the next check.
  spy->Take();
  ASSERT_TRUE(ZORDialogUser::Type(*Field(), "W-13"));
  // The order of the three notifications is part of the check, as the spy joins them into one
  // string.
  EXPECT_EQ(spy->Take(), "PropertiesChanged(TweakerData);InternalValueChanged;EditedPropertiesModified;");
  ZORUnicodeString data;
  ASSERT_EQ(ZORBoxingOfZORUnicodeString::Unbox(tweaker->GetData(), data), S_OK);
  EXPECT_EQ(ZORUtf8(data), "W-13");
  // A boxed int is refused, and the string typed before must survive the failed call.
  EXPECT_EQ(tweaker->SetData(ZORBoxingOfint::Box(1)), E_FAIL);
  EXPECT_EQ(ZORUtf8(tweaker->GetString()), "W-13");
}

// ---- the colour of both tweakers ------------------------------------------------------

struct ColorTweaker {
  const char* name;
  // A factory rather than a finished tweaker, because each test needs a fresh object and the table
  // is built before the tests run.
  std::function<ZORVar<ZORVidCtlTweaker>()> make;
};
void PrintTo(const ColorTweaker& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivTweakerColor : public ::testing::TestWithParam<ColorTweaker> {
 protected:
  // GetParam can be used in a member initialiser because GoogleTest sets the parameter before it
  // constructs the fixture.
  ZORVar<ZORVidCtlTweaker> tweaker = GetParam().make();
  ZORVar<ZORTweakerSpy> spy = ZORNew<ZORTweakerSpy>();
  void SetUp() override { spy->Watch(tweaker); }
  void TearDown() override {
    tweaker = nullptr;
    ZORDelayedDestruction::Flush();
  }
  ZORVidColor Read() {
    // Starts from an unlikely colour because the result of Unbox is not checked: if it failed,
    // 9,9,9,9 would show up instead of a believable black.
    ZORVidColor color(9, 9, 9, 9);
    ZORBoxingOfZORVidColor::Unbox(ZORISYPIntrospectable_var(tweaker.get())->GetProperty("Color"), color);
    return color;
  }
  HRESULT Write(const ZORVidColor& i_color) {
    return ZORISYPIntrospectable_var(tweaker.get())->SetProperty("Color", ZORBoxingOfZORVidColor::Box(i_color));
  }
};

TEST_P(ZORKivTweakerColor, new_tweaker_is_black_with_alpha_0) { EXPECT_EQ(Read(), ZORVidColor()); }

TEST_P(ZORKivTweakerColor, the_same_colour_twice_is_reported_twice) {
  const ZORVidColor red(255, 0, 0, 128);
  Write(red);
  Write(red);
  // The setter does not compare with the current colour, so two equal writes give two
  // notifications. Listeners cannot take one as proof of a change.
  EXPECT_EQ(spy->Take(), "PropertiesChanged(Color);PropertiesChanged(Color);");
  EXPECT_EQ(Read(), red);
}

TEST_P(ZORKivTweakerColor, a_palette_colour_reads_back_with_default_rgb) {
  ZORVidColor palette(10, 20, 30, 40);
  palette.SetIntensity(0.5f);
  palette.SetPaletteIndex(3);
  palette.SetPaletteRole(0);
  Write(palette);
  ZORVidColor expected = palette;
  // Only the RGB part is lost: 10, 20, 30 comes back as the default, while alpha 40, intensity
  // 0.5, palette index 3 and role 0 are kept.
  expected.SetRGB(ZORVidRGB());
  EXPECT_EQ(Read(), expected);
  EXPECT_EQ(Read().GetAlpha(), 40);
}

TEST_P(ZORKivTweakerColor, a_value_that_is_no_colour_is_ignored) {
  Write(ZORVidColor(1, 2, 3, 4));
  // Clears the notification of the valid write, so that the empty record below speaks for the
  // refused one alone.
  spy->Take();
  // An RGB value is not accepted in place of a colour, although the two types are related: no
  // notification is sent and the old colour stays.
  EXPECT_NE(
      ZORISYPIntrospectable_var(tweaker.get())->SetProperty("Color", ZORBoxingOfZORVidRGB::Box(ZORVidRGB(5, 5, 5))),
      S_OK);
  EXPECT_EQ(spy->Take(), "");
  EXPECT_EQ(Read(), ZORVidColor(1, 2, 3, 4));
}

// Both factories hand out the common base handle, so the tests can reach the colour only through
// the property that the two tweakers share.
INSTANTIATE_TEST_SUITE_P(
    BothTweakers, ZORKivTweakerColor,
    ::testing::Values(
        ColorTweaker{"string_tweaker",
                     [] { return ZORVar<ZORVidCtlTweaker>(ZORNew<ZORKivTweakerZORUnicodeString>().get()); }},
        ColorTweaker{"parameter_tweaker",
                     [] { return ZORVar<ZORVidCtlTweaker>(ZORNew<ZORKivVidCtlTweakerZORICkeParm>().get()); }}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
