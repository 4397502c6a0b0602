/*
 * Checks a tab control and its page container. The tab refers to widgets that stay children of the
 * window and keeps track of the current one, whereas a tab page takes its content over as a child.
 * The fixture subscribes a spy to page switches and property changes before a test body runs, so
 * even the first added page is heard. This spy logs names without values.
 */
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORObjectInspector.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtlTab.h"
#include "ZORVidCtlTabPage.h"
#include "ZORVidPanelTestSpy.h"
#include "ZORWeakRef.h"

namespace {

class CtlTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tab->AddHandler(ZORVidCtlTab::PageSwitched(), ZORSYPEventHandler::Create(spy.get(), &ZORVidPanelTestSpy::OnEvent));
    ZORISYPIntrospectable_var(tab.get())->AddHandler(
        ZORISYPIntrospectable::PropertiesChanged(),
        ZORSYPEventHandler::Create(spy.get(), &ZORVidPanelTestSpy::OnChanged));
  }
  // The page becomes a child of the window, as the tab is. The window holds it, so callers may
  // drop the returned handle and pass on the plain pointer.
  ZORVidWidget_var Page(const char* i_name) { return ZORNew<ZORVidCtl>(window.get(), i_name); }

  ZORCheckLogCapture checks;
  ZORVar<ZORVidPanelTestSpy> spy = ZORNew<ZORVidPanelTestSpy>();
  ZORVidWidget_var window = ZORNew<ZORVidWidget>(nullptr, "Window");
  ZORVidCtlTab_var tab = ZORNew<ZORVidCtlTab>(window.get(), "Tabs");
};

TEST_F(CtlTabTest, pages_are_kept_in_order_with_their_id_text_and_options_and_the_first_is_current) {
  // An empty tab has no current page, which is index -1. The first AddPage makes it 0 and the
  // second leaves it there, so CurrentIndex is heard once. PageSwitched is not heard, as no user
  // switched.
  EXPECT_EQ(tab->GetCurrentIndex(), -1);
  const auto first = Page("First");
  const auto second = Page("Second");
  ASSERT_EQ(tab->AddPage("wires", "Wires", first.get(), 1, 2, 3, 4), S_OK);
  ASSERT_EQ(tab->AddPage("ratio", "", second.get(), 0, 0, 0, 0), S_OK);
  EXPECT_EQ(tab->GetNbPage(), 2);
  EXPECT_EQ(tab->GetCurrentIndex(), 0);
  EXPECT_EQ(tab->GetWidget(1), second.get());
  // An index past the end or below zero gives null, not an error.
  EXPECT_EQ(tab->GetWidget(2), nullptr);
  EXPECT_EQ(tab->GetWidget(-1), nullptr);
  EXPECT_EQ(tab->GetPageId(0), ZORUnicodeString("wires"));
  EXPECT_EQ(tab->GetPageText(0), ZORUnicodeString("Wires"));
  EXPECT_EQ(tab->GetPageOptions(0), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(first->GetFather(), window.get());  // the tab never moves its pages
  EXPECT_EQ(spy->heard, "CurrentIndex;");
  tab->SetTextDisplayMode(0);
  EXPECT_EQ(tab->GetTextDisplayMode(), 0);
}

TEST_F(CtlTabTest, refused_pages_change_nothing) {
  const auto page = Page("Page");
  ASSERT_EQ(tab->AddPage("wires", "Wires", page.get(), 0, 0, 0, 0), S_OK);
  // Refused in turn: no widget, an empty id, an id already in use, and a widget that is already a
  // page under another id.
  EXPECT_EQ(tab->AddPage("other", "Other", nullptr, 0, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(tab->AddPage("", "Other", Page("NoId").get(), 0, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(tab->AddPage("wires", "Again", Page("SameId").get(), 0, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(tab->AddPage("twice", "Twice", page.get(), 0, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(tab->GetNbPage(), 1);
}

TEST_F(CtlTabTest, the_user_switches_to_another_page) {
  for (const char* id : {"a", "b", "c"}) tab->AddPage(id, id, Page(id).get(), 0, 0, 0, 0);
  // Adding the first page has already announced CurrentIndex, so the log is emptied to hold the
  // switch alone.
  spy->heard.clear();
  ASSERT_TRUE(ZORDialogUser::SwitchToPage(*tab, 2));
  EXPECT_EQ(tab->GetCurrentIndex(), 2);
  EXPECT_EQ(spy->heard, "CurrentIndex;PageSwitched;");
  EXPECT_EQ(spy->lastSender, tab.get());
  EXPECT_FALSE(ZORDialogUser::SwitchToPage(*tab, 2));  // current already
  EXPECT_FALSE(ZORDialogUser::SwitchToPage(*tab, 3));
  EXPECT_FALSE(ZORDialogUser::SwitchToPage(*tab, -1));
  // Hiding the window puts the tab inside it out of the user's reach, so a valid index is refused
  // too. The log at the end shows that none of the refused switches was announced.
  window->SetVisibleFlag(0);
  EXPECT_FALSE(ZORDialogUser::SwitchToPage(*tab, 0));
  EXPECT_EQ(tab->GetCurrentIndex(), 2);
  EXPECT_EQ(spy->heard, "CurrentIndex;PageSwitched;");
}

TEST_F(CtlTabTest, a_tab_page_is_made_under_its_father_and_needs_a_name) {
  const auto page = ZORVidCtlTabPage::CreateTabPage(window.get(), "wiresTabPage");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetFather(), window.get());
  EXPECT_EQ(page->GetName(), ZORString("wiresTabPage"));
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*page), 2u);  // the father's and the handle's
  // Without a father or without a name no page is made, and the handle comes back empty.
  EXPECT_FALSE(ZORVidCtlTabPage::CreateTabPage(nullptr, "wiresTabPage"));
  EXPECT_FALSE(ZORVidCtlTabPage::CreateTabPage(window.get(), ""));
}

TEST_F(CtlTabTest, a_tab_pages_content_moves_under_it_and_a_replaced_content_leaves_it) {
  const auto page = ZORVidCtlTabPage::CreateTabPage(window.get(), "Page");
  auto first = ZORNew<ZORVidCtl>(nullptr, "First");
  ASSERT_EQ(page->SetContent(first.get()), S_OK);
  EXPECT_EQ(page->GetContent(), first.get());
  EXPECT_EQ(first->GetFather(), page.get());
  ZORWeakRef<ZORVidCtl> watchFirst(first.get());
  first = nullptr;  // the page holds it now
  EXPECT_TRUE(watchFirst.IsAlive());

  auto second = ZORNew<ZORVidCtl>(nullptr, "Second");
  ASSERT_EQ(page->SetContent(second.get()), S_OK);
  // The page held the last reference, so replacing the content destroys the old one at once, with
  // no flush of delayed destruction.
  EXPECT_FALSE(watchFirst.IsAlive());
  EXPECT_EQ(page->GetContent(), second.get());
  // Taking the window as content would make it a child of its own descendant. The call is refused,
  // the named check is reported, and the content set before stays.
  EXPECT_EQ(page->SetContent(window.get()), E_INVALIDARG);  // a father of the page
  checks.Expect("!i_father || !_IsSelfOrAncestorOf(i_father)");
  EXPECT_EQ(page->GetContent(), second.get());
  // Null takes the content out and leaves it without a father; it survives here because the test
  // still has a handle to it.
  ASSERT_EQ(page->SetContent(nullptr), S_OK);
  EXPECT_EQ(second->GetFather(), nullptr);
  EXPECT_EQ(page->GetContent(), nullptr);
}
}  // namespace
