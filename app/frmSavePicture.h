// "Save Picture As": the file (PNG or JPEG) and the size of a picture of the current view.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QDialogButtonBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace plotvane {

class UserPrompt;

struct PictureChoice {
    QString path;
    bool viewSize = true;  // the view's own size; otherwise `size`
    QSize size;
};

class frmSavePicture : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kMaxSide = 8192;

    // `preset` fills the dialog; `viewSize` is the view's own size in pixels. Questions (replace
    // a file?) and refusals go through `prompt`.
    frmSavePicture(const PictureChoice& preset, QSize viewSize, UserPrompt& prompt,
                   QWidget* parent = nullptr);

    // What the user chose; the path is complete (folder and extension) once accepted.
    PictureChoice Choice() const;

    // The path a typed name stands for: in the preset's folder when it names none, with ".png"
    // when it has no extension.
    QString CompletePath(const QString& typed) const;
    // Whether a path names a picture we can write, and whether it is a JPEG one.
    static bool IsPictureName(const QString& path);
    static bool IsJpegName(const QString& path);

    QLineEdit* FileNameBox() const { return txtFileName_; }
    QRadioButton* ViewSizeOption() const { return optViewSize_; }
    QRadioButton* OtherSizeOption() const { return optOtherSize_; }
    QSpinBox* WidthBox() const { return spnWidth_; }
    QSpinBox* HeightBox() const { return spnHeight_; }

  public slots:
    void accept() override;

  private:
    void Browse();
    void UpdateButtons();

    UserPrompt& prompt_;
    QString folder_;
    QString confirmed_;  // a path whose replacement the file dialog already confirmed
    QLineEdit* txtFileName_;
    QRadioButton* optViewSize_;
    QRadioButton* optOtherSize_;
    QSpinBox* spnWidth_;
    QSpinBox* spnHeight_;
    QDialogButtonBox* buttons_;
};

}  // namespace plotvane
