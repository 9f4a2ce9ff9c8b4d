#pragma once
// Help: the contents in a viewer window, and short popup topics by context number.

#include "help_file.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace keyspell {

class HelpBrowser;

// Where the help window goes: beside `beside` (the window help was asked from),
// to its right where it fits, else to its left, else over it; wholly inside
// `area` (the screen's free area), `frame` being what the window manager adds
// around it on each side. Its size is `wanted`, or less on a small screen.
QRect helpWindowPlace(const QRect &beside, QSize wanted, const QRect &area, const QMargins &frame);

class HelpSystem {
public:
    virtual ~HelpSystem() = default;
    // Shows the contents; answers whether it could.
    virtual bool showContents() = 0;
    // Shows the popup topic of a context number beside the mouse, owned by `owner`.
    virtual bool showPopup(int context, QWidget *owner) = 0;
};

// Reads the help file (path set before use) when asked and shows it with Qt widgets.
// A missing or empty help file is reported in the application's error box.
class QtHelpSystem : public HelpSystem {
public:
    explicit QtHelpSystem(std::string path) : path_(std::move(path)) {}
    ~QtHelpSystem() override;

    bool showContents() override;
    bool showPopup(int context, QWidget *owner) override;

    QWidget *viewer() const;
    QWidget *popup() const;

private:
    bool load();
    void showTopicInViewer(int context);

    std::string path_;
    HelpFile file_;
    QPointer<QWidget> viewer_;
    QPointer<HelpBrowser> viewerText_;
    QPointer<QWidget> popup_;
};

} // namespace keyspell
