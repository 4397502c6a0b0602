/*
 * Renders small widget trees to HTML and checks what a user would see of each control: selection,
 * states, escaping, visibility and layout. The fixture registers one form as the root "Form", the
 * tests hang their controls under it, and Render() wraps the resulting page in a probe that
 * searches start tags and texts. Controls are mostly found by data-path, which joins the root's
 * name to the widget's, as in Form/OK. A probe keeps the HTML of its own moment, so any later
 * change to a widget needs another Render().
 */
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORGalleryHtmlProbe.h"
#include "ZORGalleryRenderer.h"
#include "ZORIVidMdlSelectionModel.h"
#include "ZORVidCheckBox.h"
#include "ZORVidContentHolder.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"
#include "ZORVidEditor.h"
#include "ZORVidLabel.h"
#include "ZORVidPushButton.h"

namespace {

using Probe = ZORGalleryHtmlProbe;

class ControlPainterTest : public ::testing::Test {
 protected:
  void SetUp() override { renderer.SetRoot("Form", form.get()); }
  void TearDown() override {
    // The form's reference must go before the flush, so that destruction put off by its release is
    // carried out within this test and not in the next.
    form = nullptr;
    ZORDelayedDestruction::Flush();
  }
  Probe Render() { return Probe(renderer.Render(form.get())); }

  // Declared first, so it is built before the renderer and the form and destroyed after them.
  ZORCheckLogCapture checks;
  ZORGalleryRenderer renderer;
  ZORVidCtl_var form = ZORNew<ZORVidCtl>(nullptr, "Form");
};

TEST_F(ControlPainterTest, basic_list_marks_the_selected_rows_in_pick_order) {
  auto list = ZORNew<ZORVidCtlBasicList>(form.get(), "Columns");
  for (const char* text : {"Cable", "From", "To", "Length"}) list->AppendItem(text);
  // Given "Length" picked first, then "From".
  const ZORIVidMdlSelectionModel_var selection = list->GetSelectionModel();
  ZORIVidMdl* model = selection->GetModel();
  selection->Select(model->CreateIndex(3, 0, model->GetRoot()), ZORIVidMdlSelectionModel::Replace);
  // Add keeps the row picked before it, while Replace above starts the selection afresh. Pick
  // order thus runs against row order, which tells the two apart in the result.
  selection->Select(model->CreateIndex(1, 0, model->GetRoot()), ZORIVidMdlSelectionModel::Add);

  const Probe page = Render();
  const auto options = page.Tags("<option");
  ASSERT_EQ(options.size(), 4u);
  std::string shown;
  for (const std::string& option : options)
    shown += (Probe::HasFlag(option, "selected") ? "*" : "-") + Probe::Attr(option, "data-pick").value_or("") + " ";
  // One entry for each row from top to bottom: Cable "-", From "*2" as the second pick, To "-",
  // Length "*1" as the first.
  EXPECT_EQ(shown, "- *2 - *1 ");
  // The piece leaves its class attribute open at the end, so further classes on the list would
  // still match.
  EXPECT_EQ(Probe::Attr(page.Tag("<span class=\"zg-w zg-basiclist"), "data-path"), "Form/Columns");
}

TEST_F(ControlPainterTest, check_box_shows_checked_unchecked_and_mixed_states) {
  struct Case {
    int check, mixed;
    const char* state;
    bool checkedFlag;
  };
  // A mixed box has its check state set too, so it keeps the plain checked flag and differs only
  // by its state text and aria-checked.
  const Case cases[] = {{0, 0, "unchecked", false}, {1, 0, "checked", true}, {1, 1, "mixed", true}};
  for (const Case& c : cases) {
    auto box = ZORNew<ZORVidCheckBox>(form.get(), "All");
    box->SetTitle("(All)");
    box->SetCheckState(c.check);
    box->SetMixedState(c.mixed);
    const std::string input = Render().Tag("type=\"checkbox\"");
    EXPECT_EQ(Probe::Attr(input, "data-state"), c.state) << c.state;
    EXPECT_EQ(Probe::HasFlag(input, "checked"), c.checkedFlag) << c.state;
    // HTML has no attribute for a half-checked box, so aria-checked is written for the mixed state
    // and left out for the two plain ones.
    EXPECT_EQ(Probe::Attr(input, "aria-checked").has_value(), c.mixed == 1) << c.state;
    // Tag() returns the first match on the page, so each box must leave the form before the next
    // is made; otherwise a later round could read an earlier box.
    box->SetFather(nullptr);
  }
}

TEST_F(ControlPainterTest, disabled_button_and_buttons_under_a_disabled_father_cannot_be_pressed) {
  auto ok = ZORNew<ZORVidPushButton>(form.get(), "OK");
  ok->SetTitle("OK");
  auto arrow = ZORNew<ZORVidCtlButton>(form.get(), "Exchange");
  arrow->SetIconName("I_EleArrowRight");
  arrow->SetTooltip("Move the picked entries");
  renderer.SetIcons("icons/", {"I_EleArrowRight"});
  // Only OK is disabled, so the arrow, its sibling, must stay enabled in the first render.
  ok->SetEnableFlag(0);

  Probe page = Render();
  EXPECT_TRUE(Probe::HasFlag(page.Tag("data-path=\"Form/OK\""), "disabled"));
  EXPECT_NE(page.Tag("data-path=\"Form/OK\"").find("zg-disabled"), std::string::npos);
  const std::string icon = page.Tag("data-path=\"Form/Exchange\"");
  EXPECT_FALSE(Probe::HasFlag(icon, "disabled"));
  EXPECT_EQ(Probe::Attr(icon, "title"), "Move the picked entries");
  EXPECT_EQ(Probe::Attr(page.Tag("<img"), "src"), "icons/I_EleArrowRight.svg");

  // When the form is disabled, so is every control in it.
  form->SetEnableFlag(0);
  // The arrow's own flag was never touched, so what disables it now comes from its father.
  page = Render();
  EXPECT_TRUE(Probe::HasFlag(page.Tag("data-path=\"Form/Exchange\""), "disabled"));
}

TEST_F(ControlPainterTest, texts_are_escaped_and_unknown_icons_drawn_as_unknown) {
  auto label = ZORNew<ZORVidLabel>(form.get(), "Note");
  label->SetText("<b>Section & \"cores\"</b>");
  auto field = ZORNew<ZORVidEditor>(form.get(), "Field");
  field->SetText("a\"b");
  auto arrow = ZORNew<ZORVidCtlButton>(form.get(), "Arrow");
  // A name that is not a known icon must not end up in the image's path. No icons were set in this
  // test, so the replacement comes from the renderer's default folder.
  arrow->SetIconName("../../etc/passwd");
  const Probe page = Render();
  EXPECT_NE(page.Html().find("&lt;b&gt;Section &amp; &quot;cores&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(page.Html().find("<b>"), std::string::npos);
  // Attr() reads up to the next quote and does not unescape, so the expected value is the escaped
  // form; a raw quote would have cut it down to "a".
  EXPECT_EQ(Probe::Attr(page.Tag("data-act=\"type\""), "value"), "a&quot;b");
  EXPECT_EQ(Probe::Attr(page.Tag("<img"), "src"), "assets/icons/I_Unknown.svg");
}

TEST_F(ControlPainterTest, hidden_parts_are_left_out_and_presented_content_is_drawn_once) {
  auto shown = ZORNew<ZORVidLabel>(form.get(), "Shown");
  shown->SetText("shown");
  auto hidden = ZORNew<ZORVidLabel>(form.get(), "Hidden");
  hidden->SetText("hidden");
  hidden->SetVisibleFlag(0);
  // A field made by code under the form, shown by a holder of the template.
  auto holder = ZORNew<ZORVidContentHolder>(form.get(), "Holder");
  auto field = ZORNew<ZORVidEditor>(form.get(), "Made");
  // The field can now be reached twice, as a child of the form and as the holder's content. It
  // must be drawn once, in the holder's place, and still keep its father's path, Form/Made.
  holder->SetContent(field.get());
  const Probe page = Render();
  EXPECT_EQ(page.Texts(), std::vector<std::string>{"shown"});
  EXPECT_EQ(page.Tags("data-path=\"Form/Made\"").size(), 1u);
  EXPECT_NE(page.Html().find("Form/Holder"), std::string::npos);
  EXPECT_LT(page.Html().find("Form/Holder"), page.Html().find("Form/Made"));
}

TEST_F(ControlPainterTest, layout_file_arranges_the_parts_and_stacks_the_others_after) {
  // No variable holds these labels; the form, as their father, keeps them alive.
  for (const char* name : {"Title", "Left", "Button", "Right", "Extra"})
    ZORNew<ZORVidLabel>(form.get(), name)->SetText(name);
  renderer.SetLayoutSource([](std::string_view i_class) {
    // The source is asked by class name, and an empty answer means no layout. In the text, "#"
    // starts a remark, each line is a row, "|" parts its cells and a leading ">" sets the row to
    // the right.
    return i_class == "ZORVidCtl" ? std::string("# two rows\nTitle\n> Left | Button | Right\n") : std::string();
  });
  const Probe page = Render();
  EXPECT_EQ(page.Texts(), (std::vector<std::string>{"Title", "Left", "Button", "Right", "Extra"}));
  // The open-ended piece counts both the plain row and the right-hand one. Cells come to 1 for
  // Title plus 3 for the second row; Extra is not in the layout, so it follows outside any cell.
  EXPECT_EQ(page.Tags("class=\"zg-row").size(), 2u);
  EXPECT_EQ(page.Tags("class=\"zg-row zg-row-right\"").size(), 1u);
  EXPECT_EQ(page.Tags("class=\"zg-cell").size(), 4u);
}

}  // namespace
