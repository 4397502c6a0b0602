/*
 * Exercises an object model of counted references, interface queries, extensions, weak references
 * and meta classes. Macros tie the small test classes to their interfaces, and constants at
 * namespace scope enter extension factories in the interface dictionary before the tests run. A
 * ZORVar made from an object asks it for the handle's interface; the object answers itself or
 * through an extension that its dictionary entry creates on demand. The tests then compare
 * pointers, reference counts and the shared static counters, which have to be reset before a test
 * starts.
 */
#include <gtest/gtest.h>

#include "ZORBaseUnknown.h"
#include "ZORCheck.h"
#include "ZORCheckLogCapture.h"
#include "ZORInterfaceDictionary.h"
#include "ZORObjectInspector.h"
#include "ZORVar.h"
#include "ZORWeakRef.h"

namespace {

// Static because the dictionary's factories make painters without a way to hand them a counter.
// Squares raise constructed and destroyed, painters raise extensionsMade, so the two kinds can't
// be confused in a test.
struct Counters {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  static inline int extensionsMade = 0;
  static void Reset() { constructed = destroyed = extensionsMade = 0; }
};

class ZORITestShape : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORITestShape)
 public:
  virtual int Corners() = 0;
};
ZOR_DECLARE_IID(ZORITestShape);
ZOR_IMPLEMENT_INTERFACE(ZORITestShape, ZORBaseUnknown, "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")

class ZORITestColour : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORITestColour)
 public:
  virtual const char* Colour() = 0;
};
ZOR_DECLARE_IID(ZORITestColour);
ZOR_IMPLEMENT_INTERFACE(ZORITestColour, ZORBaseUnknown, "{1A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")

class TestSquare : public ZORITestShape {
  ZOR_DECLARE_CLASS(TestSquare)
 public:
  TestSquare() { ++Counters::constructed; }
  // A copy constructor written by hand has to name its base. Left out, the base would be
  // default-constructed, and the test on copied counts would no longer exercise the base's own
  // copying.
  TestSquare(const TestSquare& i_other) : ZORITestShape(i_other) { ++Counters::constructed; }
  ~TestSquare() override { ++Counters::destroyed; }
  int Corners() override { return 4; }
};
// The third argument is the late type. Extensions for squares are entered under "TestLateShape"
// and not under the class name, so the two texts have to stay equal or a square finds no painter.
ZOR_IMPLEMENT_CLASS(TestSquare, ZORITestShape, "TestLateShape")

// An extension that paints squares, entered for the late type of the squares.
class TestPainter : public ZORITestColour {
  ZOR_DECLARE_CLASS(TestPainter)
 public:
  TestPainter() { ++Counters::extensionsMade; }
  const char* Colour() override { return "red"; }
};
// The constant that follows exists for its initialiser: the comma drops what Declare gives back
// and yields true, which lets the call run at namespace scope before any test asks a square for
// its colour.
ZOR_IMPLEMENT_CLASS(TestPainter, ZORITestColour, "ZORNull")
const bool painterDeclared =
    (ZORInterfaceDictionary::Declare("TestLateShape", IID_ZORITestColour, &ZORToCreateBOA<TestPainter>), true);

class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Counters::Reset(); }
  // As a member it outlives the test body, so a check that fails unexpectedly and is never read
  // makes the test fail when the fixture goes.
  ZORCheckLogCapture checks;
};

TEST_F(ObjectModelTest, interface_identifier_is_parsed_from_its_text) {
  EXPECT_EQ(ZORIIDToString(IID_ZORITestShape), "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
  // The identifier of a class is derived from its name: the same text gives the same identifier,
  // and one more letter gives another.
  EXPECT_EQ(TestSquare::ClassId(), ZORMakeClassIID("TestSquare"));
  EXPECT_FALSE(TestSquare::ClassId() == ZORMakeClassIID("TestSquares"));
}

TEST_F(ObjectModelTest, meta_class_names_class_base_late_type_and_framework) {
  const ZORMetaClass* meta = TestSquare::MetaObject();
  EXPECT_STREQ(meta->GetName(), "TestSquare");
  EXPECT_STREQ(meta->GetBase()->GetName(), "ZORITestShape");
  EXPECT_STREQ(meta->GetLateType(), "TestLateShape");
  EXPECT_STREQ(meta->GetFramework(), "ZORPlatform");
  // The pointers are compared, so the registry has to hand out the class's one meta object and not
  // an equal copy.
  EXPECT_EQ(ZORMetaClassRegistry::Find("TestSquare"), meta);
  EXPECT_EQ(ZORMetaClassRegistry::Find("NoSuchClass"), nullptr);
}

TEST_F(ObjectModelTest, new_object_has_one_reference_and_last_release_destroys_it) {
  // Plain new leaves the creator owning the first reference, with no handle to give it back. The
  // count goes 1, 2 inside the block, 1 after it, and the explicit Release brings it to 0.
  auto* square = new TestSquare;
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*square), 1u);
  {
    ZORBaseUnknown_var held(square);
    EXPECT_EQ(ZORObjectInspector::GetRefCount(*square), 2u);
  }
  EXPECT_EQ(square->Release(), 0u);
  EXPECT_EQ(Counters::destroyed, 1);
}

TEST_F(ObjectModelTest, copying_an_object_never_copies_its_count) {
  auto square = ZORNew<TestSquare>();
  ZORBaseUnknown_var second(square.get());
  // The source stands at two references here, square and second, so a copied count would show as 2
  // instead of 1. The copy lives on the stack and ends with the scope, not by a Release.
  TestSquare copy(*square);
  EXPECT_EQ(ZORObjectInspector::GetRefCount(copy), 1u);
}

TEST_F(ObjectModelTest, handle_on_object_without_the_interface_is_null) {
  auto square = ZORNew<TestSquare>();
  ZORBaseUnknown_var any(square.get());
  // Making a handle from a handle of another type is a query, not a cast. On success it adds its
  // own reference, hence 3 below for square, any and shape.
  ZORVar<ZORITestShape> shape(any);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->Corners(), 4);
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*square), 3u);

  auto plain = ZORNew<ZORBaseUnknown>();
  ZORVar<ZORITestShape> none(plain.get());
  EXPECT_FALSE(none);
  // The failed query must leave no reference behind: the 1 is the one that plain itself holds.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*plain), 1u);
}

TEST_F(ObjectModelTest, query_miss_nulls_the_output_and_fails) {
  auto plain = ZORNew<ZORBaseUnknown>();
  // Starts as a non-null value that is never dereferenced, so the null found afterwards must have
  // been written by the failing query.
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(plain->QueryInterface(IID_ZORITestShape, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST_F(ObjectModelTest, extension_is_created_once_per_object_and_shares_its_count) {
  auto square = ZORNew<TestSquare>();
  // TestSquare has no ZORITestColour of its own. The first query makes a painter through the entry
  // of the late type, and the second must find that same painter again.
  ZORVar<ZORITestColour> first(square.get());
  ZORVar<ZORITestColour> second(square.get());
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_STREQ(first->Colour(), "red");
  EXPECT_EQ(Counters::extensionsMade, 1);
  EXPECT_EQ(first->GetImpl(), square.get());
  // The 3 are square, first and second: handles on the extension count on the object, and the
  // extension adds no reference of its own.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*square), 3u);

  auto other = ZORNew<TestSquare>();
  ZORVar<ZORITestColour> third(other.get());
  EXPECT_EQ(Counters::extensionsMade, 2);

  // The extension answers for the object's own interfaces too.
  ZORVar<ZORITestShape> back(first);
  // A query on the painter for the shape interface leads back to the square, so identity holds in
  // both directions.
  EXPECT_EQ(back.get(), square.get());
}

TEST_F(ObjectModelTest, extension_keeps_its_object_alive_and_dies_with_it) {
  ZORVar<ZORITestColour> colour;
  {
    auto square = ZORNew<TestSquare>();
    // Assigning a raw pointer queries as well. When the block ends, the square's own handle is
    // gone and the reference held through the painter is the last one, which is why nothing is
    // destroyed until colour is cleared.
    colour = square.get();
  }
  EXPECT_EQ(Counters::destroyed, 0);
  colour = nullptr;
  EXPECT_EQ(Counters::destroyed, 1);
}

TEST_F(ObjectModelTest, weak_reference_resolves_until_the_last_release) {
  ZORWeakRef<TestSquare> weak;
  ZORBaseUnknown_WR weakBase;
  {
    auto square = ZORNew<TestSquare>();
    weak = square.get();
    weakBase = square.get();
    EXPECT_EQ(weak.Get(), square.get());
    // Lock gives a temporary handle, so the count is 1 + 1 = 2 until the end of this statement.
    // The two weak references add nothing.
    EXPECT_EQ(ZORObjectInspector::GetRefCount(*weak.Lock()), 2u);
  }
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_EQ(weakBase.Get(), nullptr);
  EXPECT_FALSE(weak.Lock());
}

TEST_F(ObjectModelTest, dynamic_cast_goes_through_the_meta_class) {
  auto square = ZORNew<TestSquare>();
  ZORBaseUnknown* object = square.get();
  EXPECT_EQ(ZORSysDynamicCast<ZORITestShape>(object), square.get());
  // The painter is an extension of squares but not in their class chain. The cast follows the
  // chain, so it gives null where a query for ZORITestColour would succeed.
  EXPECT_EQ(SYPDynamicCast<TestPainter>(object), nullptr);
  EXPECT_EQ(ZORSysDynamicCast<TestSquare>(nullptr), nullptr);
  EXPECT_TRUE(square->IsAKindOf("ZORBaseUnknown"));
  EXPECT_TRUE(square->IsAKindOf("ZORITestShape"));
  EXPECT_FALSE(square->IsAKindOf("TestPainter"));
  EXPECT_STREQ(square->IsA(), "TestSquare");
}

TEST_F(ObjectModelTest, dictionary_entry_without_extension_only_records_the_interface) {
  // The dictionary is shared by the whole process and the entry is not taken out again, so the
  // test uses a type name that no class here has.
  ZORInterfaceDictionary::Declare("TestRecorded", IID_ZORITestShape);
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("TestRecorded", IID_ZORITestShape));
  EXPECT_FALSE(ZORInterfaceDictionary::Provides("TestRecorded", IID_ZORITestColour));
}

TEST_F(ObjectModelTest, checks_record_expression_file_and_line_and_return) {
  // Holds the line number of the check that follows, so the two statements must stay on adjacent
  // lines; anything put between them breaks the comparison below.
  const int line = __LINE__ + 1;
  const bool held = ZOR_CHECK_POINTER(static_cast<void*>(nullptr));
  EXPECT_FALSE(held);
  ZOR_CHECK_FAILURE("Bad thing");
  ASSERT_EQ(checks.Entries().size(), 2u);
  EXPECT_EQ(checks.Entries()[0].file, "ZORBaseUnknownTest");
  EXPECT_EQ(checks.Entries()[0].line, line);
  EXPECT_EQ(checks.Entries()[0].kind, ZORCheckKind::Pointer);
  EXPECT_EQ(checks.Reported(), "static_cast<void*>(nullptr);Bad thing");
}

}  // namespace

namespace {

// A shape whose base class asks for its colour while it is being built, and
// whose own class is entered with another painter: the object keeps one
// extension for the interface.
class TestBrush : public ZORITestColour {
  ZOR_DECLARE_CLASS(TestBrush)
 public:
  const char* Colour() override { return "blue"; }
};
ZOR_IMPLEMENT_CLASS(TestBrush, ZORITestColour, "ZORNull")

class TestEagerBase : public ZORITestShape {
  ZOR_DECLARE_CLASS(TestEagerBase)
 public:
  TestEagerBase() {
    // While this constructor runs, virtual calls still resolve to TestEagerBase, even for an
    // object that will be a TestEagerDerived. The lookup therefore uses the base's entry and makes
    // a TestPainter. The handle's reference comes and goes on top of the first one, so its release
    // does not destroy the half-built object.
    ZORVar<ZORITestColour> early(static_cast<ZORBaseUnknown*>(this));
    firstSeen = early.get();
  }
  int Corners() override { return 3; }
  // A plain pointer on purpose of ownership: extensions share the object's count, so a handle kept
  // here would hold the object alive through itself. The null is set before the constructor body
  // runs and does not overwrite what is stored there.
  ZORITestColour* firstSeen = nullptr;
};
ZOR_IMPLEMENT_CLASS(TestEagerBase, ZORITestShape, "ZORNull")

class TestEagerDerived : public TestEagerBase {
  ZOR_DECLARE_CLASS(TestEagerDerived)
};
ZOR_IMPLEMENT_CLASS(TestEagerDerived, TestEagerBase, "ZORNull")

const bool eagerDeclared =
    (ZORInterfaceDictionary::Declare("TestEagerBase", IID_ZORITestColour, &ZORToCreateBOA<TestPainter>),
     ZORInterfaceDictionary::Declare("TestEagerDerived", IID_ZORITestColour, &ZORToCreateBOA<TestBrush>), true);

TEST_F(ObjectModelTest, extension_made_during_a_base_constructor_stays_the_only_one) {
  auto shape = ZORNew<TestEagerDerived>();
  ASSERT_NE(shape->firstSeen, nullptr);
  // By now the object is a TestEagerDerived, whose own entry would make a TestBrush and answer
  // "blue". The extension already attached has to win, so the answer stays "red".
  ZORVar<ZORITestColour> later(shape.get());
  EXPECT_EQ(later.get(), shape->firstSeen);
  EXPECT_STREQ(later->Colour(), "red");
}

}  // namespace

namespace {

// Extensions of one class that answer an interface through their own, or
// do not: each object is answered by the first of its extensions that has
// it, also when objects of the class are asked one after the other.
class ZORITestFinish : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORITestFinish)
 public:
  virtual const char* Finish() = 0;
};
ZOR_DECLARE_IID(ZORITestFinish);
ZOR_IMPLEMENT_INTERFACE(ZORITestFinish, ZORBaseUnknown, "{2A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")

class ZORITestGloss : public ZORITestFinish {
  ZOR_DECLARE_CLASS(ZORITestGloss)
};
ZOR_DECLARE_IID(ZORITestGloss);
// Naming ZORITestFinish as the base lets an extension found for this interface answer for
// ZORITestFinish too.
ZOR_IMPLEMENT_INTERFACE(ZORITestGloss, ZORITestFinish, "{3A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")

class ZORITestMatt : public ZORITestFinish {
  ZOR_DECLARE_CLASS(ZORITestMatt)
};
ZOR_DECLARE_IID(ZORITestMatt);
ZOR_IMPLEMENT_INTERFACE(ZORITestMatt, ZORITestFinish, "{4A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")

class TestGlossCoat : public ZORITestGloss {
  ZOR_DECLARE_CLASS(TestGlossCoat)
 public:
  const char* Finish() override { return "gloss"; }
};
ZOR_IMPLEMENT_CLASS(TestGlossCoat, ZORITestGloss, "ZORNull")

class TestMattCoat : public ZORITestMatt {
  ZOR_DECLARE_CLASS(TestMattCoat)
 public:
  const char* Finish() override { return "matt"; }
};
ZOR_IMPLEMENT_CLASS(TestMattCoat, ZORITestMatt, "ZORNull")

class TestPanel : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestPanel)
};
// A panel implements none of the test interfaces. The entries that follow name gloss, matt and
// colour but not ZORITestFinish, so a finish can be reached just through an extension the object
// already has.
ZOR_IMPLEMENT_CLASS(TestPanel, ZORBaseUnknown, "ZORNull")

const bool coatsDeclared =
    (ZORInterfaceDictionary::Declare("TestPanel", IID_ZORITestGloss, &ZORToCreateBOA<TestGlossCoat>),
     ZORInterfaceDictionary::Declare("TestPanel", IID_ZORITestMatt, &ZORToCreateBOA<TestMattCoat>),
     ZORInterfaceDictionary::Declare("TestPanel", IID_ZORITestColour, &ZORToCreateBOA<TestPainter>), true);

TEST_F(ObjectModelTest, interface_of_several_extensions_is_answered_by_the_first_that_has_it) {
  auto glossFirst = ZORNew<TestPanel>();
  auto mattFirst = ZORNew<TestPanel>();
  auto painterFirst = ZORNew<TestPanel>();
  // The order of these queries is the set-up: it decides in which order the extensions are
  // attached. The temporary handles go at once, but the extensions stay with their panels. The
  // last panel gets its painter first, which has no finish and must be passed over for the gloss.
  ASSERT_TRUE(ZORVar<ZORITestGloss>(glossFirst.get()));
  ASSERT_TRUE(ZORVar<ZORITestMatt>(glossFirst.get()));
  ASSERT_TRUE(ZORVar<ZORITestMatt>(mattFirst.get()));
  ASSERT_TRUE(ZORVar<ZORITestGloss>(mattFirst.get()));
  ASSERT_TRUE(ZORVar<ZORITestColour>(painterFirst.get()));
  ASSERT_TRUE(ZORVar<ZORITestGloss>(painterFirst.get()));
  auto fresh = ZORNew<TestPanel>();
  // Panels of one class give different answers here, so an answer remembered for the class would
  // be wrong for the next object. The rounds and the repeated glossFirst put matt before gloss and
  // gloss before gloss.
  for (int round = 0; round < 3; ++round) {
    for (ZORBaseUnknown* panel : {glossFirst.get(), painterFirst.get(), mattFirst.get(), glossFirst.get()}) {
      const ZORVar<ZORITestFinish> finish(panel);
      ASSERT_TRUE(finish);
      EXPECT_STREQ(finish->Finish(), panel == mattFirst.get() ? "matt" : "gloss");
    }
    // No extension yet, and none entered for the interface itself.
    EXPECT_FALSE(ZORVar<ZORITestFinish>(fresh.get()));
  }
  // Two extensions and many queries later, the one reference left is that of glossFirst.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*glossFirst), 1u);
}

}  // namespace
