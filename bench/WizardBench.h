// What the wizard benchmarks share: the data file chosen on step 0 and the data-parsing step
// set to one heading line with the data from line 2, and a probe of how long the window went
// without answering.
#pragma once

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "app/wizard/frmWizard.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

// "Browse" on step 0 (the wizard's file dialog answers the data file), then step 1 with heading
// line 1 and the data from line 2.
inline void OpenDataWithOneHeadingLine(frmWizard& wizard) {
    wizard.findChild<QPushButton*>(QStringLiteral("cmdOpenFile0"))->click();
    wizard.SetStep(1, StepDirection::Forward);
    ImportSettings& import = wizard.Flow().Session().Definition().import;
    import.headingFirst = 1;
    import.headingLast = 1;
    import.startRow = 2;
}

// The longest stretch in which the window's thread processed no events, between Start and
// Stop: a timer asks to fire every millisecond, and the longest gap between two of its firings
// (or from Start to the first, from the last to Stop) is the stall. Whatever runs on the
// window's thread in between, the timer waits for it.
class StallProbe {
  public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Note(); });
    }

    void Start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // The longest stall since Start, in milliseconds.
    double Stop() {
        Note();
        timer_.stop();
        return static_cast<double>(longest_) / 1e6;
    }

  private:
    void Note() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace plotvane
