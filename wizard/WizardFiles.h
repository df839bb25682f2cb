// World file names as the wizard's Finish checks them. A name box may hold a path typed by the
// user; the rules look at its file name only, never at a folder ("/tmp/v1.2/chart.wrl" is a
// world file name).
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

// The name a chart made from the data file at `path` takes for its definition file and its
// world: the data file's name without its last extension ("/in/q1.2024.csv" -> "q1.2024"), the
// whole name when it has no extension or starts with its only ".".
std::string ChartNameOf(std::string_view path);

// True when the file name of `name` is longer than four characters and its text after the
// first "." is exactly "wrl" in lower case: "chart.wrl" passes, "chart.WRL" and "my.chart.wrl"
// do not.
bool IsWRLFile(std::string_view name);

// The folder of `name` followed by its file name's text before the first "." and ".wrl":
// "my.chart.wrl" -> "my.wrl", "out.v2/chart" -> "out.v2/chart.wrl".
std::string AssignWRLExtension(std::string_view name);

// The path a name box stands for: "" for an empty box; a name typed as an absolute path, or
// under the home folder as "~/...", as typed; any other name in `folder`, the folder shown
// above the box.
std::string TypedPath(std::string_view folder, std::string_view name);

// A path picked in a save dialog with `extension` (".vrd", ".wrl") appended when its file name
// holds no "." at all: "/tmp/v1.2/mychart" -> "/tmp/v1.2/mychart.vrd".
std::string WithExtensionIfNone(std::string_view path, std::string_view extension);

}  // namespace plotvane
