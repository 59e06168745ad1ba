/*
 * Loads Qt's Russian base translations into a translator owned by the application.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace aw {

bool installQtTranslations(QCoreApplication& app) {
    // The named child marks an earlier load; a failed load deletes its translator, so a later call
    // tries again.
    if (app.findChild<QTranslator*>(QStringLiteral("qtTranslations"))) return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("qtTranslations"));
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace aw
