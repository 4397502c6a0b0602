/*
 * Checks who keeps a command alive and when it goes. A father holds its children, so tests follow
 * them through weak references or raw pointers while only the tree owns them. A command goes
 * either at once, with its last holder, or through a queue of requests that
 * ZORDelayedDestruction::Flush works off. The shape of the tree is compared as text, with the
 * children in brackets after their father's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORCommand.h"
#include "ZORCommandTreeText.h"
#include "ZORDelayedDestruction.h"
#include "ZORWeakRef.h"

namespace {

std::string Tree(const ZORCommand* i_command) { return ZORCommandTreeText(i_command); }

class CommandTest : public ::testing::Test {
 protected:
  // The queue is reached through static calls and outlives the fixture, so a request left in it
  // would count in the next test.
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  ZORCheckLogCapture checks;
};

TEST_F(CommandTest, father_owns_the_children_made_under_it) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORWeakRef<ZORCommand> child = ZORNew<ZORCommand>(root.get(), "a").get();
  ZORNew<ZORCommand>(child.Get(), "a1");
  ZORNew<ZORCommand>(root.get(), "b");
  // The creators' handles are gone: the fathers keep the children.
  ASSERT_TRUE(child.IsAlive());
  EXPECT_EQ(Tree(root.get()), "root[a[a1] b]");
  EXPECT_EQ(child.Get()->GetFather(), root.get());
  EXPECT_EQ(root->FindChild("b")->GetName(), "b");
  EXPECT_EQ(root->FindChild("a1"), nullptr);  // direct children only
  // With two children, index 2 is the first one past the end; it gives null, as a negative index
  // does.
  EXPECT_EQ(root->GetChild(2), nullptr);
  EXPECT_EQ(root->GetChild(-1), nullptr);
}

TEST_F(CommandTest, set_father_moves_the_command_and_its_subtree) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORCommand* a = ZORNew<ZORCommand>(root.get(), "a").get();
  ZORCommand* b = ZORNew<ZORCommand>(root.get(), "b").get();
  ZORNew<ZORCommand>(a, "a1");
  EXPECT_EQ(a->SetFather(b), S_OK);
  EXPECT_EQ(Tree(root.get()), "root[b[a[a1]]]");
  EXPECT_EQ(a->GetFather(), b);
}

TEST_F(CommandTest, a_father_below_the_command_is_refused) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORCommand* a = ZORNew<ZORCommand>(root.get(), "a").get();
  ZORCommand* a1 = ZORNew<ZORCommand>(a, "a1").get();
  // With a1 as father of a, each would hold the other and the pair would hang loose from the root.
  EXPECT_EQ(a->SetFather(a1), E_INVALIDARG);
  EXPECT_EQ(a->SetFather(a), E_INVALIDARG);
  EXPECT_EQ(Tree(root.get()), "root[a[a1]]");
  EXPECT_NE(checks.Reported(), "");
}

TEST_F(CommandTest, destroyed_father_releases_its_children_and_detaches_held_ones) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORWeakRef<ZORCommand> released = ZORNew<ZORCommand>(root.get(), "released").get();
  ZORVar<ZORCommand> held = ZORNew<ZORCommand>(root.get(), "held");
  // The root's handle was the last one. "released" goes with it, while "held" has a handle of its
  // own and must be left with a null father, not a pointer to the destroyed one.
  root = nullptr;
  EXPECT_FALSE(released.IsAlive());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->GetFather(), nullptr);
}

TEST_F(CommandTest, delayed_destruction_happens_only_at_the_flush) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORWeakRef<ZORCommand> doomed = ZORNew<ZORCommand>(root.get(), "doomed").get();
  ZORWeakRef<ZORCommand> grandChild = ZORNew<ZORCommand>(doomed.Get(), "leaf").get();
  doomed.Get()->RequestDelayedDestruction();
  doomed.Get()->RequestDelayedDestruction();  // queued once
  EXPECT_EQ(ZORDelayedDestruction::GetPendingCount(), 1);
  // Given the request, when nothing flushes, then the command is untouched.
  EXPECT_EQ(Tree(root.get()), "root[doomed[leaf]]");
  EXPECT_TRUE(doomed.Get()->IsDestructionRequested());

  // Flush counts the requests carried out: the result is 1, since the leaf goes with its father
  // without being queued.
  EXPECT_EQ(ZORDelayedDestruction::Flush(), 1);
  EXPECT_FALSE(doomed.IsAlive());
  EXPECT_FALSE(grandChild.IsAlive());
  EXPECT_EQ(Tree(root.get()), "root");
  EXPECT_EQ(ZORDelayedDestruction::GetPendingCount(), 0);
}

TEST_F(CommandTest, flushed_command_that_someone_holds_leaves_the_tree_and_lives) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORVar<ZORCommand> kept = ZORNew<ZORCommand>(root.get(), "kept");
  ZORWeakRef<ZORCommand> child = ZORNew<ZORCommand>(kept.get(), "child").get();
  kept->RequestDelayedDestruction();
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(kept->GetFather(), nullptr);
  // Being held saves the command itself but not its subtree, which the flush has released.
  EXPECT_EQ(kept->GetChildCount(), 0);
  EXPECT_FALSE(child.IsAlive());
  EXPECT_EQ(Tree(root.get()), "root");
}

// A command whose destruction requests another's: both go in one flush.
class ChainedCommand : public ZORCommand {
  ZOR_DECLARE_CLASS(ChainedCommand)
 public:
  ChainedCommand(ZORCommand* i_father, ZORCommand* i_next) : ZORCommand(i_father, "chained"), _next(i_next) {}
  ~ChainedCommand() override {
    if (ZORCommand* next = _next.Get()) next->RequestDelayedDestruction();
  }

 private:
  // Weak, so it neither keeps the next command alive nor dangles if that one goes first.
  ZORWeakRef<ZORCommand> _next;
};
ZOR_IMPLEMENT_CLASS(ChainedCommand, ZORCommand, "ZORNull")

TEST_F(CommandTest, destruction_requested_during_the_flush_is_done_by_the_same_flush) {
  auto root = ZORNew<ZORCommand>(nullptr, "root");
  ZORWeakRef<ZORCommand> next = ZORNew<ZORCommand>(root.get(), "next").get();
  ZORNew<ChainedCommand>(root.get(), next.Get())->RequestDelayedDestruction();
  // The chained command is the first; its destructor queues "next" while Flush is running, which
  // makes two.
  EXPECT_EQ(ZORDelayedDestruction::Flush(), 2);
  EXPECT_FALSE(next.IsAlive());
  EXPECT_EQ(Tree(root.get()), "root");
}

}  // namespace
