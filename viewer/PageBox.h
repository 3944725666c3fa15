// The page box beside 前/次: it shows the page number of the sheet shown, or what an unnumbered
// sheet is (表紙, 目次), and takes a page number typed into it. Its value is the sheet's index,
// so its arrows turn the sheets one by one, the unnumbered ones among them; a number no page
// carries cannot be typed, and leaving the box puts back the sheet shown.
#pragma once

#include <QSpinBox>

#include "viewer/SheetNumbers.h"

class CPageBox : public QSpinBox {
public:
    // The box keeps its own copy of the numbers: it may still be asked for its text while the
    // window that owns it, and the report with it, is being destroyed.
    explicit CPageBox(const CSheetNumbers& numbers, QWidget* parent = nullptr);

protected:
    QString textFromValue(int sheet) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    const CSheetNumbers m_numbers;
};
