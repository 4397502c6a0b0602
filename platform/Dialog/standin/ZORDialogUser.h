// The stand-in's own, not the host's: what a user does to the dialog
// toolkit's controls, for tests, tools and the demo.
//
// Each act fires the events that the real control fires when the user acts
// on it, so that template bindings call the components' handlers as in the
// host. A control that the user cannot reach (hidden or disabled, itself
// or a widget above it: IsReachableByUser) ignores the act, fires nothing
// and gives false. The acts:
//   Press(button)         "Pressed" (ZORVidCtlButton), "Activated"
//                         (ZORVidPushButton);
//   Click(box), Toggle    a mixed or unchecked box becomes checked, a
//                         checked one unchecked (the mixed state is cleared
//                         first, each state announced when it changes), then
//                         "Clicked";
//   Click(area), RightClick(area)  "LeftClicked" / "RightClicked" with the
//                         button, one click, the area's origin as position;
//   Type(editor, text)    stores and announces the text, then fires
//                         "TextChanged" (nothing when the text stays the
//                         same); PressReturn, PressEscape;
//   ClickRow(view, row)   the row alone is selected (false without a
//                         selection model over a model, or no such row);
//   CtrlClickRow          extended selection: the row is added at the end of
//                         the selection, or taken out when it was selected;
//   DoubleClickRow        the first click selects the row alone unless it is
//                         selected already (a view that cannot select skips
//                         this), then "ItemDoubleClicked";
//   PressRow(list, row)   the row's view element fires "RowItemPressed"
//                         (false when there is no such row);
//   ClickOutside(popup)   a shown popup whose auto-hide flag is on hides
//                         (VisibleFlag 0), then fires "AutoHide"; false when
//                         it is hidden or does not auto-hide;
//   SwitchToPage(tab, i)  another page becomes current, "CurrentIndex" is
//                         announced and "PageSwitched" sent; false out of
//                         range or for the current page;
//   Close(dialog window)  a shown window hides, and one of life cycle 1 asks
//                         for its own delayed destruction; false when hidden;
//   CloseByUser(window)   the close button of a shown window: it hides,
//                         "Closed" is sent, and one of life cycle 1 asks for
//                         its destruction; false when it is not shown or has
//                         no close button.
// FindShownWindow(title) finds a shown window by its title, as the user
// finds it on screen (the first made, or null).
#pragma once

#include "ZORSYPEventArgs.h"
#include "ZORVar.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlAbstractItemsView.h"
#include "ZORVidCtlButton.h"
#include "ZORVidCtlClickArea.h"
#include "ZORVidCtlListView.h"
#include "ZORVidCtlPopup.h"
#include "ZORVidCtlTab.h"
#include "ZORVidDialogWindow.h"
#include "ZORVidEditor.h"
#include "ZORVidFraWindow.h"
#include "ZORVidPushButton.h"

class ZORVidWidget;

class ZORDialogUser {
 public:
  static bool Press(ZORVidCtlButton& io_button) { return io_button._Press(); }
  static bool Press(ZORVidPushButton& io_button) { return io_button._Press(); }
  static bool Click(ZORVidCheckBox& io_box) { return io_box._Click(); }
  static bool Toggle(ZORVidCheckBox& io_box) { return io_box._Click(); }
  static bool Click(ZORVidCtlClickArea& io_area) { return io_area._Click(); }
  static bool RightClick(ZORVidCtlClickArea& io_area) { return io_area._RightClick(); }
  static bool Type(ZORVidEditor& io_editor, const ZORUnicodeString& i_text) { return io_editor._Type(i_text); }
  static bool PressReturn(ZORVidEditor& io_editor) { return io_editor._PressReturn(); }
  static bool PressEscape(ZORVidEditor& io_editor) { return io_editor._PressEscape(); }
  static bool ClickRow(ZORVidCtlAbstractItemsView& io_view, int i_row) { return io_view._ClickRow(i_row); }
  static bool CtrlClickRow(ZORVidCtlAbstractItemsView& io_view, int i_row) { return io_view._CtrlClickRow(i_row); }
  static bool DoubleClickRow(ZORVidCtlAbstractItemsView& io_view, int i_row) { return io_view._DoubleClickRow(i_row); }
  static bool PressRow(ZORVidCtlListView& io_list, int i_row) { return io_list._PressRow(i_row); }
  static bool ClickOutside(ZORVidCtlPopup& io_popup) { return io_popup._ClickOutside(); }
  static bool SwitchToPage(ZORVidCtlTab& io_tab, int i_index) { return io_tab._SwitchToPage(i_index); }
  static bool Close(ZORVidDialogWindow& io_window) { return io_window._Close(); }
  static bool CloseByUser(ZORVidFraWindow& io_window) { return io_window._CloseByUser(); }
  static ZORVidFraWindow* FindShownWindow(const ZORUnicodeString& i_title) {
    return ZORVidFraWindow::_FindShownWindow(i_title);
  }

  // For the stand-in's controls: whether the user could act on the widget
  // (it and every widget above it are visible and enabled), and a user
  // act's event fired from the widget (false, nothing fired, when the user
  // cannot reach it).
  static bool IsReachableByUser(const ZORVidWidget& i_widget) { return i_widget._IsReachableByUser(); }
  static bool FireUserEvent(ZORVidWidget& io_widget, ZORSYPEvent* i_event) {
    if (!io_widget._IsReachableByUser()) return false;
    io_widget.Dispatch(ZORNew<ZORSYPEventArgs>(i_event));
    return true;
  }
};
