// The demo's narrator and road runner: paragraphs, quiet mode, and
// surprises that make a road (and the program) end otherwise than expected.
#include <gtest/gtest.h>

#include <sstream>

#include "ZORCheck.h"
#include "ZORCheckLog.h"
#include "ZORKivDemoRun.h"

namespace {

// The expected text holds its line breaks and indents literally, so a change of the indent passed
// in the test below changes these strings too.
struct WrapCase {
  const char* name;
  const char* text;
  std::size_t width;
  const char* expected;
};
void PrintTo(const WrapCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivDemoWrap : public ::testing::TestWithParam<WrapCase> {};

// The last argument is the indent of the lines after the first, 2 in all cases.
TEST_P(ZORKivDemoWrap, breaks_between_words) {
  EXPECT_EQ(ZORKivDemoNarrator::Wrap(GetParam().text, GetParam().width, 2), GetParam().expected);
}

// At width 8, "one two" takes 7 characters and adding " three" would make 13, so the line breaks
// there. A word wider than the line is not split: the 15-character path stands alone at width 6.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivDemoWrap,
    ::testing::Values(WrapCase{"short_text_stays_on_one_line", "one two", 20, "one two"},
                      WrapCase{"next_lines_are_indented", "one two three", 8, "one two\n  three"},
                      WrapCase{"long_word_keeps_its_own_line", "a /very/long/path b", 6, "a\n  /very/long/path\n  b"},
                      WrapCase{"line_break_is_kept", "file:\n/x/y.svg\nnext", 40, "file:\n  /x/y.svg\n  next"},
                      WrapCase{"spaces_collapse_and_trailing_break_goes", "a   b\n", 40, "a b"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// GoogleTest builds a new fixture for each test, so both streams start empty. The narrators are
// locals of the test bodies and are gone before the streams they write to.
class ZORKivDemoNarratorTest : public ::testing::Test {
 protected:
  std::ostringstream out, err;
};

// The lines after the first are indented by three, the width of "2. ", and a path gets a line of
// its own. EndRoad closes the paragraph with an empty line.
TEST_F(ZORKivDemoNarratorTest, a_road_is_one_paragraph_with_its_number_and_title) {
  ZORKivDemoNarrator narrator(out, err, false);
  narrator.BeginRoad(2, "Report");
  narrator.Tell("The user exports.");
  narrator.Wrote("The workbook", "/tmp/x/Cables.xml");
  narrator.Tell("Read back.");
  EXPECT_TRUE(narrator.EndRoad());
  EXPECT_EQ(out.str(), "2. Report. The user exports. The workbook:\n   /tmp/x/Cables.xml\n   Read back.\n\n");
  EXPECT_EQ(err.str(), "");
}

// The paths appear without introduction or indent, one on each line, so a script can read them.
TEST_F(ZORKivDemoNarratorTest, quiet_mode_prints_only_the_paths_written) {
  ZORKivDemoNarrator narrator(out, err, true);
  narrator.Note("An introduction.");
  narrator.BeginRoad(1, "Filter");
  narrator.Tell("The user filters.");
  narrator.Wrote("The workbook", "/tmp/x/a.xml");
  narrator.Wrote("The picture", "/tmp/x/b.svg");
  EXPECT_TRUE(narrator.EndRoad());
  EXPECT_EQ(out.str(), "/tmp/x/a.xml\n/tmp/x/b.svg\n");
}

// ExpectText takes what is checked, the value got and then the value expected. The error stream is
// read before EndRoad, which shows that the message does not wait for the paragraph's end, and
// quiet mode does not hold it back.
TEST_F(ZORKivDemoNarratorTest, a_surprise_is_printed_at_once_and_marks_the_road) {
  ZORKivDemoNarrator narrator(out, err, true);
  narrator.BeginRoad(3, "Tweaker");
  EXPECT_TRUE(narrator.ExpectText("value", "1m", "1m"));
  EXPECT_FALSE(narrator.ExpectText("published value", "2m", "3m"));
  EXPECT_EQ(err.str(), "zorkiv-demo: road 3 (Tweaker): published value: expected \"3m\", got \"2m\"\n");
  EXPECT_FALSE(narrator.RoadAsExpected());
  EXPECT_FALSE(narrator.EndRoad());
  // The next road starts clean; the count goes on.
  narrator.BeginRoad(4, "Next");
  EXPECT_TRUE(narrator.EndRoad());
  EXPECT_EQ(narrator.Surprises(), 1);
}

// Roads for the runner: one that ends as expected, one with a surprise,
// one whose platform call fails an internal check.
bool GoodRoad(ZORKivDemoSession& io_session) {
  io_session.narrator.Tell("Fine.");
  return true;
}
// Reports its surprise through its return value, since the failed Expect has marked the road.
bool SurprisedRoad(ZORKivDemoSession& io_session) {
  io_session.narrator.Expect(false, "an event did not come");
  return io_session.narrator.RoadAsExpected();
}
// Returns true although its check fails, so the runner can count this road only by looking at the
// check log. The text of the condition, 1 == 2, appears in the expected message.
bool CheckFailingRoad(ZORKivDemoSession&) {
  ZOR_CHECK_TRUE(1 == 2);
  return true;
}

// Roads 2 and 3 fail in different ways and both count, giving 2; road 4 shows that the runner goes
// on after them.
TEST_F(ZORKivDemoNarratorTest, runner_counts_the_roads_that_did_not_end_as_expected) {
  ZORKivDemoNarrator narrator(out, err, false);
  ZORKivDemoSession session{narrator, "/tmp", "/tmp", ZORKivDemoCableTable(), {}};
  const std::vector<ZORKivDemoRoad> roads = {
      {1, "Good", GoodRoad}, {2, "Surprised", SurprisedRoad}, {3, "Checked", CheckFailingRoad}, {4, "Good", GoodRoad}};
  EXPECT_EQ(ZORKivPlayDemoRoads(roads, session), 2);
  EXPECT_EQ(err.str(),
            "zorkiv-demo: road 2 (Surprised): an event did not come\n"
            "zorkiv-demo: road 3 (Checked): failed internal checks: 1 == 2\n");
  EXPECT_NE(out.str().find("2. Surprised. This road did not end as expected"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("4. Good. Fine."), std::string::npos);
  // The failure of road 3 must not stay in the log, where it could be charged to a later road or
  // test.
  EXPECT_TRUE(ZORCheckLog::Entries().empty());
}

}  // namespace
