/*
 * Makes Brazilian Portuguese the default locale, which stays set even on failure, then installs
 * the first Qt base translation that loads.
 */
#include "Traducao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstalaTraducaoPortugues(QCoreApplication& aplicacao, const QString& pastaRecursos)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);

    // Installing does not transfer ownership, so the application is the parent that keeps it
    // alive.
    auto* tradutor = new QTranslator(&aplicacao);
    for (const QString& pasta : {QDir(pastaRecursos).filePath(QStringLiteral("translations")),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (tradutor->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) {
            QCoreApplication::installTranslator(tradutor);
            return true;
        }
    }
    delete tradutor;
    return false;
}
