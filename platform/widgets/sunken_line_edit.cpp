#include "sunken_line_edit.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace keyspell {

SunkenLineEdit::SunkenLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
}

void SunkenLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Drawn as a frame widget draws a sunken panel, so it matches the lists.
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    // The bevel looks the same whether the box is enabled or not.
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.frameShape = QFrame::Panel;
    option.state |= QStyle::State_Sunken;
    option.lineWidth = BorderWidth;
    option.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}

} // namespace keyspell
