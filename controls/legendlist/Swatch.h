// A colour swatch of the legend list: a filled rectangle with a 2-pixel black border.
#pragma once

#include <QColor>
#include <QWidget>

namespace plotvane {

class Swatch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor FillColor READ FillColor WRITE SetFillColor)

  public:
    explicit Swatch(QWidget* parent = nullptr) : QWidget(parent) {}

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_ = Qt::black;
};

}  // namespace plotvane
