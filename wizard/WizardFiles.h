// World file names as the wizard's Finish checks them.
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

// True when `name` is longer than four characters and its text after the first "." is exactly
// "wrl" in lower case: "chart.wrl" passes, "chart.WRL" and "my.chart.wrl" do not.
bool IsWRLFile(std::string_view name);

// The name's text before its first "." followed by ".wrl": "my.chart.wrl" -> "my.wrl".
std::string AssignWRLExtension(std::string_view name);

}  // namespace plotvane
