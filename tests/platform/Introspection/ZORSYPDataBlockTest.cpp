/*
 * Exercises records made by a ZORSYPDataBlockFactory: their defaults, writes by name, change
 * announcements, and named handlers. The fixture declares four properties, makes one record and
 * attaches a BlockWatcher, whose text then tells what was announced and in which order. Properties
 * have to be declared before the record is made, because a record keeps the declarations of that
 * moment. Small listener classes keep arguments, write a second record, or remove and release
 * things from inside their own call, to pin down what must stay alive during an announcement.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORSYPDataBlockStandin.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORWeakRef.h"

namespace {

// Collects what it hears as one text, each name followed by a semicolon, so a single comparison
// checks the names, their number and their order.
class BlockWatcher : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(BlockWatcher)
 public:
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    // A sender other than origin puts a "?" before the names, so an expected text such as "Index;"
    // also proves who sent the change.
    heard += (i_sender == origin ? "" : "?");
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  void OnPressed(ZORBaseUnknown*, ZORSYPEventArgs*) { heard += "pressed;"; }
  std::string heard;
  // Compared and never dereferenced. It is a plain pointer so that the watcher does not keep the
  // record alive, which the tests that drop a record depend on.
  ZORBaseUnknown* origin = nullptr;
};
ZOR_IMPLEMENT_CLASS(BlockWatcher, ZORBaseUnknown, "ZORNull")

class DataBlockTest : public ::testing::Test {
 protected:
  // The third argument is 0 for the writable properties and 1 for Fixed, which refuses writes.
  // Index starts at -1 and TextLabel empty; the write cases count as changes or not against these
  // values.
  void SetUp() override {
    factory->AddProperty("Index", "int", 0, ZORBoxingOfint::Box(-1));
    factory->AddProperty("TextLabel", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
    factory->AddProperty("Fixed", "int", 1, ZORBoxingOfint::Box(9));
    factory->AddProperty("Owner", "BlockWatcher", 0, nullptr);
    block = factory->CreateDataBlock();
    watcher->origin = block.get();
    // Kept as a member because RemoveHandler has to be given the same handler object that was
    // added.
    handler = ZORSYPEventHandler::Create(watcher.get(), &BlockWatcher::OnChanged);
    block->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);
  }
  int IntOf(const char* i_name) {
    int value = 0;
    // A failed unbox is reported with the property's name and the helper then returns 0, which
    // differs from the defaults -1 and 9.
    EXPECT_EQ(ZORBoxingOfint::Unbox(block->GetProperty(i_name), value), S_OK) << i_name;
    return value;
  }
  ZORSYPDataBlockFactory_var factory = ZORNew<ZORSYPDataBlockFactory>();
  ZORVar<BlockWatcher> watcher = ZORNew<BlockWatcher>();
  ZORSYPEventHandler_var handler;
  ZORSYPDataBlock_var block;
};

TEST_F(DataBlockTest, new_record_holds_the_declared_defaults) {
  EXPECT_EQ(IntOf("Index"), -1);
  EXPECT_EQ(IntOf("Fixed"), 9);
  EXPECT_FALSE(block->GetProperty("Owner"));
  // An unknown name and an unset object both read as null, so the result of GetProperty alone does
  // not tell them apart.
  EXPECT_FALSE(block->GetProperty("Missing"));
  EXPECT_TRUE(ZORISYPIntrospectable_var(block.get()));
}

// One write to a fresh record: the property, the value, the code that SetProperty must return, and
// the text the watcher must have afterwards.
struct WriteCase {
  const char* name;
  const char* property;
  // Makes the value when the test runs, so no boxed object is shared between cases or lives in the
  // list.
  ZORBaseUnknown_var (*value)();
  HRESULT expected;
  const char* heard;
};
void PrintTo(const WriteCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Takes the parameter through WithParamInterface because DataBlockTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class DataBlockWriteTest : public DataBlockTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(DataBlockWriteTest, write_by_name) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(block->SetProperty(c.property, c.value()), c.expected);
  EXPECT_EQ(watcher->heard, c.heard);
}

// Success and announcement are separate matters. Index holds -1, so writing -1 gives S_OK and
// silence, while true is taken as an int, differs from -1 and is announced. Null equals an unset
// Owner and passes quietly, but an int cannot hold it. A value that does not fit gives
// E_INVALIDARG; a property that is unknown or read-only gives E_FAIL.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataBlockWriteTest,
    ::testing::Values(
        WriteCase{"changed_int_is_announced", "Index", [] { return ZORBoxingOfint::Box(3); }, S_OK, "Index;"},
        WriteCase{"equal_value_is_not_announced", "Index", [] { return ZORBoxingOfint::Box(-1); }, S_OK, ""},
        WriteCase{"bool_goes_into_an_int", "Index", [] { return ZORBoxingOfbool::Box(true); }, S_OK, "Index;"},
        WriteCase{"wrong_type_is_refused", "TextLabel", [] { return ZORBoxingOfint::Box(1); }, E_INVALIDARG, ""},
        WriteCase{"null_into_a_held_int_is_refused", "Index", [] { return ZORBaseUnknown_var(); }, E_INVALIDARG, ""},
        WriteCase{"null_into_an_unset_object_changes_nothing", "Owner", [] { return ZORBaseUnknown_var(); }, S_OK, ""},
        WriteCase{"read_only_is_refused", "Fixed", [] { return ZORBoxingOfint::Box(1); }, E_FAIL, ""},
        WriteCase{"unknown_is_refused", "Nothing", [] { return ZORBoxingOfint::Box(1); }, E_FAIL, ""},
        WriteCase{"object_of_another_class_is_refused", "Owner",
                  [] { return ZORBaseUnknown_var(ZORNew<ZORSYPDataBlockFactory>().get()); }, E_INVALIDARG, ""},
        WriteCase{"object_of_the_class_is_taken", "Owner",
                  [] { return ZORBaseUnknown_var(ZORNew<BlockWatcher>().get()); }, S_OK, "Owner;"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(DataBlockTest, written_value_reads_back_and_removed_handler_hears_nothing) {
  EXPECT_EQ(block->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("wire")), S_OK);
  ZORUnicodeString text;
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(block->GetProperty("TextLabel"), text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("wire"));
  block->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);
  // This write does change the value, from "wire" to "cable", so the silence can come only from
  // the removed handler.
  block->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("cable"));
  EXPECT_EQ(watcher->heard, "TextLabel;");
}

// Hears changes and keeps the arguments of the first one.
class ArgsKeeper : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ArgsKeeper)
 public:
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    // Holding a reference past the call is the point: if the record reused its arguments object
    // for the next change, the kept one would show the later name.
    if (!kept) kept = i_args;
    ++calls;
  }
  ZORVar<ZORSYPPropertiesChangedEventArgs> kept;
  int calls = 0;
};
ZOR_IMPLEMENT_CLASS(ArgsKeeper, ZORBaseUnknown, "ZORNull")

// Writes a second record from the first one's handler, and tells what
// each call saw.
class ChainedWriter : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ChainedWriter)
 public:
  // Notes the arguments before and after the nested write. If both announcements shared one
  // arguments object, the second note would show TextLabel or the other record's origin.
  void OnFirst(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    heard += std::string(i_sender == i_args->GetOrigin() ? "first:" : "?:") + Names(*i_args);
    // The other record's handlers run inside this call, so their entry lands between the two
    // entries written here.
    next->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("chained"));
    heard += std::string(i_sender == i_args->GetOrigin() ? "first-after:" : "?:") + Names(*i_args);
  }
  void OnOther(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    heard += std::string(i_sender == next && i_args->GetOrigin() == next ? "other:" : "?:") + Names(*i_args);
  }
  static std::string Names(const ZORSYPPropertiesChangedEventArgs& i_args) {
    std::string names;
    for (const auto& name : i_args.GetModifiedProperties()) names += ZORUtf8(name) + ";";
    return names;
  }
  // Not owned; the test has to keep the record alive while the handler may run.
  ZORSYPDataBlock* next = nullptr;
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(ChainedWriter, ZORBaseUnknown, "ZORNull")

TEST_F(DataBlockTest, arguments_kept_by_a_handler_are_not_reused) {
  auto keeper = ZORNew<ArgsKeeper>();
  block->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                    ZORSYPEventHandler::Create(keeper.get(), &ArgsKeeper::OnChanged));
  block->SetProperty("Index", ZORBoxingOfint::Box(1));
  block->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("x"));
  // A change on another record of the same factory gives a reused arguments object one more chance
  // to show itself. The keeper listens to the first record only, so its count stays at 2.
  auto other = factory->CreateDataBlock();
  other->SetProperty("Index", ZORBoxingOfint::Box(2));
  ASSERT_TRUE(keeper->kept);
  EXPECT_EQ(keeper->calls, 2);
  EXPECT_EQ(keeper->kept->GetModifiedProperties().Size(), 1);
  EXPECT_TRUE(keeper->kept->IsPropertyModified("Index"));
  EXPECT_EQ(keeper->kept->GetOrigin(), block.get());
  EXPECT_EQ(watcher->heard, "Index;TextLabel;");
}

TEST_F(DataBlockTest, named_handler_reaches_its_target) {
  EXPECT_EQ(factory->AddEventHandler("OnRowItemPressed", nullptr), E_INVALIDARG);
  // After the refused null, the same name is still free and is accepted here.
  auto pressed = ZORSYPEventHandler::Create(watcher.get(), &BlockWatcher::OnPressed);
  EXPECT_EQ(factory->AddEventHandler("OnRowItemPressed", pressed), S_OK);
  // Records keep the declarations they were made with.
  EXPECT_EQ(ZORSYPDataBlockStandin::FindEventHandler(*block, "OnRowItemPressed"), nullptr);
  auto later = factory->CreateDataBlock();
  ZORSYPEventHandler* found = ZORSYPDataBlockStandin::FindEventHandler(*later, "OnRowItemPressed");
  ASSERT_NE(found, nullptr);
  // Invoked directly and not through an event. OnPressed ignores the sender, so it does not matter
  // that the watcher's origin is the fixture's record and not this one.
  found->Invoke(later.get(), ZORNew<ZORSYPEventArgs>());
  EXPECT_EQ(watcher->heard, "pressed;");
}

TEST_F(DataBlockTest, declarations_are_checked) {
  // Index is already declared in SetUp, so a repeated name is refused just as the empty name below
  // is.
  EXPECT_EQ(factory->AddProperty("Index", "int", 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(factory->AddProperty("", "int", 0, nullptr), E_INVALIDARG);
}

// Given records of one factory, When each is written, Then each keeps its
// own values, also strings held in the record itself.
TEST_F(DataBlockTest, records_keep_their_own_values) {
  auto other = factory->CreateDataBlock();
  // A text of 30 characters here and one of 6 in the other record, so that a long and a short text
  // are both held at the same time.
  ASSERT_EQ(block->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("a longer text than a short one")), S_OK);
  ASSERT_EQ(other->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box("splice")), S_OK);
  ASSERT_EQ(other->SetProperty("Index", ZORBoxingOfint::Box(7)), S_OK);
  ZORUnicodeString text;
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(block->GetProperty("TextLabel"), text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("a longer text than a short one"));
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(other->GetProperty("TextLabel"), text), S_OK);
  EXPECT_EQ(text, ZORUnicodeString("splice"));
  // The 7 written to the other record must not show here, where the default was never replaced.
  EXPECT_EQ(IntOf("Index"), -1);
  // FindText gives the address of the text and no box, and null for a property that holds no text,
  // as for Index below.
  const ZORUnicodeString* viewed = ZORSYPDataBlockStandin::FindText(*other, "TextLabel");
  ASSERT_NE(viewed, nullptr);
  EXPECT_EQ(*viewed, ZORUnicodeString("splice"));
  EXPECT_EQ(ZORSYPDataBlockStandin::FindText(*other, "Index"), nullptr);
}

// Given a handler after the first, When the first is removed and the
// records change, Then the others still hear, in the order added.
TEST_F(DataBlockTest, handlers_after_the_first_hear_in_order) {
  auto second = ZORNew<BlockWatcher>();
  // Without this the watcher would mark each entry with "?", since its origin starts as null.
  second->origin = block.get();
  auto secondHandler = ZORSYPEventHandler::Create(second.get(), &BlockWatcher::OnChanged);
  ASSERT_EQ(block->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), secondHandler), S_OK);
  block->SetProperty("Index", ZORBoxingOfint::Box(1));
  EXPECT_EQ(block->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), handler), S_OK);
  // The first removal took out the only entry of this handler, so a second one finds nothing and
  // fails.
  EXPECT_EQ(block->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), handler), E_FAIL);
  block->SetProperty("Index", ZORBoxingOfint::Box(2));
  EXPECT_EQ(watcher->heard, "Index;");
  // The change from -1 to 1 reached both watchers; the change from 1 to 2 came after the removal
  // and reached this one alone.
  EXPECT_EQ(second->heard, "Index;Index;");
  EXPECT_EQ(block->AddHandler(nullptr, secondHandler), E_INVALIDARG);
}

// Acts on the record it hears from inside its own call.
class RecordActor : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(RecordActor)
 public:
  // The order of the steps matters. The record is used first and released afterwards, because
  // releasing it may destroy it, and the handler's state is read last, when all that could end it
  // has happened.
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs*) {
    ++calls;
    // The cast holds only while this handler is added to records and to no other kind of sender.
    auto* record = static_cast<ZORSYPDataBlock*>(i_sender);
    if (removeItself) record->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), self.Get());
    // Taking the handler out of the member while adding it makes this happen once, even if the
    // actor is called again.
    if (added) record->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), std::exchange(added, nullptr));
    if (dropRecord) held = nullptr;
    selfAliveInCall = self.IsAlive();
  }
  // Weak, because an owning reference would keep the handler alive and make the lifetime checks
  // pass for the wrong reason.
  ZORWeakRef<ZORSYPEventHandler> self;
  ZORSYPEventHandler_var added;
  // In the cases that drop the record this is its last owner, so clearing it during the call ends
  // the record's ownership from outside.
  ZORSYPDataBlock_var held;
  bool removeItself = false;
  bool dropRecord = false;
  bool selfAliveInCall = false;
  int calls = 0;
};
ZOR_IMPLEMENT_CLASS(RecordActor, ZORBaseUnknown, "ZORNull")

struct ActCase {
  const char* name;
  bool removeItself;
  bool dropRecord;
  bool addHandler;
};
void PrintTo(const ActCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Not built on DataBlockTest, whose SetUp would attach a handler of its own; here the actor's
// handler must be the only one on the record.
class RecordActTest : public ::testing::TestWithParam<ActCase> {};

// Given a record whose only handler, held by the record alone, acts on it
// during its call, When the record changes twice, Then the handler lives
// to the end of its call, a removed handler hears no more, and a handler
// added during the call hears from the next change on.
TEST_P(RecordActTest, a_handler_acting_on_its_record_during_its_call) {
  const ActCase& c = GetParam();
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  // Starts at 1, so writing 0 and later 1 again are both real changes and both announced.
  factory->AddProperty("CheckState", "int", 0, ZORBoxingOfint::Box(1));
  auto actor = ZORNew<RecordActor>();
  auto watcher = ZORNew<BlockWatcher>();
  ZORSYPDataBlock_var record = factory->CreateDataBlock();
  // Reaches the record and tells whether it lives, without adding an owner.
  ZORWeakRef<ZORSYPDataBlock> recordRef(record.get());
  watcher->origin = record.get();
  {
    // The inner scope ends the local reference, which leaves the record as the handler's only
    // owner.
    auto handler = ZORSYPEventHandler::Create(actor.get(), &RecordActor::OnChanged);
    actor->self = handler.get();
    record->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);
  }
  actor->removeItself = c.removeItself;
  actor->dropRecord = c.dropRecord;
  if (c.addHandler) actor->added = ZORSYPEventHandler::Create(watcher.get(), &BlockWatcher::OnChanged);
  // Moves the test's reference to the actor and leaves record null, so the write below has to go
  // through recordRef.
  if (c.dropRecord) actor->held = std::exchange(record, nullptr);
  // The write must report success even where the record loses its last owner in the middle of the
  // announcement.
  EXPECT_EQ(recordRef.Get()->SetProperty("CheckState", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_TRUE(actor->selfAliveInCall);
  // Once the call is over nothing may hold the handler any longer, if either its removal or the
  // end of the record has released it.
  EXPECT_EQ(actor->self.IsAlive(), !c.removeItself && !c.dropRecord);
  EXPECT_EQ(recordRef.IsAlive(), !c.dropRecord);
  // A handler added during the announcement does not hear the change being announced.
  EXPECT_EQ(watcher->heard, "");
  // With the record gone, record is null and there is nothing left to write to.
  if (c.dropRecord) return;
  record->SetProperty("CheckState", ZORBoxingOfint::Box(1));
  // A handler that removed itself heard the first change only; one that stayed hears this one too.
  EXPECT_EQ(actor->calls, c.removeItself ? 1 : 2);
  EXPECT_EQ(watcher->heard, c.addHandler ? "CheckState;" : "");
}

// Removing and dropping are also tried together, because then both owners that could keep the
// handler alive let go within the same call.
INSTANTIATE_TEST_SUITE_P(Acts, RecordActTest,
                         ::testing::Values(ActCase{"removes_itself", true, false, false},
                                           ActCase{"drops_the_record", false, true, false},
                                           ActCase{"removes_itself_and_drops_the_record", true, true, false},
                                           ActCase{"adds_a_handler", false, false, true},
                                           ActCase{"removes_itself_and_adds_a_handler", true, false, true}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// Given a change announced while another record announces (a handler
// writing a second record), Then both are heard with their own origin and
// name.
TEST_F(DataBlockTest, a_change_announced_inside_another_is_heard_with_its_own_arguments) {
  auto other = factory->CreateDataBlock();
  auto chained = ZORNew<ChainedWriter>();
  // The two handlers share one target and so write into one text, which is what makes the order of
  // nested calls visible.
  chained->next = other.get();
  other->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                    ZORSYPEventHandler::Create(chained.get(), &ChainedWriter::OnOther));
  block->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                    ZORSYPEventHandler::Create(chained.get(), &ChainedWriter::OnFirst));
  block->SetProperty("Index", ZORBoxingOfint::Box(4));
  EXPECT_EQ(chained->heard, "first:Index;other:TextLabel;first-after:Index;");
  // The watcher is attached to the first record alone, so the nested change of the second must not
  // reach it.
  EXPECT_EQ(watcher->heard, "Index;");
}

}  // namespace
