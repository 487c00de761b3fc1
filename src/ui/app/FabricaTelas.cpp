#include "FabricaTelas.h"

#include "MDIPrincipal.h"
#include "proposal/FrmRecebimentoProposta.h"
#include "registration/FrmCadForDados.h"

QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmRecebimentoProposta(principal, identificacao, interacao);
}

QWidget* CriaTelaCadastro(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao)
{
    return new FrmCadForDados(principal, identificacao, interacao);
}
