// The template side of ZORVidWidget: choosing the style, building the
// parts, finding them by name.
#include <memory>

#include "ZORCheck.h"
#include "ZORResourcePath.h"
#include "ZORStringViews.h"
#include "ZORSypStyleFile.h"
#include "ZORSypTemplateBuilder.h"
#include "ZORSypTemplateInstance.h"
#include "ZORVidWidget.h"

namespace {
// Resource names climb the class chain; past this depth something loops.
constexpr int kMaxResourceLevels = 64;

// The message must identify the problem by itself, since the file and line passed on are those of
// this helper.
void Report(const std::string& i_problem) { CheckFailure__(i_problem.c_str(), __FILE__, __LINE__); }

// Finds and reads a style file; false (reported) when it is not there.
bool LoadStyleFile(const ZORString& i_file, ZORSypStyleFile& o_file) {
  const std::string path = ZORResourcePath::Find(ZORView(i_file));
  if (path.empty()) {
    Report("style file \"" + ZORStr(i_file) + "\" is not on the resource path");
    return false;
  }
  // A failed Load also ends in false, but nothing is reported from here.
  return o_file.Load(path);
}

// Sets the flag for the length of a scope and clears it on every way out, early returns and
// exceptions included.
struct BuildingScope {
  explicit BuildingScope(bool& io_flag) : flag(io_flag) { flag = true; }
  ~BuildingScope() { flag = false; }
  bool& flag;
};
}  // namespace

// An empty template name keeps the current one. Unlike the two setters below, this rebuilds even
// when nothing changed.
HRESULT ZORVidWidget::SetCustomStyle(const ZORString& i_file, const ZORString& i_style,
                                     const ZORString& i_templateName) {
  _styleFile = i_file;
  _styleName = i_style;
  if (!i_templateName.IsEmpty()) _templateName = i_templateName;
  return BuildTemplate();
}

void ZORVidWidget::SetTemplateName(const ZORString& i_templateName) {
  const ZORString name = i_templateName.IsEmpty() ? ZORString("Default") : i_templateName;
  if (name == _templateName) return;
  _templateName = name;
  // With no style source yet, the name is only stored and the first build uses it.
  if (!_styleFile.IsEmpty() || !_styleSheet.IsEmpty()) BuildTemplate();
}

void ZORVidWidget::SetStyleSheetName(const ZORString& i_file) {
  if (i_file == _styleSheet) return;
  _styleSheet = i_file;
  // A custom style file takes precedence over the sheet, so while one is set the new sheet is
  // stored without a rebuild.
  if (_styleFile.IsEmpty()) BuildTemplate();
}

// The empty name above level 0 marks the end of the class chain and stops the search in
// _BuildFrom.
ZORString ZORVidWidget::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORString();
}

void ZORVidWidget::TemplateDataUpdated() {}

ZORBaseUnknown* ZORVidWidget::GetTemplateSubject() { return this; }

// Gives S_OK for a full build, S_FALSE when the builder reports failure, and E_FAIL when no
// template could be chosen or a build of this widget is already running.
HRESULT ZORVidWidget::BuildTemplate() {
  if (!ZOR_CHECK_TRUE(!_building)) return E_FAIL;
  // Holds a reference so that the widget lasts until the end of the call, even if building or
  // TemplateDataUpdated releases others.
  ZORVar<ZORVidWidget> keep(this);
  HRESULT result = E_FAIL;
  {
    BuildingScope building(_building);
    // The old parts go first, so a build that finds no template leaves the widget without parts
    // rather than with outdated ones.
    _template.reset();
    if (!_styleFile.IsEmpty()) {
      result = _BuildFrom(_styleFile, _styleName);
    } else if (!_styleSheet.IsEmpty()) {
      result = _BuildFrom(_styleSheet, ZORString());
    } else {
      Report(std::string(IsA()) + " has no style file to build its template from");
    }
  }
  // Called after the scope has cleared _building, so an override may start another build. It also
  // runs after a failure, when named parts may be absent.
  TemplateDataUpdated();
  return result;
}

// An empty style name picks, in the shared style file, the style of the
// class's nearest resource name that the file holds.
HRESULT ZORVidWidget::_BuildFrom(const ZORString& i_file, const ZORString& i_style) {
  ZORSypStyleFile file;
  if (!LoadStyleFile(i_file, file)) return E_FAIL;
  ZORString style = i_style;
  // A style given by the caller skips this loop. Otherwise it ends at the first name the file
  // holds, at an empty name, or after 64 levels.
  for (int level = 0; style.IsEmpty() && level < kMaxResourceLevels; ++level) {
    const ZORString candidate = GetResourceFilename(level);
    if (candidate.IsEmpty()) break;
    if (file.FindStyle(ZORView(candidate))) style = candidate;
  }
  const ZORSypTemplateDecl* templateDecl = file.FindTemplate(ZORView(style), ZORView(_templateName));
  if (!templateDecl) {
    Report(file.GetPath() + ": no template \"" + ZORStr(_templateName) + "\" in style \"" +
           (style.IsEmpty() ? std::string(IsA()) : ZORStr(style)) + "\"");
    return E_FAIL;
  }
  // Stored before Build runs, so the parts registered so far stay available by name even when the
  // result is S_FALSE.
  _template = std::make_unique<ZORSypTemplateInstance>(this);
  ZORSypTemplateBuilder builder(*this, file.GetPath(), *_template);
  return builder.Build(*file.FindStyle(ZORView(style)), *templateDecl) ? S_OK : S_FALSE;
}

// The quiet lookup, for optional parts: null both before a template exists and for an unknown
// name.
ZORBaseUnknown* ZORVidWidget::TryRetrieveSypNamedObject(std::string_view i_name) const {
  return _template ? _template->Find(i_name) : nullptr;
}

// For parts the caller requires: a missing one is reported, yet null is still returned and must be
// handled.
ZORBaseUnknown* ZORVidWidget::RetrieveSypNamedObject(std::string_view i_name) const {
  ZORBaseUnknown* found = TryRetrieveSypNamedObject(i_name);
  if (!found) Report(std::string(IsA()) + " has no template part \"" + std::string(i_name) + "\"");
  return found;
}
