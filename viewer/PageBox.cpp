#include "viewer/PageBox.h"

#include <algorithm>

CPageBox::CPageBox(const CSheetNumbers& numbers, QWidget* parent) : QSpinBox(parent), m_numbers(numbers)
{
    setRange(0, std::max(0, m_numbers.Sheets() - 1));
    // A page number shown or typed stands on its own: no thousands separator.
    setGroupSeparatorShown(false);
}

QString CPageBox::textFromValue(int sheet) const { return m_numbers.Name(sheet); }

int CPageBox::valueFromText(const QString& text) const
{
    const int sheet = m_numbers.SheetNamed(text);
    return sheet >= 0 ? sheet : value();
}

QValidator::State CPageBox::validate(QString& text, int& /*pos*/) const
{
    if (m_numbers.SheetNamed(text) >= 0) return QValidator::Acceptable;
    // An emptied box is being typed into; what it was is put back when it is left so.
    if (text.trimmed().isEmpty()) return QValidator::Intermediate;
    return QValidator::Invalid;
}
