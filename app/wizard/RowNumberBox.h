// A row number box of the data-parsing step: a text box with an up-down spinner whose text is
// owned by the import rules. Typed keys, spinner steps and leaving the box are reported; the
// wizard asks the rules and puts their text back.
#pragma once

#include <QAbstractSpinBox>

namespace plotvane {

class RowNumberBox : public QAbstractSpinBox {
    Q_OBJECT

  public:
    explicit RowNumberBox(QWidget* parent = nullptr);

    // Shows `text` without reporting anything.
    void SetRowText(const QString& text);
    QString RowText() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;

  signals:
    // A character key (or backspace, as U+0008) typed; `selected` when the whole text was
    // selected, so that the key replaces it.
    void keyTyped(char32_t key, bool selected);
    void stepped(int steps);
    void left();

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace plotvane
