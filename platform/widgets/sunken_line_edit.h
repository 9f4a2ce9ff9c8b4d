#pragma once
// A single-line edit with a sunken two-pixel panel border, the same bevel the
// lists have, in place of the style's rounded outline.

#include <QLineEdit>

namespace keyspell {

class SunkenLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 2;

    explicit SunkenLineEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace keyspell
