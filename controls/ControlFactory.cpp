/*
 * Creates controls by name from a fixed table. Each entry pairs a name with a template function
 * that creates the control with `parent` as its Qt parent. CreateControl returns the first entry
 * matched, else nullptr.
 */
#include "controls/ControlFactory.h"

#include <QWidget>

#include <array>

#include "controls/columnbreaks/AllignText.h"
#include "controls/datafileview/Tessaro.h"
#include "controls/legendlist/LegendList.h"

namespace plotvane {

namespace {

struct ControlKind {
    const char* progId;
    QWidget* (*create)(QWidget* parent);
};

template <typename Control>
QWidget* Create(QWidget* parent) {
    return new Control(parent);
}

constexpr std::array kKinds{
    ControlKind{kAllignTextProgId, &Create<AllignText>},
    ControlKind{kTessaroProgId, &Create<Tessaro>},
    ControlKind{kLegendListProgId, &Create<LegendList>},
};

}  // namespace

QWidget* CreateControl(const QString& progId, QWidget* parent) {
    for (const auto& kind : kKinds) {
        // QLatin1String compares the ASCII names without converting them, and case is ignored.
        if (progId.compare(QLatin1String(kind.progId), Qt::CaseInsensitive) == 0) {
            return kind.create(parent);
        }
    }
    return nullptr;
}

}  // namespace plotvane
