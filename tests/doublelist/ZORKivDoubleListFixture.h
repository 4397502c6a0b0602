// A double list widget as its user sees it: its parts, what it raised and
// announced, and its lists in the compact form "a,c|x,b,d".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivDoubleListWidget.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"

// Hears "ListUpdated" and the widget's announcements, in order.
class ZORKivDoubleListSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORKivDoubleListSpy)
 public:
  // Appends the event's own name, so one event adds "ListUpdated;" to the text and one to the
  // count.
  void OnListUpdated(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    heard += ZORStr(i_args->GetEvent()->GetName()) + ";";
    ++updates;
  }
  // Writes into the same string as the handler above, so a test that expects exactly
  // "ListUpdated;" also proves that no property change was announced.
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  std::string heard;
  int updates = 0;
};

// Positions start at 1 in this list type. An empty text still gets its comma: "a" and "" give
// "a,", while an empty list and a list of one empty text both give "".
inline std::string ZORKivJoined(const ZORListValZORUnicodeString& i_texts) {
  std::string joined;
  for (int position = 1; position <= i_texts.Size(); ++position)
    joined += (position > 1 ? "," : "") + ZORUtf8(i_texts[position]);
  return joined;
}

class ZORKivDoubleListFixture : public ::testing::Test {
 protected:
  // A derived fixture has to run this before it fills the lists, or the spy misses what the fill
  // announces.
  void SetUp() override {
    widget->AddHandler(ZORKivDoubleListWidget::ListUpdated(),
                       ZORSYPEventHandler::Create(spy.get(), &ZORKivDoubleListSpy::OnListUpdated));
    ZORISYPIntrospectable_var(widget.get())
        ->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                     ZORSYPEventHandler::Create(spy.get(), &ZORKivDoubleListSpy::OnChanged));
  }
  void TearDown() override {
    // The widget is let go before the flush, so that destruction put off by its release still runs
    // within this test.
    widget = nullptr;
    ZORDelayedDestruction::Flush();
  }

  // These three dereference unchecked, so they need a template that has the part with the right
  // type.
  ZORVidCtlBasicList& Left() { return *Part<ZORVidCtlBasicList>("LeftList"); }
  ZORVidCtlBasicList& Right() { return *Part<ZORVidCtlBasicList>("RightList"); }
  ZORVidCtlButton& Button() { return *Part<ZORVidCtlButton>("ExchangeButton"); }
  template <class T>
  T* Part(const char* i_name) {
    return ZORSysDynamicCast<T>(widget->TryRetrieveSypNamedObject(i_name));
  }

  // "left|right" as the widget gives them back.
  std::string Lists() {
    ZORListValZORUnicodeString left, right;
    widget->GetLeftList(left);
    widget->GetRightList(right);
    return ZORKivJoined(left) + "|" + ZORKivJoined(right);
  }
  // The exchange button as "icon enabled", "I_EleArrowRight 1".
  std::string ButtonState() { return ZORUtf8(Button().GetIconName()) + " " + std::to_string(Button().GetEnableFlag()); }
  int Selected(ZORVidCtlBasicList& i_list) {
    // -1 tells a list without a selection model from one where nothing is picked, which gives 0.
    ZORIVidMdlSelectionModel_var selection = i_list.GetSelectionModel();
    return selection ? selection->GetSelectedIndexCount() : -1;
  }

  // Declared before the widget, so it is built first and also catches checks that fail while the
  // widget is constructed.
  ZORCheckLogCapture checks;
  ZORKivDoubleListWidget_var widget = ZORNew<ZORKivDoubleListWidget>();
  ZORVar<ZORKivDoubleListSpy> spy = ZORNew<ZORKivDoubleListSpy>();
};
