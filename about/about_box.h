#pragma once
// The About box: the program's icon, version and copyright on a small frameless
// black plate with a silver edge.

#include "version_record.h"

#include <QDialog>
#include <QRegion>

namespace keyspell {

// Opened over the phone's top-left corner; Enter and OK close it with OK, Esc with Cancel.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int BoxWidth = 412;
    static constexpr int BoxHeight = 184;

    AboutBox(QWidget *phone, const VersionRecord &version);

    // The two lines taken from the version record, with their fallbacks.
    static QString versionLine(const VersionRecord &version);
    static QString copyrightLine(const VersionRecord &version);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRegion shape_; // kept for painting; the window has a copy of its own
};

} // namespace keyspell
