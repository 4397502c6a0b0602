/*
 * Exercises the emitter that announces what happens to the actions of a visualisation bar.
 * Arguments built from an event and an element id go into Dispatch, which calls the handlers added
 * for that event, and the spy appends "Event(id);" to one string, so content and order are
 * compared together. The events are reached through static accessors and are shared by all
 * emitters, while handlers and the id belong to one emitter.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORVisuTestSupport.h"

namespace {
using Emitter = ZORElecVisuEventEmitter;

class EventEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override { spy->ListenTo(emitter.get()); }
  // The reference of the new object is adopted, which makes the returned holder its owner. A
  // temporary lives until the end of the full expression, so Dispatch(Args(...).get()) has valid
  // arguments for the whole call.
  static ZORVar<ZORElecVisuSYPEventArgs> Args(ZORSYPEvent* i_event, const char* i_id) {
    return ZORVar<ZORElecVisuSYPEventArgs>::Adopt(new ZORElecVisuSYPEventArgs(i_event, i_id));
  }
  // Declared first so that it captures checks from the making of the emitter onwards and, as
  // members are destroyed in reverse order, outlives the emitter and the spy.
  ZORCheckLogCapture checks;
  ZORElecVisuEventEmitter_var emitter = ZORNew<Emitter>();
  ZORVar<ZORVisuEventSpy> spy = ZORNew<ZORVisuEventSpy>();
};

struct EventCase {
  const char* name;
  ZORSYPEvent* (*accessor)();
};
// GoogleTest finds this overload by argument-dependent lookup and prints the event name for a
// parameter instead of its raw bytes.
void PrintTo(const EventCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class EmitterEventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(EmitterEventTest, each_event_is_made_once_by_the_emitters_factory) {
  ZORSYPEvent* event = GetParam().accessor();
  ASSERT_NE(event, nullptr);
  // Handlers are added and arguments are built with separate accessor calls, so each call has to
  // yield the same event object.
  EXPECT_EQ(GetParam().accessor(), event);
  EXPECT_EQ(event->GetName(), ZORString(GetParam().name));
  EXPECT_EQ(event->GetPropagationMode(), 2);
  EXPECT_EQ(event->GetArgumentClass(), ZORString("ZORSYPEventArgs"));
  EXPECT_EQ(event->GetOwnerClass(), ZORString("ZORElecVisuEventEmitter"));
  EXPECT_EQ(Emitter::GetEventFactory()->Find(GetParam().name), event);
}

INSTANTIATE_TEST_SUITE_P(Events, EmitterEventTest,
                         ::testing::Values(EventCase{"ActionChecked", &Emitter::ActionChecked},
                                           EventCase{"ActionUnchecked", &Emitter::ActionUnchecked},
                                           EventCase{"ActionLaunched", &Emitter::ActionLaunched},
                                           EventCase{"ActionSettingsChanged", &Emitter::ActionSettingsChanged}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(EventEmitterTest, the_emitter_and_its_arguments_answer_the_object_model) {
  EXPECT_STREQ(emitter->IsA(), "ZORElecVisuEventEmitter");
  EXPECT_TRUE(emitter->IsAKindOf("ZORBaseUnknown"));
  EXPECT_STREQ(Emitter::MetaObject()->GetFramework(), "ZORKivCommonUI");
  EXPECT_STREQ(Emitter::MetaObject()->GetLateType(), "ZORNull");
  EXPECT_STREQ(Emitter::MetaObject()->GetBase()->GetName(), "ZORBaseUnknown");
  EXPECT_TRUE(emitter->GetId().IsEmpty());
  // The arguments keep the meta-object queries of their base.
  EXPECT_STREQ(Args(Emitter::ActionChecked(), "A")->IsA(), "ZORSYPEventArgs");
}

TEST_F(EventEmitterTest, dispatch_reaches_the_emitters_handlers_with_the_element_id) {
  EXPECT_EQ(emitter->Dispatch(Args(Emitter::ActionChecked(), "ShowWireFilter").get()), 1);
  EXPECT_EQ(emitter->Dispatch(Args(Emitter::ActionSettingsChanged(), "ActionSettingsChanged").get()), 1);
  EXPECT_EQ(spy->heard, "ActionChecked(ShowWireFilter);ActionSettingsChanged(ActionSettingsChanged);");
  // The arguments were built without an origin, so Dispatch fills in the emitter itself.
  EXPECT_EQ(spy->lastOrigin, emitter.get());
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(EventEmitterTest, arguments_that_have_an_origin_keep_it) {
  auto origin = ZORNew<ZORBaseUnknown>();
  auto args = Args(Emitter::ActionLaunched(), "ElecVisuSettings");
  args->SetOrigin(origin.get());
  EXPECT_EQ(emitter->Dispatch(args.get()), 1);
  EXPECT_EQ(spy->lastOrigin, origin.get());
}

TEST_F(EventEmitterTest, null_arguments_or_arguments_without_event_reach_nobody) {
  EXPECT_EQ(emitter->Dispatch(nullptr), 0);
  // Null is reported under the parameter's name, and 0 tells the caller that no handler was
  // reached.
  EXPECT_EQ(checks.Reported(), "i_pArgs");
  EXPECT_EQ(emitter->Dispatch(ZORNew<ZORSYPEventArgs>().get()), 0);
  EXPECT_EQ(spy->heard, "");
}

TEST_F(EventEmitterTest, a_removed_handler_hears_nothing_more) {
  auto other = ZORNew<ZORVisuEventSpy>();
  // The handler is kept in a variable because RemoveHandler has to be given the same object that
  // AddHandler received.
  const auto handler = ZORSYPEventHandler::Create(other.get(), &ZORVisuEventSpy::OnEvent);
  EXPECT_EQ(emitter->AddHandler(Emitter::ActionChecked(), handler.get(), 0), S_OK);
  emitter->Dispatch(Args(Emitter::ActionChecked(), "A").get());
  EXPECT_EQ(emitter->RemoveHandler(Emitter::ActionChecked(), handler.get()), S_OK);
  // The first removal took the handler out, so a repeated one finds nothing and fails.
  EXPECT_EQ(emitter->RemoveHandler(Emitter::ActionChecked(), handler.get()), E_FAIL);
  emitter->Dispatch(Args(Emitter::ActionChecked(), "B").get());
  EXPECT_EQ(other->heard, "ActionChecked(A);");
  // The spy hears B while the removed handler does not, which shows that the event was still sent
  // and only that one registration ended.
  EXPECT_EQ(spy->heard, "ActionChecked(A);ActionChecked(B);");
}

// The OnAction handlers send their own event with the emitter's id,
// whatever the arguments they were given.
TEST_F(EventEmitterTest, the_on_action_handlers_send_their_own_event_with_the_emitters_id) {
  // No id is set yet, hence "ActionLaunched()" although the incoming arguments carry "Incoming".
  // The two calls after SetId give "(Bar1)", with null arguments as well.
  emitter->OnActionLaunched(nullptr, Args(Emitter::ActionChecked(), "Incoming").get());
  ZORUnicodeString id("Bar1");
  emitter->SetId(id);
  emitter->OnActionChecked(nullptr, nullptr);
  emitter->OnActionUnchecked(nullptr, Args(Emitter::ActionLaunched(), "Incoming").get());
  EXPECT_EQ(spy->heard, "ActionLaunched();ActionChecked(Bar1);ActionUnchecked(Bar1);");
  EXPECT_EQ(emitter->GetId(), ZORUnicodeString("Bar1"));
  EXPECT_EQ(checks.Reported(), "");
}

// A handler for other arguments is refused by the platform's check and
// the other handlers still hear the event.
class OtherArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(OtherArgs)
};
ZOR_IMPLEMENT_CLASS(OtherArgs, ZORSYPEventArgs, "ZORNull")

class OtherArgsSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(OtherArgsSpy)
 public:
  void OnOther(ZORBaseUnknown*, OtherArgs*) { ++calls; }
  int calls = 0;
};
ZOR_IMPLEMENT_CLASS(OtherArgsSpy, ZORBaseUnknown, "ZORNull")

TEST_F(EventEmitterTest, a_handler_of_another_argument_class_is_not_called) {
  auto other = ZORNew<OtherArgsSpy>();
  // This handler expects OtherArgs, but the dispatched arguments are of a class that does not
  // derive from it. The typed call is therefore not made: calls stays 0 and "pArgs" is reported,
  // while the spy added in SetUp still hears the event.
  emitter->AddHandler(Emitter::ActionChecked(), ZORSYPEventHandler::Create(other.get(), &OtherArgsSpy::OnOther), 0);
  EXPECT_EQ(emitter->Dispatch(Args(Emitter::ActionChecked(), "A").get()), 1);
  EXPECT_EQ(other->calls, 0);
  EXPECT_EQ(checks.Reported(), "pArgs");
  EXPECT_EQ(spy->heard, "ActionChecked(A);");
}
}  // namespace
