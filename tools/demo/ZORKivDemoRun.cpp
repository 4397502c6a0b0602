#include "ZORKivDemoRun.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORICkeType.h"
#include "ZORIParmDictionary.h"
#include "ZORKivDemoOptions.h"
#include "ZORResourcePath.h"

namespace {

// Exit statuses, as both tools give them.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// Everything the session writes goes to i_folder: the report writer names
// its files in the temporary folder of interactive runs, so the process's
// temporary folder becomes i_folder, and the unattended-mode variables,
// which would send reports elsewhere, are dropped for this process.
void KeepFilesIn(const std::string& i_folder) {
  ::setenv("TMPDIR", i_folder.c_str(), 1);
  ::unsetenv("WEV_TOJ_OUT");
  ::unsetenv("TOJ_LOG_NAME");
}

// The user's preferences (and the host settings read beside them) are
// those of i_folder, never the user's own configuration.
void TakeConfigurationFrom(const std::string& i_folder) { ::setenv("XDG_CONFIG_HOME", i_folder.c_str(), 1); }

// A new configuration folder in i_folder, so that a run never finds nor
// rewrites the preferences of an earlier run into the same folder.
bool MakeConfigurationFolder(const std::string& i_folder, std::string& o_config) {
  std::string pattern = i_folder + "/config-XXXXXX";
  if (!::mkdtemp(pattern.data())) return false;
  o_config = pattern;
  return true;
}

// The demo's own resources: the source tree's while the demo runs from the
// build tree, the folder installed beside it otherwise (the program in
// <prefix>/bin, the resources in <prefix>/share/...), so that an installed
// demo never reads a checkout.
std::string DemoResourceFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::canonical("/proc/self/exe", error);
  const fs::path buildTree = fs::weakly_canonical(ZOR_DEMO_BUILD_TREE, error);
  const bool inBuildTree =
      std::mismatch(buildTree.begin(), buildTree.end(), program.begin(), program.end()).first == buildTree.end();
  if (program.empty() || inBuildTree) return ZOR_DEMO_RESOURCE_DIR;
  fs::path prefix = program.parent_path();
  for (const auto& part : fs::path(ZOR_DEMO_INSTALL_BIN_SUBDIR)) {
    (void)part;
    prefix = prefix.parent_path();
  }
  return (prefix / ZOR_DEMO_INSTALL_RESOURCE_SUBDIR).string();
}

}  // namespace

const std::vector<ZORKivDemoRoad>& ZORKivDemoRoads() {
  static const std::vector<ZORKivDemoRoad> roads = {
      {1, "Column filter", ZORKivDemoFilterRoad},      {2, "Report", ZORKivDemoReportRoad},
      {3, "Parameter tweaker", ZORKivDemoTweakerRoad}, {4, "Point on a cable route", ZORKivDemoCurveRoad},
      {5, "Two-list chooser", ZORKivDemoChooserRoad},  {6, "Visualisation bar", ZORKivDemoVisuRoad},
  };
  return roads;
}

int ZORKivPlayDemoRoads(const std::vector<ZORKivDemoRoad>& i_roads, ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  int failed = 0;
  for (const ZORKivDemoRoad& road : i_roads) {
    ZORCheckLog::Clear();
    narrator.BeginRoad(road.number, road.title);
    const bool ended = road.run(io_session);
    ZORDelayedDestruction::Flush();
    const std::string checks = ZORCheckLog::Expressions();
    narrator.Expect(checks.empty(), "failed internal checks: " + checks);
    ZORCheckLog::Clear();
    // Both must agree: a road may end early without a surprise told.
    failed += narrator.EndRoad() && ended ? 0 : 1;
  }
  return failed;
}

int ZORKivRunDemo(const std::vector<std::string>& i_arguments, std::ostream& io_out, std::ostream& io_err) {
  ZORKivDemoOptions options;
  std::string error;
  if (!ZORKivParseDemoOptions(i_arguments, options, error)) {
    io_err << "zorkiv-demo: " << error << " (try --help)\n";
    return kUsageError;
  }
  if (options.help) {
    io_out << ZORKivDemoUsage;
    return 0;
  }
  if (options.version) {
    io_out << "zorkiv-demo (ZORKivCommonUI) " ZORKIV_VERSION "\n"
           << "Licensed under the Apache License, Version 2.0.\n";
    return 0;
  }
  // The demo's own resources, as an application registers its folder.
  ZORResourcePath::RegisterFolder(DemoResourceFolder());
  if (!options.restoreFrom.empty()) {
    TakeConfigurationFrom(options.restoreFrom);
    return ZORKivDemoRestoreBar(io_out);
  }
  std::string folder, config;
  if (!ZORKivPrepareDemoFolder(options.out, folder, error) || !MakeConfigurationFolder(folder, config)) {
    if (error.empty()) error = "cannot make a configuration folder in " + folder;
    io_err << "zorkiv-demo: " << error << "\n";
    return kFailure;
  }
  KeepFilesIn(folder);
  TakeConfigurationFrom(config);
  // The application shows lengths in metres.
  ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit(ZORUnicodeString("m"));

  ZORKivDemoNarrator narrator(io_out, io_err, options.quiet);
  narrator.Note(
      "zorkiv-demo: a short cable-design session through every road of ZORKivCommonUI, played "
      "headless against the host stand-in. Files go to:\n" +
      folder);
  int failed = 0;
  {
    ZORKivDemoSession session{narrator, folder, config, ZORKivDemoCableTable(), {}};
    for (const auto& column : ZORKivDemoCableTable::Columns()) session.exportColumns.emplace_back(column.id);
    failed = ZORKivPlayDemoRoads(ZORKivDemoRoads(), session);
  }
  ZORDelayedDestruction::Flush();
  const std::size_t roads = ZORKivDemoRoads().size();
  narrator.Note(failed == 0
                    ? "Every road ended as expected."
                    : std::to_string(failed) + " of " + std::to_string(roads) + " roads did not end as expected.");
  return failed == 0 ? 0 : kFailure;
}
