// ZORKivDemoRun: the demo program without its main: options, the output
// folder, the session, and the roads played in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ZORKivDemoSession.h"

// Plays the roads in order and tells each; a failed internal check of the
// platform during a road is a surprise of that road. Gives the number of
// roads that did not end as expected.
int ZORKivPlayDemoRoads(const std::vector<ZORKivDemoRoad>& i_roads, ZORKivDemoSession& io_session);

// The whole program: 0 when every road ended as expected, 1 when one did
// not, 2 for a bad command line or an unusable output folder.
int ZORKivRunDemo(const std::vector<std::string>& i_arguments, std::ostream& io_out, std::ostream& io_err);
