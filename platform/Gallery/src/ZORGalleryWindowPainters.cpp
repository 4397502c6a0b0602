// The painters of what shows other widgets: windows and panels, dialog
// windows, tab controls and their pages, content holders, popups and
// tweakers.
#include <cstdio>

#include "ZORGalleryCanvas.h"
#include "ZORGalleryProperties.h"
#include "ZORGalleryRenderer.h"
#include "ZORStringViews.h"
#include "ZORVidContentHolder.h"
#include "ZORVidCtlPopup.h"
#include "ZORVidCtlTab.h"
#include "ZORVidCtlTabPage.h"
#include "ZORVidDialogWindow.h"
#include "ZORVidFraPanel.h"

namespace {

// "Title", "CloseButtonFlag": a frame with its title bar; a panel shows its
// applicative widget, a plain window its parts.
class WindowPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const std::string title = properties.Text("Title");
    io_canvas.OpenWidget("section", i_object, "window");
    html.Attr("role", "dialog").Attr("aria-label", title);
    html.Open("header").Attr("class", "zg-titlebar").Element("span", "zg-title", title);
    // The button needs the exact value 1; other numbers leave the title bar without it.
    if (properties.Int("CloseButtonFlag") == 1) {
      html.Open("button").Attr("type", "button").Attr("class", "zg-close").Attr("data-act", "close");
      html.Attr("aria-label", "Close").Attr("title", "Close").Text("\u00d7").Close();
    }
    // Ends the title bar before the body opens, so the two are siblings within the section.
    html.Close().Open("div").Attr("class", "zg-window-body");
    // The panel test comes first, so a panel shows its applicative widget alone, even if it is a
    // command with parts too.
    if (auto* panel = ZORSysDynamicCast<ZORVidFraPanel>(&i_object))
      io_canvas.Paint(panel->GetApplicativeWidget());
    else if (auto* command = ZORSysDynamicCast<ZORCommand>(&i_object))
      io_canvas.PaintParts(*command);
    html.Close().Close();
  }
  // Only a panel names its widget here. The children of a plain window are reached by the
  // renderer, which walks the children of a command itself.
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    if (auto* panel = ZORSysDynamicCast<ZORVidFraPanel>(&i_object))
      o_presented.push_back(panel->GetApplicativeWidget());
  }
};

// A window around one content widget (a popup box, a modeless box).
class DialogWindowPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    // The static cast relies on the registration at the end: the painter is looked up for
    // ZORVidDialogWindow and classes derived from it.
    auto& window = static_cast<ZORVidDialogWindow&>(i_object);
    io_canvas.OpenWidget("section", i_object, "dialog-window");
    io_canvas.Paint(window.GetContent());
    io_canvas.Html().Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    // The content may be null, as the renderer skips null entries when it collects.
    o_presented.push_back(static_cast<ZORVidDialogWindow&>(i_object).GetContent());
  }
};

// The tabs, one per page (the current one marked), and the current page.
class TabPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& tab = static_cast<ZORVidCtlTab&>(i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    // Pages count from 0, so the default of -1 marks no tab as selected when the index cannot be
    // read.
    const int current = ZORGalleryProperties(&i_object).Int("CurrentIndex", -1);
    io_canvas.OpenWidget("div", i_object, "tabs");
    html.Open("div").Attr("class", "zg-tablist").Attr("role", "tablist");
    for (int page = 0; page < tab.GetNbPage(); ++page) {
      html.Open("button").Attr("type", "button").Attr("role", "tab").Attr("data-act", "switchTab");
      // The button carries the page's index from 0, the same number that CurrentIndex is compared
      // with.
      html.Attr("data-index", page).Attr("aria-selected", page == current ? "true" : "false");
      // The state is that of the whole tab control, so its buttons are disabled together and not
      // page by page.
      html.Flag("disabled", ZORGalleryCanvas::IsDisabled(i_object));
      html.Text(ZORUtf8(tab.GetPageText(page))).Close();
    }
    html.Close().Open("div").Attr("class", "zg-tabpanel").Attr("role", "tabpanel");
    // Only the current page's widget goes into the output; the other pages are present as tab
    // buttons alone.
    io_canvas.Paint(tab.GetWidget(current));
    html.Close().Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    auto& tab = static_cast<ZORVidCtlTab&>(i_object);
    // Reports the widgets of all pages, not just the current one, so those on pages out of sight
    // still count as presented.
    for (int page = 0; page < tab.GetNbPage(); ++page) o_presented.push_back(tab.GetWidget(page));
  }
};

class TabPagePainter : public ZORGalleryPainter {
 public:
  // The page writes just a wrapper around its content. Its title does not appear here, since
  // TabPainter writes the page texts on the tab buttons.
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    io_canvas.OpenWidget("div", i_object, "tabpage");
    io_canvas.Paint(static_cast<ZORVidCtlTabPage&>(i_object).GetContent());
    io_canvas.Html().Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    // Has to name the same widget that Paint shows, or the renderer would not know that it is
    // presented inside the page.
    o_presented.push_back(static_cast<ZORVidCtlTabPage&>(i_object).GetContent());
  }
};

// "Content": the widget made by code that the template shows here.
class ContentHolderPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    io_canvas.OpenWidget("div", i_object, "holder");
    // The content is painted inside the holder's element, which closes only afterwards, so the
    // widget nests where the template places the holder.
    io_canvas.Paint(static_cast<ZORVidContentHolder&>(i_object).GetContent());
    io_canvas.Html().Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    o_presented.push_back(static_cast<ZORVidContentHolder&>(i_object).GetContent());
  }
};

// "AutoHideFlag": the page tells a click outside an auto-hiding popup.
class PopupPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    io_canvas.OpenWidget("div", i_object, "popup");
    // Written before the content is painted, while the popup's own tag is the one that takes
    // attributes; later it would land on another element.
    if (ZORGalleryProperties(&i_object).Int("AutoHideFlag") == 1) io_canvas.Html().Attr("data-autohide", "1");
    io_canvas.Paint(static_cast<ZORVidCtlPopup&>(i_object).GetPresenterContent());
    io_canvas.Html().Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    // The same presenter content that Paint shows, reported so that the renderer marks it and
    // searches it in turn.
    o_presented.push_back(static_cast<ZORVidCtlPopup&>(i_object).GetPresenterContent());
  }
};

// A tweaker: its parts, then what it holds beside its value: its "Limits"
// (any value type with an attribute-string form) and its "Color".
class TweakerPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    const ZORGalleryProperties properties(&i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("div", i_object, "tweaker");
    // The swatch comes before the parts in the output, and is left out when the property does not
    // unbox as a colour.
    if (const std::optional<ZORVidColor> color = properties.Color("Color")) _PaintSwatch(html, *color);
    if (auto* command = ZORSysDynamicCast<ZORCommand>(&i_object)) io_canvas.PaintParts(*command);
    // Missing and empty limits both write nothing. Otherwise the raw attribute string is kept in
    // data-limits, while the visible text is its readable form, such as "0 ≤ value ≤ 10".
    if (const std::string limits = properties.Text("Limits"); !limits.empty())
      html.Open("span")
          .Attr("class", "zg-limits")
          .Attr("data-limits", limits)
          .Text(ZORGalleryDescribeLimits(limits))
          .Close();
    html.Close();
  }

 private:
  static void _PaintSwatch(ZORGalleryHtmlWriter& io_html, const ZORVidColor& i_color) {
    // Holds "#", six hexadecimal digits and the terminating null. Components of 255, 128 and 0
    // give "#ff8000".
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", i_color.GetRed(), i_color.GetGreen(), i_color.GetBlue());
    io_html.Open("svg").Attr("class", "zg-swatch").Attr("viewBox", "0 0 16 16").Attr("data-color", hex);
    io_html.Attr("role", "img").Attr("aria-label", std::string("colour ") + hex);
    // A square of 14 set in by 1 on each side of the 16 by 16 box, which leaves room for an
    // outline around it.
    io_html.Open("rect").Attr("x", 1).Attr("y", 1).Attr("width", 14).Attr("height", 14).Attr("rx", 3);
    // The first Close ends the rectangle, the second the svg.
    io_html.Attr("fill", hex).Close().Close();
  }
};

}  // namespace

// Each class name must fit the static cast made by its painter. Registering a name again replaces
// the earlier painter, and a derived class without an entry uses that of its nearest registered
// base.
void ZORGalleryRegisterWindowPainters(ZORGalleryRenderer& io_renderer) {
  io_renderer.Register("ZORVidFraWindow", std::make_unique<WindowPainter>());
  io_renderer.Register("ZORVidDialogWindow", std::make_unique<DialogWindowPainter>());
  io_renderer.Register("ZORVidCtlTab", std::make_unique<TabPainter>());
  io_renderer.Register("ZORVidCtlTabPage", std::make_unique<TabPagePainter>());
  io_renderer.Register("ZORVidContentHolder", std::make_unique<ContentHolderPainter>());
  io_renderer.Register("ZORVidCtlPopup", std::make_unique<PopupPainter>());
  io_renderer.Register("ZORVidCtlTweaker", std::make_unique<TweakerPainter>());
}
