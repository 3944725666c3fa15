// CQtStyle: the program's look, Qt's Fusion style with a scroll-bar thumb that stands out from
// its track. Fusion draws the thumb lighter than the track, and in a short bar (the grid's drop
// list) the bare track then reads as the thumb, low when the list is at its top.
//
// The control with the keyboard focus shows the desktop's dotted focus frame once the keyboard
// is used in its window (Fusion's own frame is the outline a default button always has, so a
// focused default button looked like any other), and an empty list shows it on its border.
// A greyed menu item can be highlighted, by the mouse and by keys, so that its prompt shows like
// any other's, and shows its highlight bar under its grey text.
#pragma once

#include <QProxyStyle>

class CQtStyle : public QProxyStyle {
public:
    CQtStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
