/*
 * Sets the clock before Carrega, so loading already sees the fixed day.
 */
#include "TelaBench.h"

TelaBench::TelaBench() : id{QStringLiteral("PAPELARIA BOA VISTA LTDA"), "1", QStringLiteral("11.222.333/0001-81")}
{
    tela = std::make_unique<TelaProposta>(id, interacao, pasta.path());
    tela->DefineRelogio([] { return QDate(2026, 12, 21); });
    tela->Carrega();
}
