// The two-list chooser: the columns of the cable report, available on the
// left and exported on the right, as the demo's road 5 fills them. The
// application reads the right list back on "ListUpdated".
#include "ZORKivDemoCableTable.h"
#include "ZORKivDoubleListWidget.h"
#include "ZORKivGalleryScene.h"
#include "ZORSYPBoxing.h"
#include "ZORStringViews.h"

namespace {

// Turns column ids into the titles shown in the lists. Each id must be one that FindColumn knows,
// since the result is dereferenced at once.
ZORListValZORUnicodeString Titles(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString titles;
  for (const char* id : i_ids) titles.Append(ZORUnicodeString(ZORKivDemoCableTable::FindColumn(id)->title));
  return titles;
}

std::string Joined(const ZORListValZORUnicodeString& i_texts) {
  std::string joined;
  for (const ZORUnicodeString& text : i_texts) joined += (joined.empty() ? "" : ", ") + ZORUtf8(text);
  return joined.empty() ? "(none)" : joined;
}

class ChooserScene : public ZORKivGalleryScene {
 public:
  explicit ChooserScene(const std::string& i_assetBase) : ZORKivGalleryScene(i_assetBase) {
    ZORISYPIntrospectable_var properties(_chooser.get());
    properties->SetProperty("PrefTitleText", ZORBoxingOfZORUnicodeString::Box("Columns of the report"));
    properties->SetProperty("LeftLabel", ZORBoxingOfZORUnicodeString::Box("Available"));
    properties->SetProperty("RightLabel", ZORBoxingOfZORUnicodeString::Box("Exported"));
    properties->SetProperty("ExchangeButtonTooltip", ZORBoxingOfZORUnicodeString::Box("Move the picked columns"));
    // "Length" starts in both lists on purpose: the road moves the left one over and the right
    // list then holds it twice. Rows count from 0, so Status is row 2 and Length row 3 on the
    // left.
    _chooser->InitList(Titles({"Cores", "Section", "Status", "Length"}), Titles({"Id", "From", "To", "Length"}));
    _log->Listen(_chooser.get(), ZORKivDoubleListWidget::ListUpdated());
    _AddRoot("Chooser", _chooser.get());
    // Fills _exported for the first drawing, before any act has been played; the log began
    // listening after InitList and plays no part in this.
    _ReadBack();
  }

  std::vector<ZORKivGalleryStep> Road() const override {
    return {
        {"The user clicks Status in the left list.", {{"clickRow", "Chooser/LeftList", "", 2}}},
        {"The user ctrl-clicks Length: two entries picked, the exchange button points right.",
         {{"ctrlClickRow", "Chooser/LeftList", "", 3}}},
        {"The user presses the exchange button: both go to the end of the right list, in pick order, "
         "Length twice, as two entries.",
         {{"press", "Chooser/ExchangeButton"}}},
        {"A double-click on To in the right list takes it back.", {{"doubleClickRow", "Chooser/RightList", "", 2}}}};
  }

 private:
  void _Draw(ZORGalleryHtmlWriter& io_html) override {
    io_html.Open("div").Attr("class", "zg-scene zg-scene-chooser");
    io_html.Raw(_Paint(_chooser.get()));
    _Tell(io_html, "The application exports", _exported);
    io_html.Close();
  }
  // The right list is read again through this hook, not from a ListUpdated handler; the log merely
  // records that event. _exported thus follows the widget even after an act that raised nothing.
  void _AfterAct() override { _ReadBack(); }
  void _ReadBack() {
    ZORListValZORUnicodeString right;
    _chooser->GetRightList(right);
    _exported = Joined(right);
  }

  ZORVar<ZORKivDoubleListWidget> _chooser = ZORNew<ZORKivDoubleListWidget>();
  std::string _exported;
};

}  // namespace

std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeChooserScene(const std::string& i_assetBase) {
  return std::make_unique<ChooserScene>(i_assetBase);
}
