/*
 * Feeds argument lists to the gallery's command line parser and checks what it accepts and how it
 * explains a refusal. Each case folds the outcome into one text, either the chosen mode with its
 * port or folder or the error, and compares the start of it with the expected text.
 */
#include <gtest/gtest.h>

#include "ZORKivGalleryRun.h"

namespace {

struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  bool accepted;
  const char* read;  // "serve:<port>" or "out:<folder>", or the error's start
};
void PrintTo(const OptionsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class GalleryOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(GalleryOptionsTest, command_line_is_read_or_refused_with_its_reason) {
  ZORKivGalleryOptions options;
  std::string error;
  const bool accepted = ZORKivParseGalleryOptions(GetParam().arguments, options, error);
  // Stops on a wrong verdict, because the text built below would then come from the wrong source;
  // the parser's error is printed as a hint.
  ASSERT_EQ(accepted, GetParam().accepted) << error;
  const std::string read = !accepted       ? error
                           : options.serve ? "serve:" + std::to_string(options.port)
                                           : "out:" + options.out;
  // Only the beginning has to match, so "give either" is enough for a longer message.
  EXPECT_EQ(read.rfind(GetParam().read, 0), 0u) << read;
}

// The modes exclude each other and one is required. Port 0 is allowed, 70000 exceeds the highest
// TCP port, 65535, and "80a" is refused as a whole, not read as 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, GalleryOptionsTest,
    ::testing::Values(OptionsCase{"serve_on_the_default_port", {"--serve"}, true, "serve:8765"},
                      OptionsCase{"serve_on_any_free_port", {"--serve", "--port", "0"}, true, "serve:0"},
                      OptionsCase{"static_site", {"-o", "site"}, true, "out:site"},
                      OptionsCase{"neither_mode", {}, false, "give either --out DIR or --serve"},
                      OptionsCase{"both_modes", {"--serve", "--out", "site"}, false, "give either"},
                      OptionsCase{"port_out_of_range", {"--serve", "--port", "70000"}, false, "option '--port'"},
                      OptionsCase{"port_not_a_number", {"--serve", "--port", "80a"}, false, "option '--port'"},
                      OptionsCase{"port_without_serve",
                                  {"--out", "site", "--port", "9000"},
                                  false,
                                  "option '--port' goes with --serve"},
                      OptionsCase{"folder_missing", {"--out"}, false, "option '--out' needs a folder"},
                      OptionsCase{"unknown_option", {"--serve", "--public"}, false, "unknown argument '--public'"}),
    [](const ::testing::TestParamInfo<OptionsCase>& i_info) { return std::string(i_info.param.name); });

}  // namespace
