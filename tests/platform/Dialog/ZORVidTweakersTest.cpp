/*
 * Checks how value-editing widgets report changes to the sheet above them, and how colours, labels
 * and content holders behave when handled as boxed values or named properties. Event tests call
 * Listen first, then act on a child of the sheet and compare the spy's log, where each entry pairs
 * an event with the widget it came from. The other tests set a boxed value and read it back
 * through a typed getter or an unboxing call.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORVidColor.h"
#include "ZORVidContentHolder.h"
#include "ZORVidCtlTweakerZORUnicodeString.h"
#include "ZORVidGPLabel.h"

namespace {

class ZORTweakerEventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORTweakerEventSpy)
 public:
  // Logs the event and the tweaker it came from (the sender is the sheet).
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    // The cast is checked because an origin may be missing or not be a ZORCommand; the entry then
    // shows "?" in place of a name.
    auto* origin = ZORSysDynamicCast<ZORCommand>(i_args->GetOrigin());
    log += std::string(i_args->GetEvent()->GetName().c_str()) + "(" + (origin ? ZORStr(origin->GetName()) : "?") + ");";
  }
  std::string log;
};
ZOR_IMPLEMENT_CLASS(ZORTweakerEventSpy, ZORBaseUnknown, "ZORNull")

class ZORVidTweakers : public ::testing::Test {
 protected:
  // Has no father of its own, so it is the top of the chain that events climb.
  ZORVar<ZORVidCtl> sheet = ZORNew<ZORVidCtl>(nullptr, "Sheet");
  ZORVar<ZORTweakerEventSpy> spy = ZORNew<ZORTweakerEventSpy>();
  // Left out of SetUp so that tests without events need no handlers. It must run before the
  // action, as earlier events are not logged.
  void Listen() {
    sheet->AddHandler(ZORVidCtlTweaker::InternalValueChanged(),
                      ZORSYPEventHandler::Create(spy.get(), &ZORTweakerEventSpy::OnEvent));
    sheet->AddHandler(ZORVidCtlTweaker::EditedPropertiesModified(),
                      ZORSYPEventHandler::Create(spy.get(), &ZORTweakerEventSpy::OnEvent));
  }
  void TearDown() override {
    // The sheet is released before the flush, so any destruction pending by then is finished
    // within this test.
    sheet = nullptr;
    ZORDelayedDestruction::Flush();
  }
};

TEST_F(ZORVidTweakers, tweaker_events_climb_to_the_property_sheet) {
  Listen();
  ZORVar<ZORVidCtlTweaker> tweaker = ZORNew<ZORVidCtlTweaker>(sheet.get(), "Tweaker");
  EXPECT_FALSE(tweaker->GetData());
  // The plain tweaker holds no data and refuses any; the string tweaker below does take it.
  EXPECT_EQ(tweaker->SetData(ZORBoxingOfint::Box(1)), E_NOTIMPL);
  tweaker->OnInternalValueChanged(1);
  tweaker->ZORSYPModifyEditedProperties();
  // The handlers sit on the sheet alone, so both entries show that the event climbed while its
  // origin stayed the tweaker.
  EXPECT_EQ(spy->log, "InternalValueChanged(Tweaker);EditedPropertiesModified(Tweaker);");
  EXPECT_EQ(tweaker->GetLastChangeByUser(), 1);
}

TEST_F(ZORVidTweakers, string_tweaker_reports_an_edit_through_its_bound_handler) {
  Listen();
  ZORVar<ZORVidCtlTweakerZORUnicodeString> tweaker = ZORNew<ZORVidCtlTweakerZORUnicodeString>(sheet.get(), "Name");
  ASSERT_EQ(
      ZORISYPIntrospectable_var(tweaker.get())->SetProperty("TweakerData", ZORBoxingOfZORUnicodeString::Box("P1")),
      S_OK);
  // As a template's connection calls it.
  const ZORSYPHandlerDecl* handler = ZORSYPMetaClass::Of(tweaker)->FindHandler("OnStringEdited");
  ASSERT_NE(handler, nullptr);
  // The factory binds the handler to this tweaker. One invocation raises both events, the value
  // change first; setting TweakerData earlier added nothing to the log.
  handler->factory(tweaker)->Invoke(tweaker, ZORNew<ZORSYPEventArgs>(ZORVidCtlTweaker::InternalValueChanged()));
  EXPECT_EQ(spy->log, "InternalValueChanged(Name);EditedPropertiesModified(Name);");
  ZORUnicodeString data;
  ASSERT_EQ(ZORBoxingOfZORUnicodeString::Unbox(tweaker->GetData(), data), S_OK);
  EXPECT_EQ(ZORUtf8(data), "P1");
  // A box of the wrong type gives E_FAIL here, not the E_NOTIMPL of the plain tweaker.
  EXPECT_EQ(tweaker->SetData(ZORBoxingOfint::Box(2)), E_FAIL);
}

TEST_F(ZORVidTweakers, colours_box_by_value) {
  ZORVidColor color(1, 2, 3, 4);
  color.SetPaletteRole(5);
  ZORBaseUnknown_var box = ZORSYPValueTraits<ZORVidColor>::Box_(color);
  ZORVidColor out;
  ASSERT_TRUE(ZORSYPValueTraits<ZORVidColor>::Unbox(box, out));
  EXPECT_EQ(out, color);
  // Tested on its own, so that losing the role in the box is noticed whatever the equality above
  // compares.
  EXPECT_EQ(out.GetPaletteRole(), 5);
  // Two separately made boxes are equal when their contents are.
  EXPECT_EQ(ZORISYPValues_var(box)->Equals(ZORBoxingOfZORVidColor::Box(color)), 1);
  // The same 1, 2, 3 in a box of another type does not count as equal.
  EXPECT_EQ(ZORISYPValues_var(box)->Equals(ZORBoxingOfZORVidRGB::Box(ZORVidRGB(1, 2, 3))), 0);
  EXPECT_STREQ(ZORISYPValues_var(box)->GetType(), "ZORVidColor");
  const ZORVidColor fresh;
  EXPECT_EQ(fresh.GetIntensity(), 1.0f);
  EXPECT_EQ(fresh.GetPaletteIndex(), 0);
  EXPECT_EQ(fresh.GetPaletteRole(), 0);
  EXPECT_EQ(fresh.GetRGB(), ZORVidRGB());
}

TEST_F(ZORVidTweakers, label_properties_by_name) {
  ZORVar<ZORVidGPLabel> label = ZORNew<ZORVidGPLabel>(sheet.get(), "Label", 1);
  ZORISYPIntrospectable_var properties(label.get());
  ASSERT_EQ(properties->SetProperty("Title", ZORBoxingOfZORUnicodeString::Box("Not here")), S_OK);
  ASSERT_EQ(properties->SetProperty("CropPolicy", ZORBoxingOfint::Box(2)), S_OK);
  EXPECT_EQ(ZORUtf8(label->GetTitle()), "Not here");
  EXPECT_EQ(label->GetCropPolicy(), 2);
  // The style comes from the constructor's last argument and is untouched by the two properties
  // set by name.
  EXPECT_EQ(label->GetStyle(), 1);
}

TEST_F(ZORVidTweakers, content_holder_forgets_a_widget_that_is_gone) {
  ZORVar<ZORVidContentHolder> holder = ZORNew<ZORVidContentHolder>(sheet.get(), "Holder");
  ZORVar<ZORVidCtl> shown = ZORNew<ZORVidCtl>(sheet.get(), "Shown");
  ZORISYPIntrospectable_var properties(holder.get());
  ASSERT_EQ(properties->SetProperty("Content", ZORBaseUnknown_var(shown.get())), S_OK);
  // A boxed number is refused, and the widget set before stays in place.
  EXPECT_NE(properties->SetProperty("Content", ZORBoxingOfint::Box(1)), S_OK);
  EXPECT_EQ(holder->GetContent(), shown.get());
  // The request has to come while the pointer is still set. After the local reference is dropped
  // and the queue flushed, the holder must give null, so it neither keeps the widget alive nor
  // returns a stale pointer.
  shown->RequestDelayedDestruction();
  shown = nullptr;
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(holder->GetContent(), nullptr);
}

}  // namespace
