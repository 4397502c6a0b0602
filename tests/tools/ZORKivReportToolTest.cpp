/*
 * Runs the report tool inside the test process, through the fixture's Run, and checks what a user
 * would notice: the status, the two output streams and the finished workbook. Each test puts small
 * inputs into the fixture's folder, runs the tool with "{dir}" standing for that folder, and then
 * reads the workbook back by XPath. Running in-process also lets a test replace the opener with a
 * lambda and see whether a launch was asked for. The table of faults near the end drives one
 * parameterised test, which compares the whole error text and the folder's entries before and
 * after the run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ZORKivReportToolFixture.h"
#include "ZORKivXMLReporter.h"
#include "ZORShellSeams.h"
#include "ZORTestEnvironment.h"
#include "ZORXmlReadBack.h"

namespace {

// Rows of the first worksheet; the tests append a predicate. XPath counts from 1 and row 1 is the
// header, so the first record starts at "[2]".
const std::string kRows = "/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row";

class ReportToolTest : public ZORKivReportToolFixture {};

TEST_F(ReportToolTest, csv_files_round_trip_into_worksheets) {
  // The leading bytes are a UTF-8 byte order mark, which must not become part of the column name
  // "Name". The hex escape ends there only because N is no hex digit; a header starting with A to
  // F would be swallowed by it. The records cover line breaks in quotes, doubled quotes, an empty
  // field and a record that stops after its first field.
  File("cables.csv",
       "\xEF\xBB\xBFName,Cores,Note,Sel\n"
       "W1,\"L1\nN\nPE\",\"A&B <1> \"\"q\"\"\",yes\n"
       "W2,L1,,0\n"
       "W3\n");
  // No --separator is given, so the run has to find out by itself that this file is split by tabs.
  File("wires.tsv", "Wire\tColour\nw-1\tred\n");
  ASSERT_EQ(Run({"-o", "{dir}/out.xml", "--theme", "alternate,selected", "--selected-column", "Sel", "--hidden", "Note",
                 "{dir}/cables.csv", "{dir}/wires.tsv"}),
            0)
      << _err.str();
  EXPECT_EQ(_out.str(), _folder / "out.xml" + "\n");
  EXPECT_EQ(_err.str(), "");
  ZORXmlReadBack doc(_folder / "out.xml");
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Texts("/ss:Workbook/ss:Worksheet/@ss:Name"), (std::vector<std::string>{"cables", "wires"}));
  // Sel is missing here because --selected-column uses it to choose the row style and does not
  // print it.
  EXPECT_EQ(doc.Texts(kRows + "[1]/ss:Cell/ss:Data"), (std::vector<std::string>{"Name", "Cores", "Note"}));
  // One value in the list means that a single column carries the attribute; the next check shows
  // that it is the third, Note.
  EXPECT_EQ(doc.Texts("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Column/@ss:Hidden"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Column[3]/@ss:Hidden"), "1");
  // W1 spreads over three rows: its cores one per row, the rest merged down.
  EXPECT_EQ(doc.Texts(kRows + "[2]/ss:Cell/ss:Data"), (std::vector<std::string>{"W1", "L1", "A&B <1> \"q\""}));
  // MergeDown counts the extra rows below the cell, so three core lines give 2.
  EXPECT_EQ(doc.Text(kRows + "[2]/ss:Cell[1]/@ss:MergeDown"), "2");
  EXPECT_EQ(doc.Texts(kRows + "[position() = 3 or position() = 4]/ss:Cell/ss:Data"),
            (std::vector<std::string>{"N", "PE"}));
  // The "yes" in Sel marks W1 as selected, and that style wins over the alternating one. W2 has
  // "0" and so keeps its alternating style.
  EXPECT_EQ(doc.Text(kRows + "[2]/ss:Cell[1]/@ss:StyleID"), "sStyleSelectedRow");
  EXPECT_EQ(doc.Texts(kRows + "[5]/ss:Cell/ss:Data"), (std::vector<std::string>{"W2", "L1", ""}));
  EXPECT_EQ(doc.Text(kRows + "[5]/ss:Cell[1]/@ss:StyleID"), "sStyleTableEven");
  // W3 has one field of four: the missing ones become empty cells, and the missing Sel counts as
  // not selected.
  EXPECT_EQ(doc.Texts(kRows + "[6]/ss:Cell/ss:Data"), (std::vector<std::string>{"W3", "", ""}));
  EXPECT_EQ(doc.Text(kRows + "[6]/ss:Cell[1]/@ss:StyleID"), "sStyleTableUnEven");
  EXPECT_EQ(doc.Texts("/ss:Workbook/ss:Worksheet[2]/ss:Table/ss:Row[2]/ss:Cell/ss:Data"),
            (std::vector<std::string>{"w-1", "red"}));
}

TEST_F(ReportToolTest, standard_input_is_a_sheet_named_stdin) {
  // The second argument of Run is the text that the tool reads as its standard input when a file
  // is given as "-".
  ASSERT_EQ(Run({"-o", "{dir}/in.xml", "--flags", "0", "-"}, "a,b\n1,2\n"), 0) << _err.str();
  ZORXmlReadBack doc(_folder / "in.xml");
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "stdin");
  EXPECT_EQ(doc.Texts(kRows + "[2]/ss:Cell/ss:Data"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(ReportToolTest, without_output_the_report_is_named_after_the_first_file) {
  _env.Set("TZ", "UTC");
  File("panel.csv", "a\n1\n");
  ASSERT_EQ(Run({"{dir}/panel.csv"}), 0) << _err.str();
  // Cuts the line break that the tool prints after the path.
  const std::string path = _out.str().substr(0, _out.str().size() - 1);
  EXPECT_EQ(path.rfind(_folder / "panel_", 0), 0u) << path;
  // The time of the run cannot be foretold, so only the length is compared with a pattern of the
  // same shape. A longer name, such as one with a number added, would fail.
  EXPECT_EQ(path.size(), (_folder / "panel_YYYYMMDD_HHMMSS.xml").size()) << path;
  EXPECT_TRUE(ZORXmlReadBack(path).Parsed());
}

TEST_F(ReportToolTest, unattended_mode_numbers_the_report_and_opens_nothing) {
  ZORTemporaryFolder out;
  _env.Set("WEV_TOJ_OUT", out.Path());
  _env.Set("TOJ_LOG_NAME", "Nightly");
  int opened = 0;
  // The comma operator lets one return statement count the call and still hand back a result.
  ZORShellSetOpener([&opened](const char*) -> std::intptr_t { return ++opened, 42; });
  File("t.csv", "a\n1\n");
  ASSERT_EQ(Run({"--open", "{dir}/t.csv"}), 0) << _err.str();
  // The lambda refers to a local variable of this test, so it must not stay set for later tests.
  ZORShellSetOpener({});
  // The name is built from TOJ_LOG_NAME, the input's base name and a number: "Nightly", "t" and 1.
  // The folder comes from WEV_TOJ_OUT.
  EXPECT_EQ(_out.str(), out / "Nightly_t_EXPORT_1.xml" + "\n");
  EXPECT_EQ(opened, 0);
}

TEST_F(ReportToolTest, open_launches_the_written_file) {
  std::vector<std::string> opened;
  ZORShellSetOpener([&opened](const char* i_path) -> std::intptr_t { return opened.push_back(i_path), 42; });
  File("t.csv", "a\n1\n");
  ASSERT_EQ(Run({"--open", "-o", "{dir}/o.xml", "{dir}/t.csv"}), 0);
  ZORShellSetOpener({});
  // Comparing the whole list proves both that the path is right and that the file was opened
  // exactly once.
  EXPECT_EQ(opened, (std::vector<std::string>{_folder / "o.xml"}));
}

TEST_F(ReportToolTest, without_files_it_writes_the_sample_cable_list) {
  ASSERT_EQ(Run({"-o", "{dir}/sample.xml"}), 0) << _err.str();
  ZORXmlReadBack doc(_folder / "sample.xml");
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "Cables");
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Styles/ss:Style[2]/ss:Interior/@ss:Color"), "#42a2da");
  EXPECT_EQ(doc.Count("//ss:Column[@ss:Hidden='1']"), 1);
  EXPECT_GT(doc.Count("//ss:Cell[@ss:StyleID='sStyleSelectedRow']"), 0);
  EXPECT_GT(doc.Count("//ss:Cell[@ss:MergeDown]"), 0);
  // The column that marks selected rows shows only through the row style, never as a header cell.
  EXPECT_EQ(doc.Count(kRows + "[1]/ss:Cell[ss:Data='Selected']"), 0);
}

// One faulty command line and its outcome. The message leaves out the "zorkiv-report: " prefix and
// the final line break, which the test adds.
struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;  // "{dir}" stands for the test folder
  int status = 1;       // 1 a failure, 2 a usage error
};
constexpr int kUsage = 2;
// Shown by its row name in test listings.
void PrintTo(const ErrorCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolErrorTest : public ReportToolTest, public ::testing::WithParamInterface<ErrorCase> {};

// Each fault: one line on the error stream, its status, no workbook.
TEST_P(ReportToolErrorTest, says_what_is_wrong_on_one_line_and_writes_nothing) {
  File("good.csv", "Name,Sel\nW1,1\n");
  File("quote.csv", "a,b\n1,\"x\n");
  File("empty.csv", "");
  // Taken after the inputs are made, so that any later difference, even a temporary file left
  // behind, comes from the run.
  const auto before = _folder.Entries();
  EXPECT_EQ(Run(GetParam().arguments), GetParam().status);
  EXPECT_EQ(_err.str(), Expand("zorkiv-report: " + GetParam().message + "\n"));
  EXPECT_EQ(_out.str(), "");
  EXPECT_EQ(_folder.Entries(), before);
}

// Each row name becomes part of a test name, so it must be unique and hold only letters, digits
// and underscores. Usage errors end in "(try --help)" and give 2; faults found in files or their
// columns give 1. In quote_left_open the good file comes first, yet no workbook may appear; its
// "2:3" is the line and column of the opening quote in "1,\"x".
INSTANTIATE_TEST_SUITE_P(
    Faults, ReportToolErrorTest,
    ::testing::Values(
        ErrorCase{"missing_file",
                  {"-o", "{dir}/o.xml", "{dir}/nope.csv"},
                  "cannot read '{dir}/nope.csv': No such file or directory"},
        ErrorCase{"unreadable_file", {"-o", "{dir}/o.xml", "{dir}"}, "cannot read '{dir}': Is a directory"},
        ErrorCase{"quote_left_open",
                  {"-o", "{dir}/o.xml", "{dir}/good.csv", "{dir}/quote.csv"},
                  "{dir}/quote.csv:2:3: quoted field is not closed"},
        ErrorCase{"empty_file", {"-o", "{dir}/o.xml", "{dir}/empty.csv"}, "{dir}/empty.csv:1:1: no header line"},
        ErrorCase{"unknown_option", {"--colour", "{dir}/good.csv"}, "unknown option '--colour' (try --help)", kUsage},
        ErrorCase{"missing_value", {"{dir}/good.csv", "-o"}, "-o needs a value (try --help)", kUsage},
        ErrorCase{"unknown_theme",
                  {"--theme", "alternate,green", "{dir}/good.csv"},
                  "unknown theme 'green' (alternate, selected or blue) (try --help)",
                  kUsage},
        ErrorCase{
            "bad_flags", {"--flags", "6x", "{dir}/good.csv"}, "--flags takes a number, not '6x' (try --help)", kUsage},
        ErrorCase{"theme_and_flags",
                  {"--theme", "blue", "--flags", "2", "{dir}/good.csv"},
                  "give --theme or --flags, once (try --help)",
                  kUsage},
        ErrorCase{"unknown_separator",
                  {"--separator", "pipe", "{dir}/good.csv"},
                  "unknown separator 'pipe' (comma, semicolon or tab) (try --help)",
                  kUsage},
        ErrorCase{"open_of_standard_output",
                  {"--open", "-o", "-", "{dir}/good.csv"},
                  "--open cannot open standard output (-o -) (try --help)",
                  kUsage},
        ErrorCase{"unknown_selected_column",
                  {"--selected-column", "Picked", "{dir}/good.csv"},
                  "no column named 'Picked' (--selected-column)"},
        ErrorCase{
            "unknown_hidden_column", {"--hidden", "Name,Size", "{dir}/good.csv"}, "no column named 'Size' (--hidden)"},
        ErrorCase{"stdin_twice",
                  {"-o", "{dir}/o.xml", "-", "-"},
                  "standard input ('-') can be read only once (try --help)",
                  kUsage},
        ErrorCase{"unwritable_output",
                  {"-o", "{dir}/missing/o.xml", "{dir}/good.csv"},
                  "cannot write '{dir}/missing/o.xml': No such file or directory"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
