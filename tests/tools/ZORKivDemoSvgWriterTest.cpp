// The demo's SVG writer: escaping, numbers, the plane-to-canvas scale, and
// pictures written only as new, whole files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZORKivDemoSvgWriter.h"
#include "ZORTestEnvironment.h"
#include "ZORXmlReadBack.h"

namespace {

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct EscapeCase {
  const char* name;
  std::string input;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EscapeCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const EscapeCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivDemoSvgEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ZORKivDemoSvgEscape, gives_text_that_xml_carries) {
  EXPECT_EQ(ZORKivDemoSvgWriter::Escape(GetParam().input), GetParam().expected);
}

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// A refused sequence gives one replacement for each of its bytes, not one for the whole: C0 AF
// becomes two, ED A0 80 becomes three. The control character row joins its "b" on separately
// because "\x01b" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivDemoSvgEscape,
    ::testing::Values(EscapeCase{"markup_characters", "a<b>&c", "a&lt;b&gt;&amp;c"},
                      EscapeCase{"both_quotes", "\"x\" 'y'", "&quot;x&quot; &apos;y&apos;"},
                      EscapeCase{"tab_and_line_breaks_kept", "a\tb\nc\r", "a\tb\nc\r"},
                      EscapeCase{"control_character_replaced", std::string("a\x01") + "b", "a" + kReplacement + "b"},
                      EscapeCase{"multibyte_kept", "mm\xC2\xB2 \xE2\x82\xAC \xF0\x9F\x94\x8C",
                                 "mm\xC2\xB2 \xE2\x82\xAC \xF0\x9F\x94\x8C"},
                      EscapeCase{"truncated_sequence_replaced", "a\xC3", "a" + kReplacement},
                      EscapeCase{"stray_continuation_replaced", "\x80x", kReplacement + "x"},
                      EscapeCase{"overlong_form_replaced", "\xC0\xAF", kReplacement + kReplacement},
                      EscapeCase{"surrogate_replaced", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
                      EscapeCase{"non_character_replaced", "\xEF\xBF\xBE", kReplacement + kReplacement + kReplacement}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORKivDemoSvgNumber, has_at_most_two_decimals_and_no_trailing_zeros) {
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(12.5), "12.5");
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(3.14159), "3.14");
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(2.0), "2");
  // Zeros are dropped only after a decimal point; those of a whole number are part of its value.
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(1e6), "1000000");
  // Rounding to two decimals gives negative zero here, so the sign has to go as well as the
  // decimals.
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(-0.001), "0");  // never "-0"
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(-7.25), "-7.25");
  // Values that would make the file invalid are written as 0.
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(ZORKivDemoSvgWriter::Number(std::numeric_limits<double>::infinity()), "0");
}

TEST(ZORKivDemoSvgScale, keeps_proportions_centres_and_turns_y_upwards) {
  // A box twice as wide as high on a square canvas with a margin of 10.
  const ZORKivDemoSvgScale scale(0, 0, 10, 5, 200, 200, 10);
  // The margins leave 200 - 2 * 10 = 180 each way. The width allows 180 / 10 = 18 and the height
  // 180 / 5 = 36; the smaller one fits both. The box is then 5 * 18 = 90 high, centred on y = 100,
  // which gives the 145 and 55 below.
  EXPECT_DOUBLE_EQ(scale.Factor(), 18.0);
  const ZORKivDemoSvgPoint lowLeft = scale.ToCanvas(0, 0);
  const ZORKivDemoSvgPoint highRight = scale.ToCanvas(10, 5);
  EXPECT_DOUBLE_EQ(lowLeft.x, 10.0);
  EXPECT_DOUBLE_EQ(highRight.x, 190.0);
  EXPECT_DOUBLE_EQ(lowLeft.y, 145.0);  // 45 below the centre line
  EXPECT_DOUBLE_EQ(highRight.y, 55.0);
}

// Width and height are both 0 here, so a plain division by them would give infinity or NaN and
// spoil each coordinate.
TEST(ZORKivDemoSvgScale, a_box_of_no_size_stays_finite) {
  const ZORKivDemoSvgScale scale(3, 3, 3, 3, 100, 100, 5);
  const ZORKivDemoSvgPoint point = scale.ToCanvas(3, 3);
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
}

// Each call builds the same picture afresh, so tests can compare a written file with the
// Document() of another call. The title and the text hold markup characters on purpose, to take
// escaping through a whole document.
ZORKivDemoSvgWriter SamplePicture() {
  ZORKivDemoSvgWriter svg(300, 200);
  svg.Title("Route <W001> & \"drag\"");
  svg.Polyline({{10, 10}, {50.5, 20.25}, {90, 10}}, "#1f5fa8", 2);
  svg.Line({0, 0}, {30, 40}, "gray", 1, "4 2");
  svg.Circle({50, 20}, 4, "orange", "black");
  svg.Text({150, 190}, "1.5 m < 2 m", 12, "black", "middle");
  return svg;
}

TEST(ZORKivDemoSvgWriter, document_reads_back_as_the_shapes_drawn) {
  ZORTemporaryFolder folder;
  ZORWriteWholeFile(folder / "picture.svg", SamplePicture().Document());
  ZORXmlReadBack svg(folder / "picture.svg");
  ASSERT_TRUE(svg.Parsed());
  // In XPath a name without a prefix matches only elements in no namespace, so the prefix must be
  // bound before the queries below.
  svg.Register("svg", "http://www.w3.org/2000/svg");
  EXPECT_EQ(svg.Text("/svg:svg/@viewBox"), "0 0 300 200");
  // The parser has undone the escaping, so equality with the text given to Title shows it was
  // escaped exactly once; twice would read back as "&lt;W001&gt;".
  EXPECT_EQ(svg.Text("/svg:svg/svg:title"), "Route <W001> & \"drag\"");
  EXPECT_EQ(svg.Text("/svg:svg/svg:polyline/@points"), "10,10 50.5,20.25 90,10");
  EXPECT_EQ(svg.Text("/svg:svg/svg:line/@stroke-dasharray"), "4 2");
  EXPECT_EQ(svg.Text("/svg:svg/svg:circle/@r"), "4");
  EXPECT_EQ(svg.Text("/svg:svg/svg:text"), "1.5 m < 2 m");
  EXPECT_EQ(svg.Text("/svg:svg/svg:text/@text-anchor"), "middle");
}

TEST(ZORKivDemoSvgWriter, an_empty_polyline_draws_nothing) {
  ZORKivDemoSvgWriter svg(10, 10);
  svg.Polyline({}, "black", 1);
  EXPECT_EQ(svg.Document().find("polyline"), std::string::npos);
}

TEST(ZORKivDemoSvgWriter, writes_under_a_new_name_and_never_replaces_a_file) {
  ZORTemporaryFolder folder;
  // Takes the plain name, so the first picture has to move on to _2, and the second, finding that
  // taken as well, to _3.
  ZORWriteWholeFile(folder / "route.svg", "kept");
  std::string error;
  const std::string first = SamplePicture().WriteNew(folder.Path(), "route", error);
  const std::string second = SamplePicture().WriteNew(folder.Path(), "route", error);
  EXPECT_EQ(first, folder / "route_2.svg");
  EXPECT_EQ(second, folder / "route_3.svg");
  EXPECT_EQ(ZORReadWholeFile(folder / "route.svg"), "kept");
  EXPECT_EQ(ZORReadWholeFile(first), SamplePicture().Document());
  // No temporary file is left beside them.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"route.svg", "route_2.svg", "route_3.svg"}));
}

TEST(ZORKivDemoSvgWriter, a_picture_that_cannot_be_written_leaves_nothing) {
  ZORTemporaryFolder folder;
  std::string error;
  // The folder does not exist. The empty path reports the failure, and the check on Entries()
  // below shows that the folder was not created either.
  EXPECT_EQ(SamplePicture().WriteNew(folder / "missing", "route", error), "");
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(ZORKivDemoWriteNewFile, a_taken_name_is_left_alone) {
  ZORTemporaryFolder folder;
  ZORWriteWholeFile(folder / "a.txt", "first");
  std::string error;
  // A taken name has a result of its own, apart from Written, so a caller can tell it and try
  // another name.
  EXPECT_EQ(ZORKivDemoWriteNewFile(folder / "a.txt", "second", error), ZORKivDemoNewFile::NameTaken);
  EXPECT_EQ(ZORReadWholeFile(folder / "a.txt"), "first");
  EXPECT_EQ(ZORKivDemoWriteNewFile(folder / "b.txt", "second", error), ZORKivDemoNewFile::Written);
  EXPECT_EQ(ZORReadWholeFile(folder / "b.txt"), "second");
  // Neither the refused write nor the successful one leaves an extra file behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

}  // namespace
