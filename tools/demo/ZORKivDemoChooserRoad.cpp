// Road 5: the user picks the columns of the report in the two-list
// chooser, and the application exports the filtered rows again with them.
//
// The chooser holds plain texts, the column titles: the application fills
// it, the user selects entries with clicks and ctrl-clicks and presses the
// exchange button, or double-clicks one entry, and the application reads
// the right list back on "ListUpdated". Equal texts stay separate entries:
// a column picked while the export already holds it is exported twice.
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivDemoEventLog.h"
#include "ZORKivDemoSession.h"
#include "ZORKivDoubleListWidget.h"
#include "ZORSYPBoxing.h"
#include "ZORStringViews.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"

namespace {

std::string Joined(const ZORListValZORUnicodeString& i_texts) {
  std::string joined;
  for (const ZORUnicodeString& text : i_texts) joined += (joined.empty() ? "" : ", ") + ZORUtf8(text);
  return joined;
}

ZORListValZORUnicodeString Titles(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString titles;
  for (const char* id : i_ids) titles.Append(ZORUnicodeString(ZORKivDemoCableTable::FindColumn(id)->title));
  return titles;
}

// The row of the list that shows i_text (its i_occurrence-th from the top), or -1.
int RowOf(ZORVidCtlBasicList& i_list, const std::string& i_text, int i_occurrence = 1) {
  for (int row = 0; row < i_list.GetSize(); ++row)
    if (ZORVidCtlBasicListItem* item = i_list.GetItem(row);
        item && ZORUtf8(item->GetText()) == i_text && --i_occurrence == 0)
      return row;
  return -1;
}

std::vector<std::string> ColumnIds(const ZORListValZORUnicodeString& i_titles) {
  std::vector<std::string> ids;
  for (const ZORUnicodeString& title : i_titles)
    for (const auto& column : ZORKivDemoCableTable::Columns())
      if (ZORUtf8(title) == column.title) ids.emplace_back(column.id);
  return ids;
}

}  // namespace

bool ZORKivDemoChooserRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  auto chooser = ZORNew<ZORKivDoubleListWidget>();
  ZORISYPIntrospectable_var properties(chooser.get());
  properties->SetProperty("PrefTitleText", ZORBoxingOfZORUnicodeString::Box("Columns of the report"));
  properties->SetProperty("LeftLabel", ZORBoxingOfZORUnicodeString::Box("Available"));
  properties->SetProperty("RightLabel", ZORBoxingOfZORUnicodeString::Box("Exported"));
  auto* left = ZORSysDynamicCast<ZORVidCtlBasicList>(chooser->TryRetrieveSypNamedObject("LeftList"));
  auto* right = ZORSysDynamicCast<ZORVidCtlBasicList>(chooser->TryRetrieveSypNamedObject("RightList"));
  auto* exchange = ZORSysDynamicCast<ZORVidCtlButton>(chooser->TryRetrieveSypNamedObject("ExchangeButton"));
  if (!narrator.Expect(left && right && exchange, "the chooser's template lacks its lists or its button"))
    return narrator.RoadAsExpected();
  auto log = ZORNew<ZORKivDemoEventLog>();
  log->Listen(chooser.get(), ZORKivDoubleListWidget::ListUpdated());

  chooser->InitList(Titles({"Cores", "Section", "Status", "Length"}), Titles({"Id", "From", "To", "Length"}));
  ZORListValZORUnicodeString leftTexts, rightTexts;
  chooser->GetLeftList(leftTexts);
  chooser->GetRightList(rightTexts);
  narrator.Tell("The application fills the chooser with the available columns (" + Joined(leftTexts) +
                ") and the exported ones (" + Joined(rightTexts) + ").");

  // Two left entries picked, then the exchange button.
  narrator.Expect(ZORDialogUser::ClickRow(*left, RowOf(*left, "Status")), "the row Status could not be clicked");
  narrator.Expect(ZORDialogUser::CtrlClickRow(*left, RowOf(*left, "Length")),
                  "the row Length could not be ctrl-clicked");
  const std::string arrow = ZORUtf8(exchange->GetIconName());
  narrator.Expect(ZORDialogUser::Press(*exchange), "the exchange button could not be pressed");
  chooser->GetLeftList(leftTexts);
  chooser->GetRightList(rightTexts);
  narrator.Tell("The user clicks Status, ctrl-clicks Length (the exchange button shows " + arrow +
                ") and presses the button: the chooser raises " + log->Take() + ", and the exported columns read " +
                Joined(rightTexts) + ": Length twice, as two entries.");
  narrator.ExpectText("the arrow before the press", arrow, "I_EleArrowRight");
  narrator.ExpectText("the exported columns", Joined(rightTexts), "Cable, From, To, Length, Status, Length");
  narrator.ExpectText("the available columns", Joined(leftTexts), "Cores, Section (mm\xC2\xB2)");

  // A double-click takes one entry back.
  narrator.Expect(ZORDialogUser::DoubleClickRow(*right, RowOf(*right, "To")), "the row To could not be double-clicked");
  chooser->GetLeftList(leftTexts);
  chooser->GetRightList(rightTexts);
  narrator.Tell("A double-click on To takes it back (" + log->Take() + "): the application reads " +
                Joined(rightTexts) + " and exports with them.");
  narrator.ExpectText("the exported columns after the double-click", Joined(rightTexts),
                      "Cable, From, Length, Status, Length");

  io_session.exportColumns = ColumnIds(rightTexts);
  const std::string workbook =
      ZORKivDemoExportCables(io_session, io_session.table.ShownCables(), io_session.exportColumns);
  std::string titles;
  for (const auto& title : ZORKivDemoWorkbookTitles(workbook)) titles += (titles.empty() ? "" : ", ") + title;
  narrator.Tell("Its header row reads " + titles + ".");
  narrator.ExpectText("the workbook's column titles", titles, Joined(rightTexts));

  chooser = nullptr;
  ZORDelayedDestruction::Flush();
  return narrator.RoadAsExpected();
}
