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
    QMdiArea* area = principal.Area();
    auto* tela = new FrmCadForDados(*area, identificacao, interacao, principal.PastaPrograma(),
                                    principal.PastaExecutavel());
    QObject::connect(tela, &FrmCadForDados::fornecedorLido, area,
                     [area](const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido) {
                         // The proposal screen, when open, shows the supplier just read.
                         for (QMdiSubWindow* janela : area->subWindowList())
                             if (auto* proposta = qobject_cast<FrmRecebimentoProposta*>(janela->widget()))
                                 proposta->Tela().MostraFornecedorCadastro(razaoSocial, pessoaJuridica,
                                                                           documentoExibido);
                     });
    QObject::connect(tela, &FrmCadForDados::fechada, area, [area, tela] {
        // The screens that waited for the registration screen take input again.
        for (QMdiSubWindow* janela : area->subWindowList())
            if (janela->widget() && janela->widget() != tela) janela->widget()->setEnabled(true);
    });
    tela->Abre();
    return tela;
}
