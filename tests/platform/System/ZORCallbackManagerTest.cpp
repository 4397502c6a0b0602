/*
 * Exercises callbacks entered with a publisher's callback manager under an event name and called
 * when that event is dispatched. The subscriber writes the arguments it receives into a text log,
 * which the tests compare with the expected calls. A hook in the subscriber lets a test remove
 * callbacks or release the publisher while a dispatch is still under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCallbackManager.h"
#include "ZORNotification.h"
#include "ZORObjectInspector.h"

namespace {

class TestSubscriber : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestSubscriber)
 public:
  // One call adds one entry, for example "Changed(sender,notif,d,1);". The data is read as a C
  // string, so tests must pass a null-terminated text or null, which shows as "-".
  void OnEvent(const char* i_event, void* i_sender, ZORNotification* i_notification, void* i_data, int i_id) {
    log += std::string(i_event) + "(" + (i_sender == expectedSender ? "sender" : "?") + "," +
           (i_notification ? "notif" : "null") + "," + (i_data ? static_cast<const char*>(i_data) : "-") + "," +
           std::to_string(i_id) + ");";
    // Runs after the entry is written, so the call is on record whatever the hook removes or
    // releases.
    if (onCall) onCall();
  }
  std::string log;
  void* expectedSender = nullptr;
  std::function<void()> onCall;
};
ZOR_IMPLEMENT_CLASS(TestSubscriber, ZORBaseUnknown, "ZORNull")

class CallbackTest : public ::testing::Test {
 protected:
  ZORBaseUnknown_var publisher = ZORNew<ZORBaseUnknown>();
  ZORVar<TestSubscriber> subscriber = ZORNew<TestSubscriber>();
  ZORVar<ZORNotification> notification = ZORNew<ZORNotification>();
  // Has to stay below publisher: members are initialised in the order of declaration, and this one
  // reads it.
  ZORCallbackManager* manager = GetDefaultCallbackManager(publisher);
  void SetUp() override { subscriber->expectedSender = publisher.get(); }
};

TEST_F(CallbackTest, callbacks_of_the_event_name_are_called_in_order_with_their_arguments) {
  char data[] = "d";
  const ZORCallback first = manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed", data);
  const ZORCallback second = manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Other");
  // Entering the same method for the same event twice gives two callbacks with their own ids, not
  // one.
  EXPECT_NE(first, second);
  manager->DispatchCallbacks("Changed", notification, publisher);
  EXPECT_EQ(subscriber->log, "Changed(sender,notif,d," + std::to_string(first) + ");Changed(sender,notif,-," +
                                 std::to_string(second) + ");");
}

TEST_F(CallbackTest, removed_callbacks_are_not_called) {
  const ZORCallback id = manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  EXPECT_TRUE(manager->RemoveCallback(id));
  EXPECT_FALSE(manager->RemoveCallback(id));
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Other");
  // Counts the "Changed" and "Other" entries just made; the one removed above no longer counts.
  EXPECT_EQ(manager->RemoveSubscriberCallbacks(subscriber.get()), 2);
  manager->DispatchCallbacks("Changed", notification, publisher);
  EXPECT_EQ(subscriber->log, "");
}

TEST_F(CallbackTest, a_subscriber_that_is_gone_is_not_called) {
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  // Drops the last reference, so the manager must not keep its subscribers alive. The dispatch
  // then has to skip the entry instead of calling into a destroyed object.
  subscriber = nullptr;
  manager->DispatchCallbacks("Changed", notification, publisher);
  EXPECT_EQ(ZORObjectInspector::GetCallbackCount(*manager), 0);
}

TEST_F(CallbackTest, a_callback_removed_during_the_dispatch_is_not_called_by_it) {
  auto other = ZORNew<TestSubscriber>();
  other->expectedSender = publisher.get();
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  manager->AddCallback(other.get(), &TestSubscriber::OnEvent, "Changed");
  // The subscriber was entered first, so its hook takes out the other's callback before that one's
  // turn comes in the same dispatch.
  subscriber->onCall = [&] { manager->RemoveSubscriberCallbacks(other.get()); };
  manager->DispatchCallbacks("Changed", notification, publisher);
  EXPECT_EQ(other->log, "");
}

TEST_F(CallbackTest, the_publisher_may_be_released_by_a_callback) {
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "Changed");
  // Releases the test's reference to the publisher in the first of two calls, so the dispatch has
  // to get through the second one afterwards. Clearing the empty handle again then does nothing.
  subscriber->onCall = [&] { publisher = nullptr; };
  // A raw pointer, so the test itself holds no further reference that would keep the publisher
  // alive.
  ZORBaseUnknown* sender = publisher.get();
  manager->DispatchCallbacks("Changed", notification, sender);
  EXPECT_FALSE(publisher);
}

class TestNamedNotification : public ZORNotification {
  ZOR_DECLARE_CLASS(TestNamedNotification)
 public:
  TestNamedNotification() : ZORNotification(0) {}
};
ZOR_IMPLEMENT_CLASS(TestNamedNotification, ZORNotification, "ZORNull")

TEST_F(CallbackTest, a_notification_travels_under_its_class_name) {
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "TestNamedNotification");
  // Entered under the base class's name to show that the match is exact: the dispatch below must
  // not call it.
  manager->AddCallback(subscriber.get(), &TestSubscriber::OnEvent, "ZORNotification");
  auto named = ZORNew<TestNamedNotification>();
  GetDefaultCallbackManager(publisher)->DispatchCallbacks(named.get(), publisher);
  // A null notification has no class name to travel under; the log shows that it calls nobody.
  manager->DispatchCallbacks(nullptr, publisher);
  EXPECT_EQ(subscriber->log, "TestNamedNotification(sender,notif,-,1);");
  EXPECT_EQ(ZORObjectInspector::GetCallbackCount(*manager, "TestNamedNotification"), 1);
  // A null event name matches no callback; it does not stand for all of them.
  EXPECT_EQ(ZORObjectInspector::GetCallbackCount(*manager, nullptr), 0);
  EXPECT_EQ(named->GetAutomaticDeletion(), 0);
}

}  // namespace
