// ZORKivDoubleListWidget: a two-list chooser: a left and a right list of
// texts and one exchange button between them. The user picks entries on
// one side and presses the button, or double-clicks a single entry, to move
// entries to the other side; after every move the widget raises
// "ListUpdated".
//
// Applications fill both lists with InitList (no "ListUpdated"), read them
// back with GetLeftList / GetRightList, and set the title, the labels and
// the help texts through the properties, which the template shows. Entries
// are plain texts; equal texts may stand several times in a list, and each
// move takes exactly the entries the user selected (of "a, PE, b, PE",
// moving the second entry leaves "a, b, PE").
//
// Template: style file "ZORKivDoubleListWidget.sypstyle", style and
// template "Default", with the named parts "LeftList" and "RightList"
// (ZORVidCtlBasicList) and "ExchangeButton" (ZORVidCtlButton). Its parts'
// events call the handlers: a list's "SelectionChanged" calls
// OnLeftListSelected / OnRightListSelected, its "ItemDoubleClicked"
// OnLeftListDoubleClick / OnRightListDoubleClick, the button's "Pressed"
// OnExchangeButtonPressed. A template without one of the three parts, or
// with one of another class, leaves every list operation without effect.
//
// The exchange button shows the direction of the next exchange:
//   "I_EleArrowRight"      left entries selected (enabled; a press moves them right)
//   "I_EleArrowLeft"       right entries selected (enabled; a press moves them left)
//   "I_EleDoubleArrow"     the list just clicked has no selection (disabled)
//   "I_EleDoubleArrow.png" after a press (disabled)
//   "I_LeftArrow"          a double-click emptied the left list (disabled)
//   "I_RightArrow"         a double-click emptied the right list (disabled)
//   "I_DoubleArrow"        a double-click left its list non-empty (disabled)
// Before the first selection the button is as the template makes it.
//
// Driving it as a user (see ZORVidCtlAbstractItemsView and ZORVidCtlButton):
// take the parts with TryRetrieveSypNamedObject("LeftList") and so on, then
// ClickRow / CtrlClickRow / DoubleClickRow on a list and Press on the
// button.
//
// Not supported: data other than the text carried with an entry; moving
// to a chosen position (moved entries go to the end of the other list).
#pragma once

#include "ZORLists.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORVidCtlBasicList;
class ZORVidCtlButton;

class ZORKivDoubleListWidget : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivDoubleListWidget)
 public:
  ZORKivDoubleListWidget();
  ~ZORKivDoubleListWidget() override;

  // "ListUpdated" (ZORSYPEventArgs, propagation 2): entries were moved.
  static ZORSYPEvent* ListUpdated();

  // Replaces the entries of both lists by the texts given, in order.
  void InitList(ZORListValZORUnicodeString i_leftTexts, ZORListValZORUnicodeString i_rightTexts);
  // Empties o_texts and gives the texts of the list, top to bottom; leaves
  // o_texts untouched when the template lacks its parts.
  void GetLeftList(ZORListValZORUnicodeString& o_texts);
  void GetRightList(ZORListValZORUnicodeString& o_texts);

  // Properties of the same names; each setter announces a change, and
  // nothing when the value is the one held.
  unsigned char GetTitleVisibility() const { return _titleVisibility; }
  void SetTitleVisibility(const unsigned char& i_visibility);
  ZORUnicodeString GetPrefTitleText() const { return _prefTitleText; }
  void SetPrefTitleText(const ZORUnicodeString& i_text);
  ZORUnicodeString GetLeftLabel() const { return _leftLabel; }
  void SetLeftLabel(const ZORUnicodeString& i_text);
  ZORUnicodeString GetRightLabel() const { return _rightLabel; }
  void SetRightLabel(const ZORUnicodeString& i_text);
  ZORUnicodeString GetExchangeButtonTooltip() const { return _exchangeButtonTooltip; }
  void SetExchangeButtonTooltip(const ZORUnicodeString& i_text);
  ZORUnicodeString GetExchangeButtonLongHelp() const { return _exchangeButtonLongHelp; }
  void SetExchangeButtonLongHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetExchangeButtonShortHelp() const { return _exchangeButtonShortHelp; }
  void SetExchangeButtonShortHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetLeftListLongHelp() const { return _leftListLongHelp; }
  void SetLeftListLongHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetLeftListShortHelp() const { return _leftListShortHelp; }
  void SetLeftListShortHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetRightListLongHelp() const { return _rightListLongHelp; }
  void SetRightListLongHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetRightListShortHelp() const { return _rightListShortHelp; }
  void SetRightListShortHelp(const ZORUnicodeString& i_text);

  // Handlers that the template's parts call.
  void OnLeftListSelected(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnRightListSelected(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnLeftListDoubleClick(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnRightListDoubleClick(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnExchangeButtonPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

  ZORString GetResourceFilename(int i_level) const override;
  void TemplateDataUpdated() override;

 private:
  // The template's parts, resolved and cast for one operation.
  struct Parts {
    ZORVar<ZORVidCtlButton> button;
    ZORVar<ZORVidCtlBasicList> left;
    ZORVar<ZORVidCtlBasicList> right;
    bool IsComplete() const { return button && left && right; }
  };
  bool _ArePartsSet() const;
  Parts _ResolveParts() const;

  // Moves the selected entries of the right list to the left list.
  void _IsArrowLeftClicked();
  // Moves the selected entries of the left list to the right list.
  void _IsArrowRightClicked();

  void _OnSelected(ZORVidCtlBasicList& i_clicked, ZORVidCtlBasicList& i_other, ZORVidCtlButton& i_button,
                   const char* i_arrow);
  void _OnDoubleClick(const Parts& i_parts, bool i_fromLeft);
  void _SendListUpdated();
  void _SetText(ZORUnicodeString& io_field, const ZORUnicodeString& i_text, const char* i_property);

  ZORBaseUnknown_WR _exchangeButton;
  ZORBaseUnknown_WR _leftList;
  ZORBaseUnknown_WR _rightList;
  ZORUnicodeString _prefTitleText;
  ZORUnicodeString _leftLabel;
  ZORUnicodeString _rightLabel;
  ZORUnicodeString _exchangeButtonTooltip;
  ZORUnicodeString _exchangeButtonLongHelp;
  ZORUnicodeString _exchangeButtonShortHelp;
  ZORUnicodeString _leftListLongHelp;
  ZORUnicodeString _leftListShortHelp;
  ZORUnicodeString _rightListLongHelp;
  ZORUnicodeString _rightListShortHelp;
  unsigned char _titleVisibility = 1;
};

using ZORKivDoubleListWidget_var = ZORVar<ZORKivDoubleListWidget>;
