/*
 * Moves text entries between a left and a right list, on a button press or a double-click, and
 * then raises ListUpdated. TemplateDataUpdated finds the two lists and the button by name; until
 * all three are alive, the handlers and the list access do nothing. Selecting rows sets the
 * button's icon, and the press handler reads that icon back to choose the direction. Each move
 * copies the selected texts to the target before it removes their rows from the source. The
 * selection events of both lists are suspended meanwhile, so that the widget does not react to its
 * own changes.
 */
#include "ZORKivDoubleListWidget.h"

#include "ZORCheck.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivDoubleListMoves.h"
#include "ZORKivIntrospection.h"
#include "ZORSYP.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"

ZOR_IMPLEMENT_CLASS(ZORKivDoubleListWidget, ZORVidCtl, "ZORNull")

namespace {
using Widget = ZORKivDoubleListWidget;

// The setters announce a change under the same names that are registered here, so renaming a
// property means changing both places.
void BuildZORKivDoubleListWidget(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_int("TitleVisibility", "bool", false, &Widget::GetTitleVisibility,
                               &Widget::SetTitleVisibility);
// One argument gives the registered name, the getter and the setter, so the three cannot drift
// apart: LeftLabel registers "LeftLabel" with GetLeftLabel and SetLeftLabel.
#define ZOR_TEXT_PROPERTY(Name) \
  io_builder.SetProperties_ZORUnicodeString(#Name, "ZORUnicodeString", false, &Widget::Get##Name, &Widget::Set##Name);
  ZOR_TEXT_PROPERTY(PrefTitleText)
  ZOR_TEXT_PROPERTY(LeftLabel)
  ZOR_TEXT_PROPERTY(RightLabel)
  ZOR_TEXT_PROPERTY(ExchangeButtonTooltip)
  ZOR_TEXT_PROPERTY(ExchangeButtonLongHelp)
  ZOR_TEXT_PROPERTY(ExchangeButtonShortHelp)
  ZOR_TEXT_PROPERTY(RightListLongHelp)
  ZOR_TEXT_PROPERTY(RightListShortHelp)
  ZOR_TEXT_PROPERTY(LeftListLongHelp)
  ZOR_TEXT_PROPERTY(LeftListShortHelp)
#undef ZOR_TEXT_PROPERTY
  io_builder.SetEvents("ListUpdated", &Widget::ListUpdated);
  io_builder.SetEventHandlers("OnLeftListSelected", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Widget::OnLeftListSelected>);
  io_builder.SetEventHandlers("OnRightListSelected", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Widget::OnRightListSelected>);
  io_builder.SetEventHandlers("OnLeftListDoubleClick", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Widget::OnLeftListDoubleClick>);
  io_builder.SetEventHandlers("OnRightListDoubleClick", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Widget::OnRightListDoubleClick>);
  io_builder.SetEventHandlers("OnExchangeButtonPressed", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Widget::OnExchangeButtonPressed>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Widget>, "ZORVidCtl");
}

// These names carry state as well as looks: OnExchangeButtonPressed compares the button's icon
// with the first two. The last two match neither, so a press while one of them is shown moves
// nothing.
const char* const kArrowRight = "I_EleArrowRight";
const char* const kArrowLeft = "I_EleArrowLeft";
const char* const kNoSelection = "I_EleDoubleArrow";
const char* const kAfterExchange = "I_EleDoubleArrow.png";

// Suspends the selection-changed events of the lists for one scope.
class SelectionEventsSuspended {
 public:
  // The second list is optional; null entries are skipped here and in the destructor. The pointers
  // are plain ones, so the lists must outlive this object.
  SelectionEventsSuspended(ZORVidCtlBasicList* i_first, ZORVidCtlBasicList* i_second = nullptr)
      : _lists{i_first, i_second} {
    for (ZORVidCtlBasicList* list : _lists)
      if (list) list->LockUnlockSelectionChangedEvent(0);
  }
  // Runs on every way out of the scope, including the early return in _OnDoubleClick.
  ~SelectionEventsSuspended() {
    for (ZORVidCtlBasicList* list : _lists)
      if (list) list->LockUnlockSelectionChangedEvent(1);
  }
  // A copy would unlock the same lists a second time for a single lock.
  SelectionEventsSuspended(const SelectionEventsSuspended&) = delete;
  SelectionEventsSuspended& operator=(const SelectionEventsSuspended&) = delete;

 private:
  ZORVidCtlBasicList* _lists[2];
};

void ClearSelection(ZORVidCtlBasicList& io_list) {
  if (ZORIVidMdlSelectionModel_var selection = io_list.GetSelectionModel()) selection->ClearSelection();
}

// Replaces the entries of a list by the texts, in order.
void Refill(ZORVidCtlBasicList& io_list, const ZORListValZORUnicodeString& i_texts) {
  // Entries go from the last to the first, so no remaining entry shifts. A failed removal must end
  // the loop, because the size would stop shrinking; entries left behind then stand before the new
  // texts.
  while (io_list.GetSize() > 0)
    if (FAILED(io_list.RemoveItem(io_list.GetSize() - 1))) break;
  for (const ZORUnicodeString& text : i_texts) io_list.AppendItem(text, nullptr);
}

// Rows without an item are skipped, so a position in o_texts matches a row number only when every
// row holds an item.
void ReadTexts(const ZORVidCtlBasicList& i_list, ZORListValZORUnicodeString& o_texts) {
  o_texts.RemoveAll();
  for (int index = 0; index < i_list.GetSize(); ++index)
    if (const ZORVidCtlBasicListItem* item = i_list.GetItem(index)) o_texts.Append(item->GetText());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivDoubleListWidget, BuildZORKivDoubleListWidget)

ZORKivDoubleListWidget::ZORKivDoubleListWidget() {
  SetCustomStyle("ZORKivDoubleListWidget.sypstyle", "Default", ZORString());
  SetTemplateName("Default");
}

ZORKivDoubleListWidget::~ZORKivDoubleListWidget() {
  _exchangeButton.Reset();
  _leftList.Reset();
  _rightList.Reset();
}

ZORSYPEvent* ZORKivDoubleListWidget::ListUpdated() {
  // Created on the first call and then shared by all instances: the registration and each dispatch
  // must name the same event object.
  static ZORSYPEvent* const event =
      ZORKivIntrospection::NewEvent(ZORVidWidget::GetEventFactory(), "ListUpdated", 2, ZORSYPEventArgs::MetaObject(),
                                    ZORKivDoubleListWidget::MetaObject());
  return event;
}

// Level 0 is this class's own file; a higher level goes to the base class lowered by one, so level
// 1 here is level 0 there.
ZORString ZORKivDoubleListWidget::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

// The references to an earlier template's parts are dropped before the new lookup. The three names
// are a contract with the template: if one part is not found, the whole widget stays inactive.
void ZORKivDoubleListWidget::TemplateDataUpdated() {
  ZORSYP::LoadResources(ZORISYPIntrospectable_var(this).get());
  _exchangeButton.Reset();
  _leftList.Reset();
  _rightList.Reset();
  _leftList = TryRetrieveSypNamedObject("LeftList");
  _rightList = TryRetrieveSypNamedObject("RightList");
  _exchangeButton = TryRetrieveSypNamedObject("ExchangeButton");
}

bool ZORKivDoubleListWidget::_ArePartsSet() const {
  return _exchangeButton.IsAlive() && _leftList.IsAlive() && _rightList.IsAlive();
}

// Gives an empty Parts as soon as one part is gone. Callers must check IsComplete before they
// dereference a member, since a part of another type casts to null.
ZORKivDoubleListWidget::Parts ZORKivDoubleListWidget::_ResolveParts() const {
  Parts parts;
  if (!_ArePartsSet()) return parts;
  parts.button = ZORSysDynamicCast<ZORVidCtlButton>(_exchangeButton.Get());
  parts.left = ZORSysDynamicCast<ZORVidCtlBasicList>(_leftList.Get());
  parts.right = ZORSysDynamicCast<ZORVidCtlBasicList>(_rightList.Get());
  return parts;
}

// Replaces the contents of both lists without raising ListUpdated, and leaves the button's icon
// and enabled state as they are. The button must be alive too, though only the lists are touched.
void ZORKivDoubleListWidget::InitList(
    ZORListValZORUnicodeString i_leftTexts,     // NOLINT(performance-unnecessary-value-param):
                                                // by value, as the Part gives it
    ZORListValZORUnicodeString i_rightTexts) {  // NOLINT(performance-unnecessary-value-param):
                                                // by value, as the Part gives it
  if (!_ArePartsSet()) return;
  ZORVar<ZORVidCtlBasicList> left = ZORSysDynamicCast<ZORVidCtlBasicList>(_leftList.Get());
  ZORVar<ZORVidCtlBasicList> right = ZORSysDynamicCast<ZORVidCtlBasicList>(_rightList.Get());
  if (!left || !right) return;
  // Removing selected entries can change the selection, which would otherwise run the selection
  // handlers halfway through the refill.
  SelectionEventsSuspended suspended(left, right);
  Refill(*left, i_leftTexts);
  Refill(*right, i_rightTexts);
}

// When a part is missing, o_texts keeps what the caller had in it; otherwise it is emptied before
// it is filled.
void ZORKivDoubleListWidget::GetLeftList(ZORListValZORUnicodeString& o_texts) {
  if (!_ArePartsSet()) return;
  if (ZORVar<ZORVidCtlBasicList> left = ZORSysDynamicCast<ZORVidCtlBasicList>(_leftList.Get()))
    ReadTexts(*left, o_texts);
}

void ZORKivDoubleListWidget::GetRightList(ZORListValZORUnicodeString& o_texts) {
  if (!_ArePartsSet()) return;
  if (ZORVar<ZORVidCtlBasicList> right = ZORSysDynamicCast<ZORVidCtlBasicList>(_rightList.Get()))
    ReadTexts(*right, o_texts);
}

void ZORKivDoubleListWidget::OnLeftListSelected(ZORBaseUnknown*, ZORSYPEventArgs*) {
  const Parts parts = _ResolveParts();
  if (parts.IsComplete()) _OnSelected(*parts.left, *parts.right, *parts.button, kArrowRight);
}

void ZORKivDoubleListWidget::OnRightListSelected(ZORBaseUnknown*, ZORSYPEventArgs*) {
  const Parts parts = _ResolveParts();
  if (parts.IsComplete()) _OnSelected(*parts.right, *parts.left, *parts.button, kArrowLeft);
}

// At most one list holds a selection: clicking one clears the other, and
// the button shows the direction of the pending move.
void ZORKivDoubleListWidget::_OnSelected(ZORVidCtlBasicList& i_clicked, ZORVidCtlBasicList& i_other,
                                         ZORVidCtlButton& i_button, const char* i_arrow) {
  ZORIVidMdlSelectionModel_var selection = i_clicked.GetSelectionModel();
  if (!selection) return;
  {
    // Clearing the other list would raise its own selection event, and that handler would in turn
    // clear the list just clicked.
    SelectionEventsSuspended suspended(&i_other);
    ClearSelection(i_other);
  }
  // With three rows selected the button gets the arrow and is enabled; with none, as after a
  // deselection, it gets kNoSelection and is disabled.
  const int selected = selection->GetSelectedIndexCount();
  i_button.SetIconName(selected > 0 ? i_arrow : kNoSelection);
  i_button.SetEnableFlag(selected >= 1 ? 1 : 0);
}

void ZORKivDoubleListWidget::OnExchangeButtonPressed(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // A listener of ListUpdated may release the widget, and the code after the dispatch still needs
  // it and its parts.
  ZORVar<ZORKivDoubleListWidget> keepAlive(this);
  const Parts parts = _ResolveParts();
  if (!parts.IsComplete()) return;
  {
    // This scope closes before ListUpdated is sent, so listeners find the selection events
    // switched on again.
    SelectionEventsSuspended suspended(parts.left, parts.right);
    // The icon is the direction of the exchange; any other icon moves nothing.
    const ZORUnicodeString icon = parts.button->GetIconName();
    if (icon == ZORUnicodeString(kArrowRight))
      _IsArrowRightClicked();
    else if (icon == ZORUnicodeString(kArrowLeft))
      _IsArrowLeftClicked();
  }
  // Sent whichever branch was taken, even when the icon matched neither arrow.
  _SendListUpdated();
  // Done after the listeners have run, so this is the button's final state: disabled until a new
  // selection gives it a direction.
  parts.button->SetEnableFlag(0);
  parts.button->SetIconName(kAfterExchange);
}

// Performs the move from left to right. With A, B, C, D on the left and B and D selected, the
// right list gains B and D at its end and the left keeps A, C.
void ZORKivDoubleListWidget::_IsArrowRightClicked() {
  const Parts parts = _ResolveParts();
  if (!parts.IsComplete()) return;
  ZORIVidMdlSelectionModel_var selection = parts.left->GetSelectionModel();
  // Without a data model the source cannot be rebuilt: nothing is copied.
  if (!selection || !selection->GetModel()) return;
  const std::vector<int> moved = ZORKivDoubleListMoves::AppendSelected(*parts.left, *selection, *parts.right);
  // The rows that were really copied decide what is removed, not the selection: a selected row
  // without an item was not copied, so it stays.
  ZORKivDoubleListMoves::RemoveRows(*parts.left, *selection, moved);
}

// The same move with the lists swapped: the right list is the source and its selection model is
// the one used.
void ZORKivDoubleListWidget::_IsArrowLeftClicked() {
  const Parts parts = _ResolveParts();
  if (!parts.IsComplete()) return;
  ZORIVidMdlSelectionModel_var selection = parts.right->GetSelectionModel();
  if (!selection || !selection->GetModel()) return;
  const std::vector<int> moved = ZORKivDoubleListMoves::AppendSelected(*parts.right, *selection, *parts.left);
  ZORKivDoubleListMoves::RemoveRows(*parts.right, *selection, moved);
}

void ZORKivDoubleListWidget::OnLeftListDoubleClick(ZORBaseUnknown*, ZORSYPEventArgs*) {
  const Parts parts = _ResolveParts();
  if (parts.IsComplete()) _OnDoubleClick(parts, true);
}

void ZORKivDoubleListWidget::OnRightListDoubleClick(ZORBaseUnknown*, ZORSYPEventArgs*) {
  const Parts parts = _ResolveParts();
  if (parts.IsComplete()) _OnDoubleClick(parts, false);
}

// A double-click moves the one selected entry; with several selected it
// moves nothing and raises nothing.
void ZORKivDoubleListWidget::_OnDoubleClick(const Parts& i_parts, bool i_fromLeft) {
  ZORVar<ZORKivDoubleListWidget> keepAlive(this);
  ZORVidCtlBasicList& source = i_fromLeft ? *i_parts.left : *i_parts.right;
  ZORVidCtlBasicList& target = i_fromLeft ? *i_parts.right : *i_parts.left;
  ZORIVidMdlSelectionModel_var selection = source.GetSelectionModel();
  if (!selection) return;
  {
    SelectionEventsSuspended suspended(i_parts.left, i_parts.right);
    // Comes before the count test, so the target loses its selection even when the double-click
    // then moves nothing.
    ClearSelection(target);
    // A count of zero passes: no entry moves, but with a data model the button is still reset, and
    // ListUpdated is sent.
    if (selection->GetSelectedIndexCount() > 1) return;
    // Without a data model the source cannot be rebuilt: nothing is copied.
    if (selection->GetModel()) {
      const std::vector<int> moved = ZORKivDoubleListMoves::AppendSelected(source, *selection, target, 1);
      ZORKivDoubleListMoves::RemoveRows(source, *selection, moved);
      // An emptied source shows the arrow pointing back to it: moving the last left entry gives
      // "I_LeftArrow", while one of three gives "I_DoubleArrow". None of these names is one that
      // the press handler acts on.
      const char* emptied = i_fromLeft ? "I_LeftArrow" : "I_RightArrow";
      i_parts.button->SetIconName(source.GetSize() == 0 ? emptied : "I_DoubleArrow");
      i_parts.button->SetEnableFlag(0);
    }
  }
  // Outside the suspended scope, and reached even when the missing data model prevented the move.
  _SendListUpdated();
}

void ZORKivDoubleListWidget::_SendListUpdated() {
  auto pArgs = ZORNew<ZORSYPEventArgs>(ListUpdated());
  if (!Dispatch(pArgs.get())) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

// An equal text announces nothing, so a binding that writes the value back does not start another
// round. The field is stored first, because listeners may read the property during the
// announcement.
void ZORKivDoubleListWidget::_SetText(ZORUnicodeString& io_field, const ZORUnicodeString& i_text,
                                      const char* i_property) {
  if (io_field == i_text) return;
  io_field = i_text;
  ZORKivIntrospection::AnnounceProperty(this, i_property);
}

void ZORKivDoubleListWidget::SetTitleVisibility(const unsigned char& i_visibility) {
  if (_titleVisibility == i_visibility) return;
  _titleVisibility = i_visibility;
  ZORKivIntrospection::AnnounceProperty(this, "TitleVisibility");
}

// The name serves twice: LeftLabel defines SetLeftLabel and is also the property name announced
// when _leftLabel changes.
#define ZOR_TEXT_SETTER(Name, field) \
  void ZORKivDoubleListWidget::Set##Name(const ZORUnicodeString& i_text) { _SetText(field, i_text, #Name); }
ZOR_TEXT_SETTER(PrefTitleText, _prefTitleText)
ZOR_TEXT_SETTER(LeftLabel, _leftLabel)
ZOR_TEXT_SETTER(RightLabel, _rightLabel)
ZOR_TEXT_SETTER(ExchangeButtonTooltip, _exchangeButtonTooltip)
ZOR_TEXT_SETTER(ExchangeButtonLongHelp, _exchangeButtonLongHelp)
ZOR_TEXT_SETTER(ExchangeButtonShortHelp, _exchangeButtonShortHelp)
ZOR_TEXT_SETTER(LeftListLongHelp, _leftListLongHelp)
ZOR_TEXT_SETTER(LeftListShortHelp, _leftListShortHelp)
ZOR_TEXT_SETTER(RightListLongHelp, _rightListLongHelp)
ZOR_TEXT_SETTER(RightListShortHelp, _rightListShortHelp)
#undef ZOR_TEXT_SETTER
