#include "core/proposal/ValidacaoProposta.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/common/Avisos.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"

using namespace TextosProposta;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

bool EhData(const QString& texto)
{
    return QDate::fromString(texto, kFormatoData).isValid();
}

} // namespace

bool ValidacaoProposta::SemZerados()
{
    PropostaCotacao& p = m_proposta;
    // The view that shows, not the lot caption: the open dialog hides the caption even
    // when it is cancelled and the lot stays open.
    if (!p.LoteNaGrade()) return true;
    const QString zero = NumeroTexto::Formata(Dinheiro{}, 4);
    for (int l = 1; l < p.itens.Linhas(); ++l) {
        // A value that rounds to zero with the lot's three decimals is zero in the file.
        if (TotaisGrade::ValorZerado(p.itens.Texto(l, ColItens::Valor), TotaisGrade::Casas::Lote)) {
            p.itens.DefineTexto(l, ColItens::Valor, zero);
            p.itens.DefineCelulaAtual(l, ColItens::Valor);
            // The screen put the cell there and wrote it: the next key replaces it, even
            // when it already was the current cell.
            p.celulaNova = true;
            m_pessoa.Mensagem(ValorZerado, AtencaoExclamacao, Icone::Erro);
            return false;
        }
    }
    return true;
}

bool ValidacaoProposta::Validade()
{
    PropostaCotacao& p = m_proposta;
    const QString& texto = p.validade;
    if (!EhData(texto)) {
        m_pessoa.Mensagem(ValidadeObrigatoria, TituloData, Icone::Erro);
        p.campoPedido = CampoProposta::Validade;
        return false;
    }
    const QDate data = QDate::fromString(texto, kFormatoData);
    // A proposal valid only until a day already past is worth nothing to the public body.
    if (recusaValidadePassada && data < p.hoje()) {
        m_pessoa.Mensagem(ValidadeVencida, TituloData, Icone::Erro);
        p.campoPedido = CampoProposta::Validade;
        return false;
    }
    p.dataValidade = data;
    return true;
}

bool ValidacaoProposta::DataMovimento()
{
    PropostaCotacao& p = m_proposta;
    if (EhData(p.dataMovimento)) return true;
    m_pessoa.Mensagem(DataObrigatoria, TituloData, Icone::Erro);
    p.campoPedido = CampoProposta::DataMovimento;
    return false;
}

bool ValidacaoProposta::DocumentoFornecedor()
{
    PropostaCotacao& p = m_proposta;
    static const QString cnpjVazio = Mascaras::VazioCnpj.toString();
    static const QString cpfVazio = Mascaras::VazioCpf.toString();
    if (p.pessoaJuridica) {
        const QString& texto = p.cnpjFornecedor;
        if (texto == cnpjVazio || !CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, texto))) {
            m_pessoa.Mensagem(texto == cnpjVazio ? InformeCnpj : CnpjInvalido, Atencao, Icone::Informacao);
            p.campoPedido = CampoProposta::DocumentoFornecedor;
            return false;
        }
    } else {
        const QString& texto = p.cpfFornecedor;
        if (texto == cpfVazio || !CheckCPF(Mascaras::Digitos(texto))) {
            m_pessoa.Mensagem(texto == cpfVazio ? InformeCpf : CpfInvalido, Atencao, Icone::Informacao);
            p.campoPedido = CampoProposta::DocumentoFornecedor;
            return false;
        }
    }
    return true;
}

bool ValidacaoProposta::TotaisNoLimite(bool lote)
{
    PropostaCotacao& p = m_proposta;
    const TabelaTexto& grade = lote ? p.copia : p.itens;
    // The working copy and an open lot's items hold a lot's unit values, which the file
    // carries with three decimals; the item grid of a quotation without lots holds any.
    const TotaisGrade::Casas casas = lote ? TotaisGrade::Casas::Lote : p.CasasDaGrade();
    if (TotaisGrade::TotaisCabem(grade, lote ? int(ColCopia::Total) : int(ColItens::Total))
        && TotaisGrade::ValoresCabem(grade, lote ? int(ColCopia::Valor) : int(ColItens::Valor), casas))
        return true;
    AvisoDadosInconsistentes(m_pessoa);
    return false;
}
