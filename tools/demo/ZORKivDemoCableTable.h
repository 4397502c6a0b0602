// ZORKivDemoCableTable: the demo's cable list, as an application keeps it:
// a tree model of harnesses and their cables behind the grid's sort/filter
// proxy.
//
// Every cable row is a record answering its cells by column id ("Id",
// "Cores", "From", "To", "Section", "Length", "Status") and each id
// followed by "_Icon"; the length is a knowledge parameter in metres, the
// section a double, the cores an int, the rest strings. Harness rows answer
// "Harness" only, so no column filter judges them. The cables are made
// from a fixed seed: every run lists the same table, and the plain copy
// (Cables) lets the roads work out what the components should show.
//
// Not supported: editing the table once it is built.
#pragma once

#include <string>
#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORVidMdlTree.h"

struct ZORKivDemoCable {
  std::string id;
  int cores = 0;
  std::string from;
  std::string to;
  double section = 0.0;  // mm²
  double length = 0.0;   // metres
  std::string status;
  int harness = 0;  // from 1
};

struct ZORKivDemoColumn {
  const char* id;
  const char* title;
  int width;  // in the report, points
};

class ZORKivDemoCableTable {
 public:
  ZORKivDemoCableTable();

  static const std::vector<ZORKivDemoColumn>& Columns();
  static const ZORKivDemoColumn* FindColumn(const std::string& i_id);

  const std::vector<ZORKivDemoCable>& Cables() const { return _cables; }
  int HarnessCount() const { return _harnesses; }
  ZORVidMdlTree* Model() const { return _model.get(); }
  ZORKivTreeSortFilterProxy* Proxy() const { return _proxy.get(); }

  // The cable rows that the proxy shows, depth first, harness rows left out.
  std::vector<ZORISYPIntrospectable_var> ShownCables() const;
  // Rows the proxy shows, harness rows included.
  int ShownRowCount() const;
  // A cell as the grid shows it: strings as they are, ints with "%d",
  // doubles with "%g", knowledge parameters by their value text.
  static std::string CellText(ZORISYPIntrospectable* i_row, const char* i_columnId);
  // The row's knowledge parameter of column "Length", or null.
  static ZORBaseUnknown_var LengthParameter(ZORISYPIntrospectable* i_row);

 private:
  void _Generate();
  void _Fill();

  int _harnesses = 4;
  std::vector<ZORKivDemoCable> _cables;
  ZORVidMdlTree_var _model;
  ZORVar<ZORKivTreeSortFilterProxy> _proxy;
};
