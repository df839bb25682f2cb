/*
 * Shows two wizard steps on one stacked widget: page 0 is a picture grid of the chart types, and
 * page 1 lists the chosen type's options in two bands of five tiles. A click on a tile goes to the
 * flow's chart-type panel through OnTypeClicked or OnOptionClicked, and the tiles are then
 * refreshed from the chart definition. A double click does the same and then emits nextRequested.
 * optionOfTile_ records which option number each option tile currently stands for, or -1 when the
 * tile is unused, so a click can be mapped back to an option.
 */
#include "app/wizard/ChartTypePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/wizard/PictureTile.h"
#include "app/wizard/WizardWidgets.h"
#include "definition/ChartCatalog.h"

namespace plotvane {

namespace {

// A sunken, framed label, used for both the type and the option descriptions.
QLabel* NewDescription(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    Name(label, name, accessibleName);
    return label;
}

}  // namespace

ChartTypePage::ChartTypePage(WizardFlow& flow, QWidget* parent)
    : WizardPage(flow, parent), steps_(new QStackedWidget(this)) {
    steps_->addWidget(BuildTypes());
    steps_->addWidget(BuildOptions());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(steps_);
}

QWidget* ChartTypePage::BuildTypes() {
    auto* panel = new QWidget(steps_);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    lblTypeDescription_ =
        NewDescription(QStringLiteral("lblTypeDescription"), tr("Chart type description"), panel);
    layout->addWidget(lblTypeDescription_, 0, 0, 1, 5);
    // The catalogue is indexed by type number, so its entry t names and describes tile t.
    const auto catalog = ChartCatalog();
    for (int t = 0; t < kChartTypeCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        auto* tile = new PictureTile(panel);
        tile->setText(Text(catalog[i].name));
        tile->SetPicture(QPixmap(QStringLiteral(":/wizard/types/type-%1.png").arg(t)));
        Name(tile, QStringLiteral("imgChartType%1").arg(t), Text(catalog[i].name));
        tile->setAccessibleDescription(Text(catalog[i].description));
        typeTile_[i] = tile;
        // Five tiles per row from grid row 1. For example, t = 7 goes to row 2, column 2.
        layout->addWidget(tile, 1 + t / 5, t % 5, Qt::AlignHCenter);
        connect(tile, &PictureTile::clicked, this, [this, t] { OnTypeClicked(t); });
        // The type is chosen before nextRequested, so the next step sees it.
        connect(tile, &PictureTile::doubleClicked, this, [this, t] {
            OnTypeClicked(t);
            emit nextRequested();
        });
    }
    auto* needsSplit = NewLabel(tr("Requires data split"), panel);
    QFont small = needsSplit->font();
    small.setItalic(true);
    needsSplit->setFont(small);
    // The note sits in row 3 under the fifth column, below the last tile of row 2.
    layout->addWidget(needsSplit, 3, 4, Qt::AlignHCenter | Qt::AlignTop);
    layout->setRowStretch(4, 1);
    return panel;
}

QWidget* ChartTypePage::BuildOptions() {
    auto* panel = new QWidget(steps_);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    const std::array<QString, 2> bands{tr("  Does not require split data"),
                                       tr("  Requires split data")};
    // Band 0 takes grid rows 0 and 1, band 1 rows 2 and 3. The 8-pixel top margin separates the
    // second band.
    for (int band = 0; band < 2; ++band) {
        auto* caption = NewLabel(bands[static_cast<std::size_t>(band)], panel);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setObjectName(QStringLiteral("lblBand%1").arg(band));
        caption->setContentsMargins(0, band == 0 ? 0 : 8, 0, 0);
        lblBand_[static_cast<std::size_t>(band)] = caption;
        layout->addWidget(caption, band * 2, 0, 1, 5);
        for (int place = 0; place < 5; ++place) {
            // Slots number the tiles across both bands. For example, band 1, place 2 is slot 7, at
            // grid row 3, column 2.
            const int slot = band * 5 + place;
            auto* tile = new PictureTile(panel);
            // The accessible name is left empty here; ShowOptions sets it once the tile has an
            // option.
            Name(tile, QStringLiteral("imgChartOption%1").arg(slot), QString());
            optionTile_[static_cast<std::size_t>(slot)] = tile;
            layout->addWidget(tile, band * 2 + 1, place, Qt::AlignHCenter);
            connect(tile, &PictureTile::clicked, this, [this, slot] { OnOptionClicked(slot); });
            connect(tile, &PictureTile::doubleClicked, this, [this, slot] {
                OnOptionClicked(slot);
                emit nextRequested();
            });
        }
    }
    lblOptionDescription_ = NewDescription(QStringLiteral("lblOptionDescription"),
                                           tr("Chart option description"), panel);
    layout->addWidget(lblOptionDescription_, 4, 0, 1, 5);
    layout->setRowStretch(5, 1);
    return panel;
}

void ChartTypePage::Show(int step) {
    // Step 5 shows the type grid; any other step shows the options. Both panels are refreshed
    // either way.
    steps_->setCurrentIndex(step == 5 ? 0 : 1);
    ShowTypes();
    ShowOptions();
}

void ChartTypePage::ShowTypes() {
    for (int t = 0; t < kChartTypeCount; ++t) {
        typeTile_[static_cast<std::size_t>(t)]->setChecked(t == Chart().CurChartType());
    }
    lblTypeDescription_->setText(Text(flow_.ChartType().TypeDescription()));
}

void ChartTypePage::ShowOptions() {
    const ChartDefinition& d = Chart();
    const ChartTypePanel& panel = flow_.ChartType();
    // The upper band fills band 0 (without split data) and the lower band fills band 1.
    const std::array<std::vector<int>, 2> bands{panel.UpperBandOptions(), panel.LowerBandOptions()};
    for (int band = 0; band < 2; ++band) {
        const std::vector<int>& options = bands[static_cast<std::size_t>(band)];
        // A band with no options also loses its caption.
        lblBand_[static_cast<std::size_t>(band)]->setVisible(!options.empty());
        for (int place = 0; place < 5; ++place) {
            const auto slot = static_cast<std::size_t>(band * 5 + place);
            PictureTile* tile = optionTile_[slot];
            // Places past the band's option count are hidden and marked -1, so OnOptionClicked
            // ignores them.
            if (place >= static_cast<int>(options.size())) {
                optionOfTile_[slot] = -1;
                tile->setVisible(false);
                continue;
            }
            const int option = options[static_cast<std::size_t>(place)];
            const ChartOptionInfo* info = FindChartOption(d.CurChartType(), option);
            // Text, accessibility and picture are rebuilt only when the slot's option number or
            // its displayed name changes, so repeated refreshes do not reload the pixmap.
            if (optionOfTile_[slot] != option || tile->text() != Text(info->name)) {
                tile->setText(Text(info->name));
                tile->setAccessibleName(Text(info->name));
                tile->setAccessibleDescription(Text(info->description));
                tile->SetPicture(QPixmap(QStringLiteral(":/wizard/options/type-%1-option-%2.png")
                                             .arg(d.CurChartType())
                                             .arg(option)));
            }
            optionOfTile_[slot] = option;
            // The tile whose option matches the definition's current sub-type is checked.
            tile->setChecked(option == d.CurSubChartType());
            tile->setVisible(true);
        }
    }
    lblOptionDescription_->setText(Text(panel.OptionDescription()));
}

void ChartTypePage::OnTypeClicked(int type) {
    flow_.ChartType().Choose(type);
    // Both panels are refreshed, since the option bands and their descriptions depend on the type.
    ShowTypes();
    ShowOptions();
}

void ChartTypePage::OnOptionClicked(int slot) {
    const int option = optionOfTile_[static_cast<std::size_t>(slot)];
    // A -1 slot changes nothing, but ShowOptions still runs and restores the tiles' checked state.
    if (option >= 0) {
        flow_.ChartType().ChooseOption(option);
    }
    ShowOptions();
}

}  // namespace plotvane
