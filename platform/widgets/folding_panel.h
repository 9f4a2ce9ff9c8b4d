#pragma once
// A panel that folds away without hiding: folded, it is masked to a single
// pixel, so its controls keep their places and the focus may stay among them,
// yet nothing of it shows, and screen readers are told it is not showing.

#include <QWidget>

namespace keyspell {

class FoldingPanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setFolded(bool folded);
    bool isFolded() const { return folded_; }

private:
    bool folded_ = false;
};

// Whether the widget lies in a folded panel.
bool isFoldedAway(const QWidget *widget);

} // namespace keyspell
