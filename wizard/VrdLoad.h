// Reading a chart definition file (.vrd) into a chart session.
//
// Reading is more than parsing: the data file is read again with the recorded import settings
// when the "[GLOBAL]" line is met, and the chart type, the series and the row labels are applied
// through the wizard's rules, which need that data. The file's text itself is described in
// definition/VrdFile.h.
#pragma once

#include <iosfwd>
#include <string>

#include "definition/VrdFile.h"

namespace plotvane {

class ChartSession;
struct ProgramContext;

// Reads a definition from the bytes of `in` (UTF-8 when valid, a byte-order mark skipped, else
// Latin-1) into the session's definition, re-reading the data file DataFileName with the
// recorded settings when the "[GLOBAL]" line is met. The primary data set is emptied first, the
// series entries and row labels cleared. A value its key cannot use is skipped; a failure while
// one line is handled shows "Bad stuff!" and reading goes on. False when the bytes cannot be
// read.
bool ReadVRD(std::istream& in, ChartSession& session, ProgramContext& program);

// The same for the file at `path`; false when it cannot be opened or read.
bool ImportVRDFile(ChartSession& session, ProgramContext& program, const std::string& path);

}  // namespace plotvane
