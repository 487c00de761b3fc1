#pragma once

#include "core/common/IdentificacaoFornecedor.h"
#include "ui/app/MDIPrincipal.h"
#include "ui/proposal/FrmRecebimentoProposta.h"

#include <QDate>
#include <QMdiSubWindow>
#include <QSize>
#include <QTest>
#include <gtest/gtest.h>

// What the proposal screen's window tests start from.
namespace JanelaProposta {

// The supplier the identification form let in: a company by its CNPJ.
inline IdentificacaoFornecedor Papelaria()
{
    IdentificacaoFornecedor id;
    id.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
    id.TipoDocumento = QStringLiteral("1");
    id.DocumentoFormatado = QStringLiteral("11.222.333/0001-81");
    return id;
}

// The main window shown at that size, with the proposal screen opened by its menu command,
// as the identification opens it, and today fixed at 21/12/2026. Call it under
// ASSERT_NO_FATAL_FAILURE.
inline void Abre(MDIPrincipal& principal, QSize tamanho, QMdiSubWindow*& janela, FrmRecebimentoProposta*& tela)
{
    principal.resize(tamanho);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    principal.AbreTelaProposta();
    janela = principal.JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
    ASSERT_NE(janela, nullptr);
    tela = qobject_cast<FrmRecebimentoProposta*>(janela->widget());
    ASSERT_NE(tela, nullptr);
    tela->Tela().DefineRelogio([] { return QDate(2026, 12, 21); });
}

} // namespace JanelaProposta
