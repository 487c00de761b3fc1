#include "FabricaTelas.h"

#include "MDIPrincipal.h"
#include "proposal/FrmRecebimentoProposta.h"
#include "registration/FrmCadForDados.h"

QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmRecebimentoProposta(principal, identificacao, interacao);
}

void CarregaNaTelaProposta(QWidget* tela, const QString& caminho)
{
    if (auto* proposta = qobject_cast<FrmRecebimentoProposta*>(tela)) proposta->CarregaArquivo(caminho);
}

QWidget* CriaTelaCadastro(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmCadForDados(principal, identificacao, interacao);
}
