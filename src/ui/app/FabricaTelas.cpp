#include "FabricaTelas.h"

#include "MDIPrincipal.h"
#include "TelaProvisoria.h"
#include "app/TextosPrincipal.h"
#include "proposal/FrmRecebimentoProposta.h"
#include "platform/Twips.h"

QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmRecebimentoProposta(principal, identificacao, interacao);
}

void CarregaNaTelaProposta(QWidget* tela, const QString& caminho)
{
    if (auto* proposta = qobject_cast<FrmRecebimentoProposta*>(tela)) proposta->CarregaArquivo(caminho);
}

QWidget* CriaTelaCadastro(MDIPrincipal&, IdentificacaoFornecedor&, Interacao&)
{
    return new TelaProvisoria(QStringLiteral("frm_cad_for_dados"), TextosPrincipal::TituloTelaCadastro.toString(),
                              QSize(Twips::Pixels(13815), Twips::Pixels(8685)));
}
