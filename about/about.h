#pragma once
// The About box: the program's icon, version and copyright on a small frameless
// black plate with a silver edge.

#include "version_record.h"

#include <QDialog>
#include <QRegion>

class QLabel;

namespace keyspell {

class SpeedButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int FormWidth = 412;
    static constexpr int FormHeight = 184;

    TAboutForm(QWidget *phone, const VersionRecord &version);

    QLabel *Image1 = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblComment = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    SpeedButton *SpeedButton1 = nullptr;

    // The two lines taken from the version record, with their fallbacks.
    static QString versionLine(const VersionRecord &version);
    static QString copyrightLine(const VersionRecord &version);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void formCreate(QWidget *phone, const VersionRecord &version);

    QRegion shape_;
};

} // namespace keyspell
