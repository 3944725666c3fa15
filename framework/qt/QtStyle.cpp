#include "framework/qt/QtStyle.h"


#include <QAbstractItemView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace {

// A one-pixel dotted rectangle in the text colour, inside rect.
void DrawDottedFrame(QPainter* painter, const QStyleOption* option, const QRect& rect)
{
    if (rect.width() < 3 || rect.height() < 3) return;
    painter->save();
    QPen pen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

CQtStyle::CQtStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void CQtStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar) return;
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar || !(bar->subControls & SC_ScrollBarSlider) || bar->minimum >= bar->maximum ||
        !(bar->state & State_Enabled))
        return;
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (thumb.isEmpty()) return;
    // A raised grey block on the light track, framed, as a desktop scroll bar shows it.
    painter->save();
    painter->setPen(bar->palette.color(QPalette::Dark));
    painter->setBrush(bar->palette.color(QPalette::Button).darker(125));
    painter->drawRect(thumb.adjusted(0, 0, -1, -1));
    painter->restore();
}

void CQtStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Only in a window the keyboard works in: a mouse user sees no frame, as on the desktop.
    if (option->state & State_KeyboardFocusChange) DrawDottedFrame(painter, option, option->rect);
}

void CQtStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    // Fusion draws no highlight behind a greyed item.
    if (element == CE_MenuItem && (option->state & State_Selected) && !(option->state & State_Enabled))
        painter->fillRect(option->rect, option->palette.brush(QPalette::Active, QPalette::Highlight));
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton) {
        // Fusion shows a focused push button only by the outline a default button has anyway.
        if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
            DrawDottedFrame(painter, option, option->rect.adjusted(4, 4, -4, -4));
        return;
    }
    if (element != CE_ShapedFrame) return;
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (!view || !view->model() || view->model()->rowCount(view->rootIndex()) > 0) return;
    if (!(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange)) return;
    // A list without rows has no row to frame: its own border is drawn dotted (what lies
    // inside the border is the list's area, painted over the frame).
    DrawDottedFrame(painter, option, option->rect);
}

int CQtStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
