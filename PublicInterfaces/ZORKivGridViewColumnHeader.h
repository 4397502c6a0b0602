// ZORKivGridViewColumnHeader: the description of a grid column header that
// can be filtered: the column's id, label and icon, a filter icon that
// follows whether the column is filtered ("FilterOn"), a filter tooltip
// from the class's message catalogue, and the widget that the filter popup
// shows with its visibility.
//
// Its handlers ("OnFilterClicked", "OnFilterPopupAutoHide",
// "OnHeaderRightClicked", "OnHeaderClicked") are called by the header's
// template; each passes the click on as the header's own event
// ("FilterClicked" ...) with fresh arguments whose origin is the header.
// The header neither fills nor reads the popup and does not filter: its
// owner does, on those events, and sets "FilterOn".
//
// The popup widget is referred to, not owned.
#pragma once

#include "ZORSYPEventHandlersSupport.h"
#include "ZORVidGridViewColumnHeader.h"
#include "ZORVidMouseEventArgs.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventFactory;
class ZORSYPEventHandler;
class ZORVidWidget;

class ZORKivGridViewColumnHeader : public ZORVidGridViewColumnHeader {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnHeader)
 public:
  // A new header shows the given label and icon (empty by default) and is not
  // filtered; the popup widget is not owned, so destruction leaves it alone.
  ZORKivGridViewColumnHeader();
  ZORKivGridViewColumnHeader(const ZORUnicodeString& i_columnLabel, const ZORUnicodeString& i_columnIcon);
  ~ZORKivGridViewColumnHeader() override;

  // The factory of the header's events, and the events that its handlers pass
  // clicks on as (above); each gives the same object on every call.
  static ZORSYPEventFactory* GetEventFactory();
  static ZORSYPEvent* FilterClicked();
  static ZORSYPEvent* FilterPopupAutoHide();
  static ZORSYPEvent* HeaderRightClicked();
  static ZORSYPEvent* HeaderClicked();

  // Property "ColumnId": the id of the column, which the owner gives the proxy;
  // the setter announces it when it changes.
  const ZORUnicodeString& GetColumnId() const { return _columnId; }
  void SetColumnId(const ZORUnicodeString& i_columnId);
  // Properties "ColumnLabel" and "ColumnIcon": the text and the icon that the
  // header shows; each setter announces its property, changed or not.
  const ZORUnicodeString& GetColumnLabel() const { return _columnLabel; }
  void SetColumnLabel(const ZORUnicodeString& i_label);
  const ZORUnicodeString& GetColumnIcon() const { return _columnIcon; }
  void SetColumnIcon(const ZORUnicodeString& i_icon);
  // Property "FilterOn" (a flag): whether the column is filtered. The setter
  // announces it, and "FilterIcon" with it, changed or not.
  int GetFilterOn() const { return _filterOn; }
  void SetFilterOn(int i_filterOn);
  // Property "FilterPopupVisibility" (a flag): whether the filter popup shows;
  // the setter announces it when it changes.
  int GetFilterPopupVisibility() const { return _filterPopupVisibility; }
  void SetFilterPopupVisibility(const int& i_visibility);
  // Property "FilterPopupWidget": the widget that the filter popup shows, or
  // null; referred to, not owned. The setter announces it, changed or not.
  ZORVidWidget* GetFilterPopupWidget() const { return _filterPopupWidget; }
  void SetFilterPopupWidget(ZORVidWidget* i_widget);
  // "I_QamFilterOn.png" while filtered, else "I_QamFilterOff.png".
  ZORUnicodeString GetFilterIcon() const;
  // The message "ColumnFilter.Tooltip" of the catalogue GetResourceFilename(0).
  ZORUnicodeString GetFilterTooltip() const;

  // The handler list of the header's events, with the results of
  // ZORSYPEventHandlersSupport: E_INVALIDARG for a null event or handler,
  // E_FAIL for a handler that is not there.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  // Dispatches through the header's handlers with the header as origin;
  // 0 for null arguments.
  int Dispatch(ZORSYPEventArgs* i_args);

  // Handlers of the header's template: each passes the click on as the header's
  // event of the same name without "On" (OnFilterClicked sends FilterClicked),
  // with new arguments whose origin is the header; a failed dispatch is
  // reported. OnHeaderClicked passes on only a click with a sender and mouse
  // arguments.
  void OnFilterClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterPopupAutoHide(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnHeaderRightClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnHeaderClicked(ZORBaseUnknown* i_sender, ZORVidMouseEventArgs* i_args);

  // Level 0 is the class name, the catalogue of the filter tooltip; a higher
  // level is the host header's answer for the level below it.
  ZORString GetResourceFilename(int i_level) const override;

 private:
  void _PassOn(ZORSYPEvent* i_event);

  int _filterPopupVisibility = 0;
  ZORUnicodeString _columnId;
  ZORSYPEventHandlersSupport _support;
  ZORVidWidget* _filterPopupWidget = nullptr;
  int _filterOn = 0;
  ZORUnicodeString _columnLabel;
  ZORUnicodeString _columnIcon;
};

using ZORKivGridViewColumnHeader_var = ZORVar<ZORKivGridViewColumnHeader>;
