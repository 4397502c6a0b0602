/*
 * Tests a reader that is created for one property name and then reads that property from whatever
 * object it is given, into a value tagged with its kind. The parametrised test compares the reader
 * with the boxed path for each kind of property. The others move a single reader between classes
 * and record layouts, to show that nothing it may remember about one object spoils the read of the
 * next.
 */
#include <gtest/gtest.h>

#include "ZORSYPDataBlock.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertyReader.h"

namespace {

// One property of each kind that the reader gives unboxed, and a bool that
// it gives as its box.
class ReaderRow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ReaderRow)
 public:
  const ZORUnicodeString& GetName() const { return _name; }
  int GetCount() const { return 7; }
  // 0.5 is exact in binary, so the test can compare doubles for plain equality.
  double GetRatio() const { return 0.5; }
  ZORBaseUnknown* GetLink() const { return _link; }
  bool GetFlag() const { return true; }
  ZORUnicodeString _name = "row1";
  // Holds no reference; the test keeps the linked object in a local variable while the row is
  // read.
  ZORBaseUnknown* _link = nullptr;
};
ZOR_IMPLEMENT_CLASS(ReaderRow, ZORBaseUnknown, "ZORNull")

void BuildReaderRow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Name", "ZORUnicodeString", true, &ReaderRow::GetName);
  io_builder.SetProperties_int("Count", "int", true, &ReaderRow::GetCount);
  io_builder.SetProperties("Ratio", "double", true, &ReaderRow::GetRatio);
  io_builder.SetProperties("Link", "ZORBaseUnknown", true, &ReaderRow::GetLink);
  io_builder.SetProperties("Flag", "bool", true, &ReaderRow::GetFlag);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ReaderRow>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ReaderRow, BuildReaderRow)

class Plain : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(Plain)
};
ZOR_IMPLEMENT_CLASS(Plain, ZORBaseUnknown, "ZORNull")

struct ReadCase {
  const char* name;
  const char* property;
  bool found;
  // The kind expected after the read; None goes with a property that is not found.
  ZORSYPPropertyValue::Kind kind;
};
// Lets GoogleTest print the case's name in messages instead of the raw bytes of the struct.
void PrintTo(const ReadCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class PropertyReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PropertyReaderTest, declared_property_reads_like_its_box) {
  const ReadCase& c = GetParam();
  auto row = ZORNew<ReaderRow>();
  auto link = ZORNew<Plain>();
  row->_link = link.get();
  ZORSYPPropertyReader reader(c.property);
  ZORSYPPropertyValue value;
  // A missing property is reported twice over: Read returns false and the value's kind is None.
  EXPECT_EQ(reader.Read(row.get(), value), c.found);
  EXPECT_EQ(value.kind, c.kind);
  // The same read through the boxed path gives the same answer.
  ZORISYPIntrospectable_var introspectable(row.get());
  ZORSYPPropertyValue boxed;
  // For the missing property GetProperty gives null, and assigning that must also end in kind
  // None.
  boxed.AssignFromBox(introspectable->GetProperty(c.property));
  EXPECT_EQ(boxed.kind, value.kind);
  // All fields are compared whatever the kind, so those that a kind does not use must agree as
  // well. For "Count" both sides hold 7, and their text and double must match too.
  EXPECT_EQ(boxed.TextView(), value.TextView());
  EXPECT_EQ(boxed.intValue, value.intValue);
  EXPECT_EQ(boxed.doubleValue, value.doubleValue);
}

// Flag is expected as Object because a bool has no kind of its own here and stays in its box. The
// case names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PropertyReaderTest,
                         ::testing::Values(ReadCase{"text", "Name", true, ZORSYPPropertyValue::Kind::Text},
                                           ReadCase{"int", "Count", true, ZORSYPPropertyValue::Kind::Int},
                                           ReadCase{"double", "Ratio", true, ZORSYPPropertyValue::Kind::Double},
                                           ReadCase{"object", "Link", true, ZORSYPPropertyValue::Kind::Object},
                                           ReadCase{"other_box", "Flag", true, ZORSYPPropertyValue::Kind::Object},
                                           ReadCase{"missing", "Nothing", false, ZORSYPPropertyValue::Kind::None}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(PropertyReaderClassesTest, one_reader_follows_objects_of_different_classes) {
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  // The last argument is the default value: the record made below is never given a name, yet reads
  // as "block".
  factory->AddProperty("Name", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("block"));
  auto block = factory->CreateDataBlock();
  auto row = ZORNew<ReaderRow>();
  auto plain = ZORNew<Plain>();
  ZORSYPPropertyReader reader("Name");
  ZORSYPPropertyValue value;
  ASSERT_TRUE(reader.Read(row.get(), value));
  EXPECT_EQ(value.TextView(), "row1");
  // The same reader moves from an object with a meta class to a data block, whose properties are
  // declared by its factory instead.
  ASSERT_TRUE(reader.Read(block.get(), value));
  EXPECT_EQ(value.TextView(), "block");
  // An object without the interface and a null pointer both give false; neither ends the reader's
  // use, as the next read shows.
  EXPECT_FALSE(reader.Read(plain.get(), value));
  EXPECT_FALSE(reader.Read(nullptr, value));
  // Changed after an earlier successful read, so the reader must fetch the value again: "row1"
  // would mean that it kept the old one.
  row->_name = "row2";
  ASSERT_TRUE(reader.Read(row.get(), value));
  EXPECT_EQ(value.TextView(), "row2");
  EXPECT_TRUE(ZORSYPPropertyReader::IsIntrospectable(block.get()));
  EXPECT_FALSE(ZORSYPPropertyReader::IsIntrospectable(plain.get()));
}

// Records of factories that declare the name at different positions: a
// reader that kept the position of one layout would read the wrong value.
TEST(PropertyReaderClassesTest, records_of_different_layouts_read_their_own_value) {
  auto early = ZORNew<ZORSYPDataBlockFactory>();
  early->AddProperty("Name", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("early"));
  early->AddProperty("Other", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("wrong"));
  auto late = ZORNew<ZORSYPDataBlockFactory>();
  late->AddProperty("Other", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("wrong"));
  late->AddProperty("Name", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("late"));
  auto lacking = ZORNew<ZORSYPDataBlockFactory>();
  lacking->AddProperty("Other", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box("wrong"));
  ZORSYPPropertyReader reader("Name");
  ZORSYPPropertyValue value;
  // The second round matters: it returns to the first layout after a record that lacks the name,
  // so a position or a failure remembered from the previous record would show.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(reader.Read(early->CreateDataBlock().get(), value));
    EXPECT_EQ(value.TextView(), "early");
    ASSERT_TRUE(reader.Read(late->CreateDataBlock().get(), value));
    EXPECT_EQ(value.TextView(), "late");
    // Here "Other" sits at the first position, where "early" has its name; a reader going by
    // position would return "wrong".
    EXPECT_FALSE(reader.Read(lacking->CreateDataBlock().get(), value));
  }
  // A declaration added later gives later records a new layout.
  late->AddProperty("Extra", "int", 0, nullptr);
  // Created after "Extra" was added, so it has three properties where the earlier records of this
  // factory had two. Its own value must win over the default "late".
  auto record = late->CreateDataBlock();
  record->SetProperty("Name", ZORBoxingOfZORUnicodeString::Box("renamed"));
  ASSERT_TRUE(reader.Read(record.get(), value));
  EXPECT_EQ(value.TextView(), "renamed");
}

}  // namespace
