/*
 * Checks the data provider interface from three sides: its identity and registration, the handle
 * that finds it on an object, and the answers of an adapter that overrides nothing. The adapter is
 * first called directly, then passed to the report writer, whose XML is read back, so both the
 * bare answers and their effect on a sheet are fixed.
 */
#include <gtest/gtest.h>

#include "ZORInterfaceDictionary.h"
#include "ZORKivReportTestSupport.h"
#include "ZORStringViews.h"

namespace {

// Derives from the root class alone, so the handle test has an object without the provider
// interface.
class PlainObject : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(PlainObject)
};
ZOR_IMPLEMENT_CLASS(PlainObject, ZORBaseUnknown, "ZORNull")

TEST(ReportDataProviderTest, interface_is_known_by_its_identifier_from_load) {
  EXPECT_EQ(ZORIIDToString(IID_ZORIKivUIReportDataProvider), "{EA02C0B9-B3CF-4A09-BC48-0F58CB52BD4D}");
  EXPECT_EQ(ZORIKivUIReportDataProvider::ClassId(), IID_ZORIKivUIReportDataProvider);
  EXPECT_STREQ(ZORIKivUIReportDataProvider::ClassName(), "ZORIKivUIReportDataProvider");
  const ZORMetaClass* meta = ZORIKivUIReportDataProvider::MetaObject();
  // Repeated calls must give one and the same object, because the checks below compare meta
  // objects by address.
  EXPECT_EQ(meta, ZORIKivUIReportDataProvider::MetaObject());
  EXPECT_EQ(meta->GetBase(), ZORBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  EXPECT_EQ(ZORMetaClassRegistry::Find("ZORIKivUIReportDataProvider"), meta);
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORIKivUIReportDataProvider", IID_ZORIKivUIReportDataProvider));
}

TEST(ReportDataProviderTest, handle_is_null_on_an_object_without_the_interface) {
  auto plain = ZORNew<PlainObject>();
  ZORIKivUIReportDataProvider_var none(plain.get());
  EXPECT_FALSE(none);
  auto table = ZORKivMakeTable("t", {});
  // Going through a root-class handle hides the static type, so the provider handle has to find
  // the interface on the object itself.
  ZORBaseUnknown_var asUnknown(table.get());
  ZORIKivUIReportDataProvider_var provider(asUnknown);
  EXPECT_EQ(provider.get(), table.get());
}

TEST(ReportDataProviderTest, adapter_answers_neutrally_and_leaves_outputs_alone) {
  auto adapter = ZORNew<ZORAKivUIReportDataProvider>();
  // The outputs start at recognisable values, so that any write by the adapter would show
  // afterwards.
  ZORUnicodeString text("preset");
  int width = 77;
  unsigned char hidden = 5;
  EXPECT_EQ(adapter->GetSheetName(text), E_NOTIMPL);
  EXPECT_EQ(adapter->GetColumnProperties(1, text, width, hidden), E_NOTIMPL);
  EXPECT_EQ(adapter->GetCellValue(1, 1, text), E_NOTIMPL);
  EXPECT_EQ(ZORUtf8(text), "preset");
  EXPECT_EQ(width, 77);
  EXPECT_EQ(hidden, 5);
  EXPECT_EQ(adapter->GetNbColumns(), 0);
  EXPECT_EQ(adapter->GetNbRows(), 0);
  EXPECT_EQ(adapter->IsRowSelected(1), 0);
  EXPECT_STREQ(adapter->GetMetaObject()->GetFramework(), "ZORKivCommonUI");
}

class AdapterReportTest : public ZORKivReportTest {};

// A provider that overrides nothing: an empty sheet whose filter ends in column 0.
TEST_F(AdapterReportTest, an_adapter_that_overrides_nothing_gives_an_empty_sheet) {
  auto adapter = ZORNew<ZORAKivUIReportDataProvider>();
  // The adapter's E_NOTIMPL for the sheet name does not fail the report; the name just stays
  // empty.
  ASSERT_EQ(Write(0, adapter.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count("/ss:Workbook/ss:Worksheet"), 1);
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "");
  EXPECT_EQ(doc.Count("//ss:Column"), 0);
  // The single row is the header, which has no cells because there are no columns.
  EXPECT_EQ(doc.Count("//ss:Table/ss:Row"), 1);
  EXPECT_EQ(doc.Count("//ss:Table/ss:Row/*"), 0);
  EXPECT_EQ(doc.Text("//x:AutoFilter/@x:Range"), "R1C1:R1C0");
}

}  // namespace
