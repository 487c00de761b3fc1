/*
 * Keeps the state of a form that identifies the supplier by name and by one of two documents, and
 * validates it through ConfirmaIdentificacao. Choosing a kind of person empties both document
 * fields, so no number typed under one option survives into the other.
 */
#include "core/app/TelaExercicio.h"

#include "core/app/ConfirmacaoIdentificacao.h"
#include "core/app/TextosExercicio.h"
#include "core/common/Avisos.h"
#include "core/common/Mascaras.h"

TelaExercicio::TelaExercicio(IdentificacaoFornecedor& identificacao, Interacao& interacao)
    : m_identificacao(identificacao), m_interacao(interacao)
{
    EscolheJuridica();
}

void TelaExercicio::Carrega()
{
    // The name is left as it was; just the option, the documents and the focus are reset.
    EscolheJuridica();
    m_foco = Campo::Text1;
}

QString TelaExercicio::LegendaFrame6() const
{
    return (m_opcao == Opcao::Juridica ? TextosExercicio::OpcaoJuridica : TextosExercicio::OpcaoFisica)
        .toString();
}

void TelaExercicio::EscolheJuridica()
{
    m_textoCgc = Mascaras::VazioCnpj.toString();
    m_textoCpf = Mascaras::VazioCpf.toString();
    m_opcao = Opcao::Juridica;
}

void TelaExercicio::EscolheFisica()
{
    m_textoCgc = Mascaras::VazioCnpj.toString();
    m_textoCpf = Mascaras::VazioCpf.toString();
    m_opcao = Opcao::Fisica;
}

void TelaExercicio::NomePerdeFoco()
{
    m_nome = m_nome.toUpper();
}

TelaExercicio::Resultado TelaExercicio::Confirma()
{
    const bool juridica = m_opcao == Opcao::Juridica;
    // Only the document of the chosen option is checked.
    const auto recusa = ConfirmaIdentificacao(m_nome, juridica, juridica ? m_textoCgc : m_textoCpf, m_identificacao);
    if (!recusa) return Resultado::AbreProposta;
    Mostra(m_interacao, recusa->aviso);
    if (recusa->campo == RecusaIdentificacao::Campo::Nome) {
        m_foco = Campo::Text1;
    } else if (juridica) {
        // Choosing the same option again empties the refused document; a refused name leaves it
        // typed.
        EscolheJuridica();
        m_foco = Campo::msk_CGC;
    } else {
        EscolheFisica();
        m_foco = Campo::msk_CPF;
    }
    return Resultado::Recusada;
}
