/*
 * Loads Qt's Japanese base-module translation once. The static pointer remembers the installed
 * translator, so later calls return TRUE without loading it again.
 */
#include "framework/qtlocale/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool AfxQtLoadJapanese(QCoreApplication* app)
{
    static QTranslator* loaded = nullptr;
    if (!app) return false;
    if (loaded) return true;
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // On failure loaded stays null, so a later call tries again.
        delete translator;
        return false;
    }
    loaded = translator;
    return true;
}
