/*
 * Reads an INI file into the settings. Each key that is missing keeps its default. Keys whose
 * values fail to parse or fall outside their range are collected by name. Locate picks which file
 * is read.
 */
#include "viewer/ReportSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// A missing key is not a problem. Page/TopMargin "250" lies above 200, so marginTop keeps its
// value and the key is named.
void ReadNumber(QSettings& ini, const char* key, double& value, double low, double high, QStringList& problems)
{
    if (!ini.contains(key)) return;
    bool ok = false;
    double v = ini.value(key).toString().trimmed().toDouble(&ok);
    if (ok && v >= low && v <= high) value = v;
    else problems << QString::fromLatin1(key);
}

// Only "0" or "1" counts, after trimming. Values such as "true" are reported.
void ReadFlag(QSettings& ini, const char* key, bool& value, QStringList& problems)
{
    if (!ini.contains(key)) return;
    QString v = ini.value(key).toString().trimmed();
    if (v == "0" || v == "1") value = v == "1";
    else problems << QString::fromLatin1(key);
}

}  // namespace

bool CReportSettings::Load(const QString& path, QString* problems)
{
    if (path.isEmpty() || !QFileInfo(path).isReadable()) return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    QStringList bad;
    ReadNumber(ini, "Page/Width", pageWidth, 50, 2000, bad);
    ReadNumber(ini, "Page/Height", pageHeight, 50, 2000, bad);
    ReadNumber(ini, "Page/TopMargin", marginTop, 0, 200, bad);
    ReadNumber(ini, "Page/BottomMargin", marginBottom, 0, 200, bad);
    ReadNumber(ini, "Page/LeftMargin", marginLeft, 0, 200, bad);
    ReadNumber(ini, "Page/RightMargin", marginRight, 0, 200, bad);
    ReadFlag(ini, "Page/PageNumbers", pageNumbers, bad);
    ReadNumber(ini, "Figure/WidthUnit", figureUnit, 0.1, 100, bad);
    ReadFlag(ini, "Figure/Colours", figureColours, bad);
    // A name written without quotes that holds a comma reads as a list.
    const QVariant name = ini.value("Report/ProjectName");
    projectName = name.typeId() == QMetaType::QStringList ? name.toStringList().join(", ") : name.toString();
    // The text area must keep room for a line and a column.
    if (pageWidth - marginLeft - marginRight < 20 || pageHeight - marginTop - marginBottom < 20) {
        const QString kept = projectName;
        *this = CReportSettings();
        projectName = kept;
        bad << QStringLiteral("Page");
    }
    if (problems) *problems = bad.join(", ");
    return true;
}

QString CReportSettings::Locate(const QString& reportPath, const QString& programFolder)
{
    // The report's own folder is tried before the program folder.
    QString beside = QFileInfo(reportPath).absolutePath() + "/qorin.ini";
    if (QFileInfo::exists(beside)) return beside;
    if (programFolder.isEmpty()) return QString();
    QString own = QDir(programFolder).filePath("qorin.ini");
    if (QFileInfo::exists(own)) return own;
    return QString();
}
