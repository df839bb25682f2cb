// The data file view control: shows the first lines of a data file in fixed-pitch cells and
// colours each line by its role in the import (heading, skipped or data line).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

#if defined(Tessaro_EXPORTS)
#define TESSARO_EXPORT Q_DECL_EXPORT
#else
#define TESSARO_EXPORT Q_DECL_IMPORT
#endif

namespace plotvane {

namespace textarea {
class TextArea;
}

class TESSARO_EXPORT Tessaro : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int FirstColumnLine READ FirstColumnLine)
    Q_PROPERTY(int LastColumnLine READ LastColumnLine)
    Q_PROPERTY(int StartDataLine READ StartDataLine)

  public:
    explicit Tessaro(QWidget* parent = nullptr);
    ~Tessaro() override;

    QString Text() const;
    // Shows `text` (lines separated by CR LF) from its first column and line.
    void SetText(const QString& text);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    // Lines count from 1; a first heading line of 0 means there are no heading lines.
    int FirstColumnLine() const { return firstColumnLine_; }
    int LastColumnLine() const { return lastColumnLine_; }
    int StartDataLine() const { return startDataLine_; }

    // Sets the line roles. Refuses (changes nothing, returns false) unless
    // 0 <= firstCol <= lastCol < startData and startData >= 1.
    Q_INVOKABLE bool SetImportDelimiters(int firstCol, int lastCol, int startData);

    // The colour line `line` (from 1) is drawn in under the current roles.
    QColor LineColor(int line) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::unique_ptr<textarea::TextArea> area_;
    int firstColumnLine_ = 0;
    int lastColumnLine_ = 0;
    int startDataLine_ = 1;
};

}  // namespace plotvane
