// ZORKivDemoSession: what the roads of the demo share: the narrator, the
// folder where files go, and the application's cable table.
//
// Each road is a function that plays one part of a cable-design session
// through the components' public operations and user actions, tells it,
// and gives true when it ended as expected. Roads run in order; a later
// road works on what the earlier ones left (the filtered rows, for one).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ZORKivDemoCableTable.h"
#include "ZORKivDemoNarrator.h"

struct ZORKivDemoSession {
  ZORKivDemoNarrator& narrator;
  std::string folder;        // absolute, exists
  std::string configFolder;  // the user's configuration folder of the session, inside folder
  ZORKivDemoCableTable table;
  // The columns that the report exports, by id.
  std::vector<std::string> exportColumns;
};

struct ZORKivDemoRoad {
  int number;
  const char* title;
  bool (*run)(ZORKivDemoSession& io_session);
};

bool ZORKivDemoFilterRoad(ZORKivDemoSession& io_session);
bool ZORKivDemoReportRoad(ZORKivDemoSession& io_session);
bool ZORKivDemoTweakerRoad(ZORKivDemoSession& io_session);
bool ZORKivDemoCurveRoad(ZORKivDemoSession& io_session);
bool ZORKivDemoChooserRoad(ZORKivDemoSession& io_session);
bool ZORKivDemoVisuRoad(ZORKivDemoSession& io_session);
// The second process of road 6: builds the bar anew, prints
// "states=<what it restored>" and gives the exit status.
int ZORKivDemoRestoreBar(std::ostream& io_out);

// Writes the rows as a new workbook "Cables" with the columns given (ids,
// in order, repeats allowed), the first rows selected and the themes
// alternate, selected and blue; tells its path and gives its text read
// back, or the empty string (a surprise told) when it was not written.
std::string ZORKivDemoExportCables(ZORKivDemoSession& io_session, const std::vector<ZORISYPIntrospectable_var>& i_rows,
                                   const std::vector<std::string>& i_columns);
// The column titles of a workbook's first row, in order.
std::vector<std::string> ZORKivDemoWorkbookTitles(const std::string& i_workbook);
// The whole content of a file, empty when it cannot be read.
std::string ZORKivDemoReadFile(const std::string& i_path);
// The titles of the columns, joined by ", ".
std::string ZORKivDemoColumnTitles(const std::vector<std::string>& i_columns);

// The roads in the order the session plays them.
const std::vector<ZORKivDemoRoad>& ZORKivDemoRoads();
