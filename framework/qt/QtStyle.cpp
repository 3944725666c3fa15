#include "framework/qt/QtStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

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

void CQtStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    // Fusion draws no highlight behind a greyed item.
    if (element == CE_MenuItem && (option->state & State_Selected) && !(option->state & State_Enabled))
        painter->fillRect(option->rect, option->palette.brush(QPalette::Active, QPalette::Highlight));
    QProxyStyle::drawControl(element, option, painter, widget);
}

int CQtStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
