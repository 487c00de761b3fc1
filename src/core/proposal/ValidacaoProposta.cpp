#include "core/proposal/ValidacaoProposta.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/common/Avisos.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"

using namespace TextosProposta;

namespace C = ControlesProposta;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

bool EhData(const QString& texto)
{
    return QDate::fromString(texto, kFormatoData).isValid();
}

} // namespace

bool ValidacaoProposta::SemZerados()
{
    TelaProposta& t = m_tela;
    // The view that shows, not the lot caption: the open dialog hides the caption even
    // when it is cancelled and the lot stays open.
    if (!t.LoteNaGrade()) return true;
    const QString zero = NumeroTexto::Formata(Dinheiro{}, 4);
    for (int l = 1; l < t.m_itens.Linhas(); ++l) {
        // A value that rounds to zero with the lot's three decimals is zero in the file.
        if (TotaisGrade::ValorZerado(t.m_itens.Texto(l, ColItens::Valor), TotaisGrade::Casas::Lote)) {
            t.m_itens.DefineTexto(l, ColItens::Valor, zero);
            t.m_itens.DefineCelulaAtual(l, ColItens::Valor);
            // The screen put the cell there and wrote it: the next key replaces it, even
            // when it already was the current cell.
            t.m_celulaNova = true;
            t.Mensagem(ValorZerado, AtencaoExclamacao, Icone::Erro);
            return false;
        }
    }
    return true;
}

bool ValidacaoProposta::Validade()
{
    TelaProposta& t = m_tela;
    const QString texto = t.m_ctl.Texto(C::Msk_VldProp);
    if (!EhData(texto)) {
        t.Mensagem(ValidadeObrigatoria, TituloData, Icone::Erro);
        t.Pede(C::Msk_VldProp);
        return false;
    }
    t.m_dataValidade = QDate::fromString(texto, kFormatoData);
    return true;
}

bool ValidacaoProposta::DataMovimento()
{
    TelaProposta& t = m_tela;
    if (EhData(t.m_ctl.Texto(C::Msk_DatMovimento))) return true;
    t.Mensagem(DataObrigatoria, TituloData, Icone::Erro);
    t.Pede(C::Msk_DatMovimento);
    return false;
}

bool ValidacaoProposta::DocumentoFornecedor()
{
    TelaProposta& t = m_tela;
    static const QString cnpjVazio = Mascaras::VazioCnpj.toString();
    static const QString cpfVazio = Mascaras::VazioCpf.toString();
    if (t.m_ctl.Marcado(C::Opt_Cnpj)) {
        const QString& texto = t.m_ctl.Texto(C::Msk_CnpjFrn);
        if (texto == cnpjVazio || !CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, texto))) {
            t.Mensagem(texto == cnpjVazio ? InformeCnpj : CnpjInvalido, Atencao, Icone::Informacao);
            t.Pede(C::Msk_CnpjFrn);
            return false;
        }
    } else {
        const QString& texto = t.m_ctl.Texto(C::Msk_CpfFrn);
        if (texto == cpfVazio || !CheckCPF(Mascaras::Digitos(texto))) {
            t.Mensagem(texto == cpfVazio ? InformeCpf : CpfInvalido, Atencao, Icone::Informacao);
            t.Pede(C::Msk_CpfFrn);
            return false;
        }
    }
    return true;
}

bool ValidacaoProposta::TotaisNoLimite(bool lote)
{
    TelaProposta& t = m_tela;
    const TabelaTexto& grade = lote ? t.m_copia : t.m_itens;
    // The working copy and an open lot's items hold a lot's unit values, which the file
    // carries with three decimals; the item grid of a quotation without lots holds any.
    const TotaisGrade::Casas casas = lote ? TotaisGrade::Casas::Lote : t.CasasDaGrade();
    if (TotaisGrade::TotaisCabem(grade, lote ? int(ColCopia::Total) : int(ColItens::Total))
        && TotaisGrade::ValoresCabem(grade, lote ? int(ColCopia::Valor) : int(ColItens::Valor), casas))
        return true;
    AvisoDadosInconsistentes(t.m_interacao);
    return false;
}
