#include "viewer/PageBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

CPageBox::CPageBox(const CSheetNumbers& numbers, QWidget* parent) : QSpinBox(parent), m_numbers(numbers)
{
    setRange(0, std::max(0, m_numbers.Sheets() - 1));
    // A page number shown or typed stands on its own: no thousands separator.
    setGroupSeparatorShown(false);
    // The value, and the sheet shown with it, follows what is typed only once it is committed.
    setKeyboardTracking(false);
}

QString CPageBox::RefusalMessage(const QString& typed)
{
    const CSheetNumbers::Typed read = CSheetNumbers::ReadTyped(typed);
    if (read.isNumber) return QString::fromUtf8(u8"%1 ページはありません。").arg(read.number);
    return QString::fromUtf8(u8"「%1」というページはありません。").arg(typed.trimmed());
}

QString CPageBox::textFromValue(int sheet) const { return m_numbers.Name(sheet); }

int CPageBox::valueFromText(const QString& text) const
{
    const int sheet = m_numbers.SheetNamed(text);
    return sheet >= 0 ? sheet : value();
}

QValidator::State CPageBox::validate(QString& text, int& /*pos*/) const
{
    // Anything may be typed on the way to a page's name ("3" of "37", "0" of nothing); it is
    // judged when it is committed.
    return m_numbers.SheetNamed(text) >= 0 ? QValidator::Acceptable : QValidator::Intermediate;
}

bool CPageBox::HoldsRefusedText() const
{
    const QString text = lineEdit()->text();
    return !text.trimmed().isEmpty() && m_numbers.SheetNamed(text) < 0;
}

void CPageBox::TellRefusal()
{
    if (!m_refused) return;
    m_refused(RefusalMessage(lineEdit()->text()));
    m_refusalTold = true;
}

void CPageBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (HoldsRefusedText()) {
            // The sheet shown stays; what was typed stays too, selected, to be typed over.
            TellRefusal();
            selectAll();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape: {
        // The page shown comes back in the box, and the status line stops naming a page that
        // is not there.
        const bool typed = lineEdit()->text() != textFromValue(value());
        const bool told = m_refusalTold;
        if (!typed && !told) break;
        if (typed) {
            lineEdit()->setText(textFromValue(value()));
            selectAll();
        }
        if (told) {
            m_refusalTold = false;
            if (m_withdrawn) m_withdrawn();
        }
        event->accept();
        return;
    }
    default: break;
    }
    QSpinBox::keyPressEvent(event);
}

void CPageBox::focusOutEvent(QFocusEvent* event)
{
    // Leaving the box commits what it holds; what names no page is told, and the box shows the
    // sheet shown again.
    if (HoldsRefusedText()) TellRefusal();
    QSpinBox::focusOutEvent(event);
}
