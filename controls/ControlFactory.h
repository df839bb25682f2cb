// Creates the controls of the three control libraries by their programmatic names.
#pragma once

#include <QString>

class QWidget;

namespace plotvane {

inline constexpr const char* kAllignTextProgId = "Strandel.AllignText";
inline constexpr const char* kTessaroProgId = "prjTessaro.Tessaro";
inline constexpr const char* kLegendListProgId = "Marquel.LegendList";

// A new control of the kind named by `progId` (compared without regard to case), owned by
// `parent`; nullptr for a name no library provides.
QWidget* CreateControl(const QString& progId, QWidget* parent);

}  // namespace plotvane
