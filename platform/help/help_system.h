#pragma once
// Help: the contents in a viewer window, and short popup topics by context number.

#include "help_file.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace keyspell {

class HelpBrowser;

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
