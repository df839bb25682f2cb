// Whole worlds for one small definition, compared byte for byte with tests/golden/vrml/.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Golden.h"
#include "tests/vrml/WorldFixture.h"
#include "vrml/Background.h"
#include "vrml/Grid.h"
#include "vrml/Legend.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"
#include "vrml/Viewpoint.h"
#include "vrml/WorldFrame.h"

namespace plotvane::testing {
namespace {

class GoldenWorldTest : public WorldTest {
  protected:
    // Runs the base setup first, then loads the small definition before overriding its fields, so
    // these are the values every golden file was written with; the title's embedded quotes reach
    // the output and come out escaped.
    void SetUp() override {
        WorldTest::SetUp();
        SetSmallDefinition();
        Definition().title = "Small \"world\"";
        Definition().dataFileName = "/data/small.csv";
        Definition().vrdFileName = "/data/small.vrd";
    }

    // A world as the builders write it, with one empty draggable transform per series.
    std::string World() {
        const ChartDefinition& d = Definition();
        VrmlWriter out;
        ExportWorldHeader(out, d, primary);
        Viewpoint(d.ChartWidth(), d.ChartHeight(), d.ChartDepth()).Export(out);
        // Orientation 1 makes one transform per column and any other value one per row:
        // SeriesInRowsPlain sets 0 with SetData(2, 5), which gives two transforms.
        const int n = d.ChartOrientation() == 1 ? primary.ColumnCount() : primary.RowCount();
        std::vector<std::shared_ptr<PlaneSensor>> sensors;
        for (int i = 1; i <= n; ++i) {
            Transform t;
            t.SetIndex(i);
            // Each transform sits half a unit further along z than the one before: 0.5 for the
            // first, 1.0 for the second.
            t.SetTranslation(NewSFVec3f(0, 0, i * 0.5));
            auto sensor = std::make_shared<PlaneSensor>();
            sensor->SetIndex(i);
            sensor->SetXLimits(-1, 1);
            // The route target matches the DEF name Transform<i> that a transform with index i
            // writes.
            sensor->SetDestinationRoute("Transform" + std::to_string(i));
            t.AddChild(sensor);
            t.Export(out);
            // The sensors are also kept here, apart from their transforms, because their ROUTE
            // lines are written only after the world group is closed below.
            sensors.push_back(sensor);
        }
        Grid().Export(out, Definition(), primary, Preferences());
        if (d.ChartShowLegend()) {
            Legend(Definition(), primary).Export(out);
        }
        Background(d.ChartBackgroundColor()).Export(out);
        ExportWorldGroupClose(out);
        for (const auto& sensor : sensors) {
            sensor->ExportRoute(out);
        }
        ExportWorldEnd(out);
        // A failed writer is reported here with its reason, so a golden mismatch is not the only
        // sign of it.
        EXPECT_FALSE(out.Failed()) << out.Error();
        // TakeText hands over the text and leaves the writer empty.
        return out.TakeText();
    }
};

TEST_F(GoldenWorldTest, SeriesInColumnsWithEverything) {
    SetData(3, 2);
    Definition().SeriesEntry(1).description = "North";
    Definition().SeriesEntry(2).glow = 0.5f;
    Definition().SeriesEntry(2).transparency = 0.25f;
    Definition().showLegend = true;
    Definition().showVerticalGrid = true;
    Definition().showHorizontalGrid = true;
    Definition().xHeader = "Month";
    Definition().yHeader = "Units";
    Definition().zHeader = "Region";
    Definition().useYThreshold = true;
    Definition().yThreshold = 2.5;
    options.SetYThresholdColor(65280);
    options.SetLabelAutoDetect(true);
    EXPECT_TRUE(MatchesGolden(World(), "vrml/columns_full.wrl"));
}

TEST_F(GoldenWorldTest, SeriesInRowsPlain) {
    Definition().orientation = 0;
    SetData(2, 5);
    Definition().fontIndex = 2;
    options.SetLabelAutoDetect(false);
    // With auto-detection off, the spacing of 2 is used as given.
    options.SetXLabelSpacing(2);
    EXPECT_TRUE(MatchesGolden(World(), "vrml/rows_plain.wrl"));
}

}  // namespace
}  // namespace plotvane::testing
