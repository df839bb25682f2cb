/*
 * Draws a frameless, always-on-top splash window with the program picture, name, purpose, maker
 * and version over a painted blue-to-black gradient. A hidden frame holds four radio buttons,
 * whose button-group ids follow the Choice enum, and a drawn arrow button. ShowFirstTime reveals
 * that frame with the first option checked and re-centres the window. Confirm emits
 * choiceConfirmed at most once, and only while the frame is shown. It can be triggered by the
 * arrow, by Return or Enter, or by closing the window, which counts as "None".
 */
#include "app/frmSplash.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

#include "app/frmAbout.h"
#include "base/Version.h"

namespace plotvane {

namespace {

// A string_view need not end in a null, so its length is passed explicitly.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The picture on the confirming button: a white arrow on a green disc, drawn for the screen's
// scale so that it stays sharp at 200 %.
QIcon ArrowPicture(int size, qreal scale) {
    // The pixel buffer is size times scale: 88 pixels square for size 44 at scale 2. The device
    // pixel ratio still makes it paint as 44 logical pixels.
    QPixmap picture(QSize(size, size) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient disc(0, 0, 0, size);
    disc.setColorAt(0, QColor(0x4c, 0xd0, 0x5a));
    disc.setColorAt(1, QColor(0x1c, 0x8a, 0x2c));
    painter.setPen(QPen(QColor(0xe8, 0xff, 0xe8), size / 20.0));
    painter.setBrush(disc);
    // The 1.5 inset keeps the rim pen, which is size/20 wide (2.2 at size 44), inside the picture.
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3.0, size - 3.0));
    // The arrow sits on a grid of tenths of the size. At 44, u is 4.4: the shaft runs from x 11.44
    // to 22 and the tip is at (34.32, 22), the disc's centre height.
    const qreal u = size / 10.0;
    QPainterPath arrow;
    arrow.moveTo(2.6 * u, 4.1 * u);
    arrow.lineTo(5.0 * u, 4.1 * u);
    arrow.lineTo(5.0 * u, 2.6 * u);
    arrow.lineTo(7.8 * u, 5.0 * u);
    arrow.lineTo(5.0 * u, 7.4 * u);
    arrow.lineTo(5.0 * u, 5.9 * u);
    arrow.lineTo(2.6 * u, 5.9 * u);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    return QIcon(picture);
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Plotvane"));
    setAccessibleName(QStringLiteral("Plotvane"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/plotvane.png")).pixmap(96, 96));
    picture->setAccessibleName(tr("A column chart"));

    auto* product = new QLabel(QStringLiteral("Plotvane"), this);
    product->setObjectName(QStringLiteral("lblProductName"));
    QFont big = product->font();
    // The name is 2.6 times the label's own point size, so 9 points becomes 23.4.
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    product->setFont(big);
    auto* maker = new QLabel(FromView(kProgramMaker), this);
    maker->setObjectName(QStringLiteral("lblCompany"));
    auto* version = new QLabel(frmAbout::VersionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* purpose = new QLabel(tr("3D charts from tabular text data"), this);
    purpose->setObjectName(QStringLiteral("lblPurpose"));
    // The three secondary labels share one grey-blue text colour.
    for (QLabel* quiet : {maker, version, purpose}) {
        QPalette grey = quiet->palette();
        grey.setColor(QPalette::WindowText, QColor(0xc8, 0xd2, 0xe0));
        quiet->setPalette(grey);
    }

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(product);
    texts->addWidget(purpose);
    texts->addSpacing(10);
    texts->addWidget(maker);
    texts->addWidget(version);
    texts->addStretch(1);
    auto* head = new QHBoxLayout;
    head->setSpacing(20);
    head->addWidget(picture, 0, Qt::AlignTop);
    head->addLayout(texts, 1);

    // The first-start choice: white bold 12-point options on black, two columns, and the picture
    // button under the right column.
    frameFirstTime_ = new QFrame(this);
    frameFirstTime_->setObjectName(QStringLiteral("frameFirstTime"));
    frameFirstTime_->setAccessibleName(tr("What to do first"));
    frameFirstTime_->setStyleSheet(
        QStringLiteral("QFrame#frameFirstTime { background: black; border: 1px solid #2a4a80; "
                       "border-radius: 8px; }"));
    // The chosen option's dot in green on a white disc.
    QPalette optionColours = colours;
    optionColours.setColor(QPalette::Base, Qt::white);
    optionColours.setColor(QPalette::Text, QColor(0x1c, 0x8a, 0x2c));
    QFont optionFont = font();
    optionFont.setPointSize(12);
    optionFont.setBold(true);
    options_ = new QButtonGroup(this);
    struct Option {
        const char* name;
        QString text;
        int row, column;
    };
    // Each button's id is its index in this array, which must stay in the order of the Choice enum
    // for Chosen and ShowFirstTime to pick the right button.
    const std::array<Option, 4> kOptions{{
        {"optNewChart", QStringLiteral("New Chart - Open Data File"), 0, 0},
        {"optOpenChart", QStringLiteral("Open Existing Chart"), 1, 0},
        {"optDisplayChart", QStringLiteral("Display Existing Chart"), 0, 1},
        {"optNone", QStringLiteral("None"), 1, 1},
    }};
    auto* grid = new QGridLayout(frameFirstTime_);
    grid->setContentsMargins(18, 14, 18, 10);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(8);
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        auto* option = new QRadioButton(kOptions[i].text, frameFirstTime_);
        option->setObjectName(QString::fromLatin1(kOptions[i].name));
        option->setAccessibleName(kOptions[i].text);
        option->setFont(optionFont);
        option->setPalette(optionColours);
        options_->addButton(option, static_cast<int>(i));
        grid->addWidget(option, kOptions[i].row, kOptions[i].column, Qt::AlignLeft);
    }
    auto* button = new QToolButton(frameFirstTime_);
    button->setObjectName(QStringLiteral("Picture1"));
    button->setAccessibleName(tr("Continue"));
    button->setToolTip(tr("Continue with the option chosen"));
    button->setAutoRaise(true);
    button->setIconSize(QSize(44, 44));
    // The icon is drawn once, for the pixel ratio the window has when it is built.
    button->setIcon(ArrowPicture(44, devicePixelRatioF()));
    button->setCursor(Qt::PointingHandCursor);
    picture1_ = button;
    grid->addWidget(button, 2, 1, Qt::AlignHCenter);
    connect(button, &QToolButton::clicked, this, &frmSplash::Confirm);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* confirm = new QShortcut(QKeySequence(key), frameFirstTime_);
        // Return and Enter fire only while the focus is inside the option frame.
        confirm->setContext(Qt::WidgetWithChildrenShortcut);
        connect(confirm, &QShortcut::activated, this, &frmSplash::Confirm);
    }
    frameFirstTime_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 26, 28, 22);
    layout->setSpacing(18);
    layout->addLayout(head);
    layout->addWidget(frameFirstTime_);
    // The fixed-size layout, with a 460-pixel minimum width, makes the window grow when the frame
    // is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(460);
    Centre();
}

void frmSplash::Centre() {
    // adjustSize applies the layout's new size before centring, so a frame shown just before is
    // included.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmSplash::ShowFirstTime() {
    // Each showing starts again from NewChart, whatever was checked before.
    options_->button(static_cast<int>(Choice::NewChart))->setChecked(true);
    frameFirstTime_->show();
    Centre();
    show();
    raise();
    activateWindow();
    // The focus goes to the checked option so the arrow keys move between options and Return
    // confirms.
    options_->checkedButton()->setFocus();
    // repaint paints at once rather than waiting for a later event-loop pass.
    repaint();
}

bool frmSplash::ShowsFirstTime() const {
    // isVisibleTo(this) reports the frame's own state relative to the splash, so it stays true
    // even while the splash window itself is hidden.
    return frameFirstTime_->isVisibleTo(this);
}

frmSplash::Choice frmSplash::Chosen() const {
    const int id = options_->checkedId();
    // With no button checked (id -1), the answer is NewChart.
    return id < 0 ? Choice::NewChart : static_cast<Choice>(id);
}

void frmSplash::Confirm() {
    // The guard makes later arrow clicks, key presses or a close do nothing once a choice was
    // sent.
    if (confirmed_ || !ShowsFirstTime()) {
        return;
    }
    confirmed_ = true;
    emit choiceConfirmed(Chosen());
}

void frmSplash::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x12, 0x2a, 0x52));
    sky.setColorAt(0.45, QColor(0x05, 0x0b, 0x18));
    sky.setColorAt(1, Qt::black);
    painter.fillRect(rect(), sky);
    painter.setPen(QColor(0x3a, 0x6e, 0xc0));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the 1-pixel border
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Closed by the window manager while it asks: as good as "None", so the main window appears.
    if (ShowsFirstTime() && !confirmed_) {
        // Checking "None" first makes Confirm send that choice instead of whatever was selected.
        options_->button(static_cast<int>(Choice::None))->setChecked(true);
        Confirm();
    }
    event->accept();
}

}  // namespace plotvane
