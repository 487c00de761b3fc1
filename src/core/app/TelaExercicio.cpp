#include "TelaExercicio.h"

#include "TextosExercicio.h"
#include "common/DigitosVerificadores.h"
#include "common/DocumentoContribuinte.h"
#include "common/Mascaras.h"

TelaExercicio::TelaExercicio(IdentificacaoFornecedor& identificacao, Interacao& interacao)
    : m_identificacao(identificacao), m_interacao(interacao)
{
    EscolheJuridica();
}

void TelaExercicio::Carrega()
{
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
    const QString titulo = TextosExercicio::TituloDocumento.toString();
    if (m_opcao == Opcao::Juridica) {
        // The whole document: a CNPJ root would be padded into another company's CNPJ.
        if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, m_textoCgc))) {
            m_interacao.Mensagem(TextosExercicio::CnpjInvalido.toString(), titulo, Icone::Informacao);
            EscolheJuridica();
            m_foco = Campo::msk_CGC;
            return Resultado::Recusada;
        }
    } else if (!CheckCPF(Mascaras::Digitos(m_textoCpf))) {
        m_interacao.Mensagem(TextosExercicio::CpfInvalido.toString(), titulo, Icone::Informacao);
        EscolheFisica();
        m_foco = Campo::msk_CPF;
        return Resultado::Recusada;
    }

    if (m_nome.trimmed().isEmpty()) {
        m_interacao.Mensagem(TextosExercicio::RazaoSocialFalta.toString(),
                             TextosExercicio::TituloRazaoSocial.toString(), Icone::Informacao);
        m_foco = Campo::Text1;
        return Resultado::Recusada;
    }

    m_identificacao.NomeFornecedor = m_nome;
    if (m_opcao == Opcao::Juridica) {
        m_identificacao.TipoDocumento = QStringLiteral("1");
        m_identificacao.DocumentoFormatado = m_textoCgc;
    } else {
        m_identificacao.TipoDocumento = QStringLiteral("2");
        m_identificacao.DocumentoFormatado = m_textoCpf;
    }
    return Resultado::AbreProposta;
}
