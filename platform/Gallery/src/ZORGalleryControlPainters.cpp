// The painters of the single controls: labels, buttons, check boxes, text
// fields and the host's parameter editor, and of any other widget as a
// container of its parts.
#include "ZORCommand.h"
#include "ZORFrameInspector.h"
#include "ZORGalleryCanvas.h"
#include "ZORGalleryProperties.h"
#include "ZORGalleryRenderer.h"
#include "ZORICkeParm.h"
#include "ZORStringViews.h"
#include "ZORVidParameterEditor.h"

namespace {

// Any widget: its parts, in its template's layout.
class ContainerPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    io_canvas.OpenWidget("div", i_object, "container");
    if (auto* command = ZORSysDynamicCast<ZORCommand>(&i_object)) io_canvas.PaintParts(*command);
    io_canvas.Html().Close();
  }
};

// "Text" (or "Title" of a general-purpose label) and "Tooltip".
class LabelPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    io_canvas.OpenWidget("span", i_object, "label", properties.Text("Tooltip"));
    io_canvas.Html().Text(properties.FirstText({"Text", "Title"})).Close();
  }
};

// "Title", "Icon": a button the user presses.
class PushButtonPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("button", i_object, "push");
    html.Attr("type", "button").Attr("data-act", "press").Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object));
    if (const std::string icon = properties.Text("Icon"); !icon.empty()) {
      html.Attr("data-icon", icon);
      html.Open("img").Attr("src", io_canvas.IconUrl(icon)).Attr("alt", "").CloseVoid();
    }
    html.Element("span", "zg-caption", properties.Text("Title")).Close();
  }
};

// "IconName", "Tooltip": a button that shows only its icon.
class IconButtonPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const std::string icon = properties.Text("IconName");
    const std::string tooltip = properties.FirstText({"Tooltip", "ShortHelp"});
    io_canvas.OpenWidget("button", i_object, "icon-button", tooltip);
    html.Attr("type", "button").Attr("data-act", "press").Attr("data-icon", icon);
    if (!tooltip.empty()) html.Attr("aria-label", tooltip);
    html.Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object));
    html.Open("img").Attr("src", io_canvas.IconUrl(icon)).Attr("alt", icon).CloseVoid().Close();
  }
};

// "Title", "CheckState", "MixedState": the mixed state shows as the
// browser's indeterminate box (set by the page's script from data-mixed).
class CheckBoxPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    const bool mixed = properties.Int("MixedState") == 1;
    const bool checked = properties.Int("CheckState") == 1;
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("label", i_object, mixed ? "check zg-mixed" : "check");
    html.Open("input").Attr("type", "checkbox").Attr("data-act", "click");
    html.Attr("data-state", mixed ? "mixed" : checked ? "checked" : "unchecked");
    if (mixed) html.Attr("data-mixed", "1").Attr("aria-checked", "mixed");
    html.Flag("checked", checked).Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object)).CloseVoid();
    html.Element("span", "zg-caption", properties.Text("Title")).Close();
  }
};

// "Text": a one-line field; the page sends what the user types.
class EditorPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("span", i_object, "editor");
    html.Open("input").Attr("type", "text").Attr("data-act", "type").Attr("spellcheck", "false");
    html.Attr("value", ZORGalleryProperties(&i_object).Text("Text"));
    html.Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object)).CloseVoid().Close();
  }
};

// The host's editor of a knowledge parameter: its title, its field (the
// pending text, else the value in the current unit) and the parameter's
// range. The host draws it from its own state, which has no properties.
class ParameterEditorPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& editor = static_cast<ZORVidParameterEditor&>(i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("span", i_object, "parameter");
    if (const std::string title = ZORUtf8(editor.GetEditorTitle()); !title.empty())
      html.Element("span", "zg-parameter-title", title);
    html.Open("input").Attr("type", "text").Attr("data-act", "type").Attr("data-return", "1");
    html.Attr("spellcheck", "false").Attr("value", ZORUtf8(ZORFrameInspector::GetFieldText(editor)));
    html.Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object)).CloseVoid();
    if (const ZORICkeParm_var parm = editor.GetEditedParameter()) {
      if (const ZORICkeMagnitude_var magnitude = parm->GetParmType(); magnitude && magnitude->GetCurrentUnit())
        html.Element("span", "zg-unit", ZORUtf8(magnitude->GetCurrentUnit()->GetSymbol()));
    }
    html.Close();
  }
};

// An area that takes clicks (a column header's face): its parts, clickable.
class ClickAreaPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    io_canvas.OpenWidget("div", i_object, "click-area");
    io_canvas.Html().Attr("data-act", "click");
    if (auto* command = ZORSysDynamicCast<ZORCommand>(&i_object)) io_canvas.PaintParts(*command);
    io_canvas.Html().Close();
  }
};

}  // namespace

void ZORGalleryRegisterControlPainters(ZORGalleryRenderer& io_renderer) {
  io_renderer.Register("ZORCommand", std::make_unique<ContainerPainter>());
  io_renderer.Register("ZORVidLabel", std::make_unique<LabelPainter>());
  io_renderer.Register("ZORVidGPLabel", std::make_unique<LabelPainter>());
  io_renderer.Register("ZORVidPushButton", std::make_unique<PushButtonPainter>());
  io_renderer.Register("ZORVidCtlButton", std::make_unique<IconButtonPainter>());
  io_renderer.Register("ZORVidCheckBox", std::make_unique<CheckBoxPainter>());
  io_renderer.Register("ZORVidEditor", std::make_unique<EditorPainter>());
  io_renderer.Register("ZORVidParameterEditor", std::make_unique<ParameterEditorPainter>());
  io_renderer.Register("ZORVidCtlClickArea", std::make_unique<ClickAreaPainter>());
}
