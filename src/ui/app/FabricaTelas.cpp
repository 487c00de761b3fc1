#include "FabricaTelas.h"

#include "MDIPrincipal.h"
#include "TelaProvisoria.h"
#include "app/TextosPrincipal.h"
#include "platform/Twips.h"

QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor&, Interacao&)
{
    auto* tela = new TelaProvisoria(QStringLiteral("frm_Recebimento_Proposta"),
                                    TextosPrincipal::TituloTelaProposta.toString(),
                                    QSize(Twips::Pixels(18885), Twips::Pixels(7890)));
    tela->AoFechar([&principal] { principal.HabilitaMenus(); });
    return tela;
}

QWidget* CriaTelaCadastro(MDIPrincipal&, IdentificacaoFornecedor&, Interacao&)
{
    return new TelaProvisoria(QStringLiteral("frm_cad_for_dados"), TextosPrincipal::TituloTelaCadastro.toString(),
                              QSize(Twips::Pixels(13815), Twips::Pixels(8685)));
}
