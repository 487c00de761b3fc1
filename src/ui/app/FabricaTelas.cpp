#include "ui/app/FabricaTelas.h"

#include "ui/app/MDIPrincipal.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/registration/FrmCadForDados.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    auto* tela = new FrmRecebimentoProposta(*principal.Area(), identificacao, interacao, principal.PastaPrograma());
    QObject::connect(tela, &FrmRecebimentoProposta::fechada, &principal, &MDIPrincipal::HabilitaMenus);
    QObject::connect(tela, &FrmRecebimentoProposta::cadastroPedido, &principal, [&principal, tela] {
        // The proposal screen waits while the registration screen is open.
        tela->setEnabled(false);
        principal.AbreTelaCadastro();
        QMdiSubWindow* cadastro = principal.JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
        if (!cadastro) {
            tela->setEnabled(true);
            return;
        }
        QObject::connect(cadastro, &QObject::destroyed, tela, [tela] { tela->setEnabled(true); });
    });
    return tela;
}

void CarregaNaTelaProposta(QWidget* tela, const QString& caminho)
{
    if (auto* proposta = qobject_cast<FrmRecebimentoProposta*>(tela)) proposta->CarregaArquivo(caminho);
}

QWidget* CriaTelaCadastro(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmCadForDados(principal, identificacao, interacao);
}
