/*
 * Tests how an event travels from a source to its handlers. TestSource sends arguments along a
 * path built over its own handler list, and each TestListener writes to one shared text when it is
 * called and when it is destroyed. That text shows the order of calls and lifetimes together. Most
 * of the tests change the situation from inside a handler, through onCall: they add or remove
 * handlers, release the listener or the source, or consume the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

namespace {

// Global because destructors write to it too, possibly after the fixture's own members are gone.
std::string spy;

class TestSource : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestSource)
 public:
  static ZORSYPEventFactory* GetEventFactory() {
    static ZORSYPEventFactory factory;
    return &factory;
  }
  static ZORSYPEvent* Clicked() {
    // The static makes the event once, on the first call. Handlers are added and removed under
    // this pointer, so each caller must get the same one.
    static ZORSYPEvent* const event =
        GetEventFactory()->NewEvent("Clicked", 2, ZORSYPEventArgs::MetaObject(), TestSource::MetaObject());
    return event;
  }
  int Dispatch(ZORSYPEventArgs* i_args) {
    // The second argument, the class-level list, is null here, so only the source's own handlers
    // are on the path.
    ZORSYPSingleEventPathBuilder builder(&handlers, nullptr);
    return ZORSYPHandlersInspection::DispatchAlong(builder, this, i_args);
  }
  int Fire() { return Dispatch(ZORNew<ZORSYPEventArgs>(Clicked())); }
  ZORSYPEventHandlersSupport handlers;
};
ZOR_IMPLEMENT_CLASS(TestSource, ZORBaseUnknown, "ZORNull")

class TestListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestListener)
 public:
  TestListener() = default;
  explicit TestListener(std::string i_name) : name(std::move(i_name)) {}
  ~TestListener() override { spy += "~" + name + ";"; }
  void OnClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
    spy += name + "(" + i_sender->IsA() + "," + (i_args->GetOrigin() == i_sender ? "origin" : "?") + ");";
    // Runs last because it may release this very listener; no member is used after it returns.
    if (onCall) onCall();
  }
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs*) { spy += name + ".changed;"; }
  std::string name;
  std::function<void()> onCall;
};
ZOR_IMPLEMENT_CLASS(TestListener, ZORBaseUnknown, "ZORNull")

class EventsTest : public ::testing::Test {
 protected:
  // Listeners destroyed at the end of the previous test have left their "~" entries, which would
  // spoil the next comparison.
  void SetUp() override { spy.clear(); }
  ZORVar<TestListener> Listen(const char* i_name) {
    auto listener = ZORNew<TestListener>(i_name);
    auto handler = ZORSYPEventHandler::Create(listener.get(), &TestListener::OnClicked);
    source->handlers.AddHandler(TestSource::Clicked(), handler);
    // Kept in the order of the Listen calls, so handlers[1] belongs to the second listener. This
    // reference also lets a handler outlive its target.
    handlers.push_back(handler);
    return listener;
  }
  ZORVar<TestSource> source = ZORNew<TestSource>();
  std::vector<ZORSYPEventHandler_var> handlers;
  ZORCheckLogCapture checks;
};

TEST_F(EventsTest, event_is_made_once_with_its_description) {
  ZORSYPEvent* event = TestSource::Clicked();
  EXPECT_EQ(event, TestSource::Clicked());
  EXPECT_EQ(event->GetName(), "Clicked");
  EXPECT_EQ(event->GetPropagationMode(), 2);
  EXPECT_EQ(event->GetArgumentClass(), "ZORSYPEventArgs");
  EXPECT_EQ(event->GetOwnerClass(), "TestSource");
}

TEST_F(EventsTest, event_reaches_every_added_handler_and_no_removed_one) {
  auto a = Listen("a");
  auto b = Listen("b");
  auto c = Listen("c");
  EXPECT_EQ(source->handlers.RemoveHandler(TestSource::Clicked(), handlers[1]), S_OK);
  EXPECT_EQ(source->handlers.RemoveHandler(TestSource::Clicked(), handlers[1]), E_FAIL);
  // Two handlers are called but the result is 1, so it is not a count of handlers; null arguments
  // give 0.
  EXPECT_EQ(source->Fire(), 1);
  EXPECT_EQ(spy, "a(TestSource,origin);c(TestSource,origin);");
}

TEST_F(EventsTest, null_arguments_dispatch_nothing) {
  auto a = Listen("a");
  EXPECT_EQ(source->Dispatch(nullptr), 0);
  EXPECT_EQ(spy, "");
}

TEST_F(EventsTest, handler_whose_target_is_gone_is_not_called) {
  { auto gone = Listen("gone"); }
  auto kept = Listen("kept");
  // Drops the "~gone;" entry written when the first listener ended, which also shows that a
  // handler does not keep its target alive.
  spy.clear();
  source->Fire();
  EXPECT_EQ(spy, "kept(TestSource,origin);");
}

TEST_F(EventsTest, handlers_added_or_removed_during_a_dispatch) {
  auto a = Listen("a");
  auto b = Listen("b");
  ZORVar<TestListener> late;
  // On the second event the removal finds nothing and late is already set, so the lists change
  // only during the first.
  a->onCall = [&] {
    source->handlers.RemoveHandler(TestSource::Clicked(), handlers[1]);
    if (!late) late = Listen("late");
  };
  source->Fire();
  // b was removed before its turn and is skipped, while late, added in the same round, waits for
  // the next event.
  EXPECT_EQ(spy, "a(TestSource,origin);");
  spy.clear();
  source->Fire();
  EXPECT_EQ(spy, "a(TestSource,origin);late(TestSource,origin);");
}

TEST_F(EventsTest, object_releasing_itself_in_its_handler_does_not_break_the_dispatch) {
  auto self = Listen("self");
  auto after = Listen("after");
  // Detach gives up the reference without releasing it, so the Release inside the handler is the
  // last one and destroys the listener during its call.
  TestListener* raw = self.Detach();
  raw->onCall = [raw] { raw->Release(); };
  source->Fire();
  EXPECT_EQ(spy, "self(TestSource,origin);~self;after(TestSource,origin);");
}

TEST_F(EventsTest, source_destroyed_by_a_handler_finishes_the_dispatch_safely) {
  auto a = Listen("a");
  auto b = Listen("b");
  // The plain pointer is needed to start the dispatch, since the handler clears source meanwhile;
  // it is not used again afterwards.
  TestSource* raw = source.get();
  a->onCall = [&] { source = nullptr; };
  raw->Fire();
  EXPECT_FALSE(source);
  // The entry of b is made by calling IsA() on the sender, so the source has to live until the
  // last handler has run.
  EXPECT_EQ(spy, "a(TestSource,origin);b(TestSource,origin);");
}

TEST_F(EventsTest, arguments_of_another_class_are_reported_and_not_delivered) {
  auto listener = ZORNew<TestListener>("typed");
  // OnChanged wants ZORSYPPropertiesChangedEventArgs but Fire sends plain ZORSYPEventArgs. The
  // mismatch appears only when the handler is invoked, and it is reported there in place of a
  // call.
  auto handler = ZORSYPEventHandler::Create(listener.get(), &TestListener::OnChanged);
  source->handlers.AddHandler(TestSource::Clicked(), handler);
  source->Fire();
  EXPECT_EQ(spy, "");
  EXPECT_EQ(checks.Reported(), "pArgs");
}

TEST_F(EventsTest, consumed_event_stops_at_the_consuming_handler) {
  auto a = Listen("a");
  auto b = Listen("b");
  auto args = ZORNew<ZORSYPEventArgs>(TestSource::Clicked());
  // The mark is set on the arguments themselves, which are shared along the path, so b is no
  // longer reached.
  a->onCall = [&] { args->Consume(); };
  source->Dispatch(args);
  EXPECT_EQ(spy, "a(TestSource,origin);");
}

// Given the source's own list and a class-level list, a single-event path
// visits the own list first, then the class's; without an own list, or for
// arguments without an event, no path is built.
TEST_F(EventsTest, single_event_path_visits_the_own_list_then_the_class_list) {
  auto a = Listen("a");
  ZORSYPEventHandlersSupport classHandlers;
  auto b = ZORNew<TestListener>("b");
  auto handler = ZORSYPEventHandler::Create(b.get(), &TestListener::OnClicked);
  classHandlers.AddHandler(TestSource::Clicked(), handler);
  auto args = ZORNew<ZORSYPEventArgs>(TestSource::Clicked());
  // Set by hand because the path is dispatched directly, without the source's Dispatch; the
  // listeners compare this origin with the sender.
  args->SetOrigin(source.get());

  ZORSYPSingleEventPathBuilder builder(&source->handlers, &classHandlers);
  // The caller owns the path that the builder returns, so it goes straight into a unique_ptr.
  std::unique_ptr<ZORSYPEventPath> path(builder.BuildEventPath(args.get()));
  ASSERT_TRUE(path);
  path->Dispatch(args.get());
  EXPECT_EQ(spy, "a(TestSource,origin);b(TestSource,origin);");

  ZORSYPSingleEventPathBuilder without(nullptr, &classHandlers);
  EXPECT_EQ(without.BuildEventPath(args.get()), nullptr);
  EXPECT_EQ(builder.BuildEventPath(ZORNew<ZORSYPEventArgs>().get()), nullptr);
}

}  // namespace
