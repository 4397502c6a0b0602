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
  ZORKivGridViewColumnHeader();
  ZORKivGridViewColumnHeader(const ZORUnicodeString& i_columnLabel, const ZORUnicodeString& i_columnIcon);
  ~ZORKivGridViewColumnHeader() override;

  static ZORSYPEventFactory* GetEventFactory();
  static ZORSYPEvent* FilterClicked();
  static ZORSYPEvent* FilterPopupAutoHide();
  static ZORSYPEvent* HeaderRightClicked();
  static ZORSYPEvent* HeaderClicked();

  const ZORUnicodeString& GetColumnId() const { return _columnId; }
  void SetColumnId(const ZORUnicodeString& i_columnId);
  const ZORUnicodeString& GetColumnLabel() const { return _columnLabel; }
  void SetColumnLabel(const ZORUnicodeString& i_label);
  const ZORUnicodeString& GetColumnIcon() const { return _columnIcon; }
  void SetColumnIcon(const ZORUnicodeString& i_icon);
  int GetFilterOn() const { return _filterOn; }
  void SetFilterOn(int i_filterOn);
  int GetFilterPopupVisibility() const { return _filterPopupVisibility; }
  void SetFilterPopupVisibility(const int& i_visibility);
  ZORVidWidget* GetFilterPopupWidget() const { return _filterPopupWidget; }
  void SetFilterPopupWidget(ZORVidWidget* i_widget);
  // "I_QamFilterOn.png" while filtered, else "I_QamFilterOff.png".
  ZORUnicodeString GetFilterIcon() const;
  // The message "ColumnFilter.Tooltip" of the catalogue GetResourceFilename(0).
  ZORUnicodeString GetFilterTooltip() const;

  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  // Dispatches through the header's handlers with the header as origin;
  // 0 for null arguments.
  int Dispatch(ZORSYPEventArgs* i_args);

  void OnFilterClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterPopupAutoHide(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnHeaderRightClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnHeaderClicked(ZORBaseUnknown* i_sender, ZORVidMouseEventArgs* i_args);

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
