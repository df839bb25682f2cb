// A chart type or chart option on the wizard: its picture with the caption under it, framed
// while selected. A click selects it; a double click (or Return) also goes on to the next step.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace plotvane {

class PictureTile : public QAbstractButton {
    Q_OBJECT

  public:
    // The picture's size on the window, in logical pixels.
    static constexpr int kPictureWidth = 96;
    static constexpr int kPictureHeight = 72;

    explicit PictureTile(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace plotvane
