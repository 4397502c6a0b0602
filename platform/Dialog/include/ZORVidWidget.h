// ZORVidWidget: a widget of the dialog toolkit: a command with visible and
// enable flags, help texts, a requested minimum size, events, and a
// template built from a style file.
//
// Events. Handlers of a widget's events are kept by its introspection
// adapter (AddHandler here and through ZORISYPIntrospectable reach the same
// list). Dispatch delivers to the origin's handlers, and for an event of
// propagation mode 2 then to each father's in turn, until a handler
// consumes the event. Widget events are made by GetEventFactory().
//
// Templates. SetCustomStyle(file, style, template) names a style file
// (found on the resource search path), the style in it and the template of
// that style ("Default" when empty) and builds the template at once;
// SetStyleSheetName names a shared style file whose style is chosen by
// GetResourceFilename (level 0, then 1, ...) when no custom style is set.
// BuildTemplate builds again. Each build first releases the parts of the
// previous one, then creates the named parts, sets their initial values,
// binds their events and properties, and ends with TemplateDataUpdated();
// see resources/SypStyleFormat.md for the file format. A build called from
// a constructor sees the class being constructed (C++ rules), so a
// subclass of that class builds again if it needs its own overrides.
//
// Not supported: layout and painting; the flags are plain state, and a
// hidden or disabled widget only refuses the stand-in's simulated user
// actions of its controls (ZORDialogUser.h).
#pragma once

#include <memory>
#include <string_view>

#include "ZORCommand.h"
#include "ZORMathPoint2Df.h"
#include "ZORUnicodeString.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventFactory;
class ZORSYPEventHandler;
class ZORSypTemplateInstance;

class ZORVidWidget : public ZORCommand {
  ZOR_DECLARE_CLASS(ZORVidWidget)
 public:
  ZORVidWidget();
  // A visible, enabled widget named i_name under i_father (null: a root).
  explicit ZORVidWidget(ZORCommand* i_father, const ZORString& i_name = ZORString());
  // Releases the current template's parts, as a new build does.
  ~ZORVidWidget() override;

  // The factory of widget events: one for the process, never null, owned
  // by the toolkit.
  static ZORSYPEventFactory* GetEventFactory();

  // State (properties "VisibleFlag", "EnableFlag", "ShortHelp", "LongHelp";
  // setters announce a change).
  int GetVisibleFlag() const { return _visible; }
  void SetVisibleFlag(int i_visible);
  int GetEnableFlag() const { return _enabled; }
  void SetEnableFlag(int i_enabled);
  ZORUnicodeString GetShortHelp() const { return _shortHelp; }
  void SetShortHelp(const ZORUnicodeString& i_text);
  ZORUnicodeString GetLongHelp() const { return _longHelp; }
  void SetLongHelp(const ZORUnicodeString& i_text);
  const ZORMathPoint2Df& GetRequestedMinimumDimension() const { return _minimumDimension; }
  void SetRequestedMinimumDimension(const ZORMathPoint2Df& i_dimension) { _minimumDimension = i_dimension; }

  // Templates.
  HRESULT SetCustomStyle(const ZORString& i_file, const ZORString& i_style,
                         const ZORString& i_templateName = ZORString());
  void SetTemplateName(const ZORString& i_templateName);
  const ZORString& GetTemplateName() const { return _templateName; }
  void SetStyleSheetName(const ZORString& i_file);
  const ZORString& GetStyleSheetName() const { return _styleSheet; }
  const ZORString& GetCustomStyleFile() const { return _styleFile; }
  const ZORString& GetCustomStyleName() const { return _styleName; }
  // S_OK when the template was built whole, S_FALSE when some of its
  // entries were refused (reported), E_FAIL when no template was found.
  HRESULT BuildTemplate();
  // The resource name of the class at i_level: level 0 (or less) the
  // class's own name, higher levels the base class's answer for level - 1.
  virtual ZORString GetResourceFilename(int i_level) const;
  // Runs after every build (also one that found nothing).
  virtual void TemplateDataUpdated();
  // The object whose handlers the template's connections call and whose
  // properties its bindings follow: the widget itself, unless the widget
  // presents another object (a grid column header control presents its
  // header description).
  virtual ZORBaseUnknown* GetTemplateSubject();
  // A named part of the current template, or null.
  ZORBaseUnknown* TryRetrieveSypNamedObject(std::string_view i_name) const;
  // The same, reporting a check when the part is missing.
  ZORBaseUnknown* RetrieveSypNamedObject(std::string_view i_name) const;

  // Events.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  // 1 when delivered, 0 for null arguments or arguments without an event.
  int Dispatch(ZORSYPEventArgs* i_args);

 private:
  friend class ZORDialogUser;
  HRESULT _BuildFrom(const ZORString& i_file, const ZORString& i_style);
  bool _IsReachableByUser() const;

  int _visible = 1;
  int _enabled = 1;
  ZORUnicodeString _shortHelp;
  ZORUnicodeString _longHelp;
  ZORMathPoint2Df _minimumDimension;
  ZORString _styleFile;
  ZORString _styleName;
  ZORString _templateName = "Default";
  ZORString _styleSheet;
  std::unique_ptr<ZORSypTemplateInstance> _template;
  bool _building = false;
};

using ZORVidWidget_var = ZORVar<ZORVidWidget>;
