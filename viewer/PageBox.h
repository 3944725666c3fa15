// The page box beside 前/次: it shows the page number of the sheet shown, or what an unnumbered
// sheet is (表紙, 目次), and takes a page number typed into it. Its value is the sheet's index,
// so its arrows turn the sheets one by one, the unnumbered ones among them. What is typed is
// only read once it is committed, with Enter or by leaving the box: a number is typed digit by
// digit, and "37" must not show page 3 on the way. A number no page carries leaves the sheet
// shown and is told: Enter keeps it in the box, selected for typing again; leaving the box puts
// back the sheet shown. Escape puts it back too, and takes back what the user was told.
#pragma once

#include <QSpinBox>
#include <functional>

#include "viewer/SheetNumbers.h"

class CPageBox : public QSpinBox {
public:
    // The box keeps its own copy of the numbers: it may still be asked for its text while the
    // window that owns it, and the report with it, is being destroyed.
    explicit CPageBox(const CSheetNumbers& numbers, QWidget* parent = nullptr);

    // Who tells the user that a typed text names no page (the window's status line).
    void SetRefusalSink(std::function<void(const QString& message)> sink) { m_refused = std::move(sink); }
    // Who puts the status line back once Escape has taken a told refusal back.
    void SetWithdrawalSink(std::function<void()> sink) { m_withdrawn = std::move(sink); }
    // What the user is told for a text that names no page.
    static QString RefusalMessage(const QString& typed);

protected:
    QString textFromValue(int sheet) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // TRUE when the box holds something typed that names no page (an emptied box names none
    // but asks for nothing either).
    bool HoldsRefusedText() const;
    void TellRefusal();

    const CSheetNumbers m_numbers;
    std::function<void(const QString&)> m_refused;
    std::function<void()> m_withdrawn;
    // A refusal has been told and not yet taken back.
    bool m_refusalTold = false;
};
