#include "core/app/TextosPrincipal.h"

#include <QStringList>

namespace TextosPrincipal {

QString Versao()
{
    // Each part is written again as a number, so "19.01.1" in the build would still read 19.1.1.
    QStringList partes;
    for (const QString& parte : QString::fromLatin1(MERO_VERSAO).split(u'.'))
        partes.append(QString::number(parte.toULongLong()));
    return partes.join(u'.');
}

QString TituloJanela()
{
    QString titulo = TituloProduto.toString();
    titulo += SeparadorVersao;
    titulo += Versao();
    return titulo;
}

} // namespace TextosPrincipal
