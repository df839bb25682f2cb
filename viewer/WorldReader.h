// Reading a world file into a scene graph.
#pragma once

#include <string>

class SoSeparator;

namespace plotvane {

// Reads the VRML world at `path`, on any thread: the toolkit's lock is taken only for the part
// that needs it. Returns the graph with one reference held by the caller, or null with `error`
// telling why. Long lists of coordinates and indices (the bulk of surface
// worlds) are read here, many times faster than the toolkit reads them; the toolkit reads the
// rest. Should that ever not fit together, the whole file is read by the toolkit alone.
SoSeparator* ReadWorld(const std::string& path, std::string& error);

// The same without the fast lists, for comparison.
SoSeparator* ReadWorldPlain(const std::string& path, std::string& error);

}  // namespace plotvane
