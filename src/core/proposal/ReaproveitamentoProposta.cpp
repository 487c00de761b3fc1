#include "core/proposal/ReaproveitamentoProposta.h"

#include "core/common/Aviso.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/proposal/TotaisGrade.h"

namespace {

bool ComLotes(const PropostaCotacao& p) { return p.copia.LinhasItens() > 0; }

bool TemValor(QStringView valor)
{
    const auto v = NumeroTexto::LeDinheiro(valor.trimmed());
    return v && !v->EhZero();
}

std::vector<ItemCotacao> Itens(const QList<LinhaPlanilha>& linhas)
{
    std::vector<ItemCotacao> itens;
    itens.reserve(size_t(linhas.size()));
    for (const LinhaPlanilha& l : linhas)
        itens.push_back(ItemCotacao{.codigo = l.codigo, .unidade = l.unidade, .descricao = l.descricao,
                                    .valor = l.valorUnitario, .marca = l.marca, .lote = l.lote});
    return itens;
}

// Whether the price found differs from what the item shows: a brand found blank changes
// nothing, since the fill keeps the item's own then.
bool OutroPreco(const ItemCotacao& item, const PrecoReaproveitado& achado)
{
    const auto atual = NumeroTexto::LeDinheiro(QStringView(item.valor).trimmed());
    if (!atual || !(*atual == achado.valor)) return true;
    return !achado.marca.isEmpty() && achado.marca != item.marca.trimmed();
}

// The lot-list row of the lot `lote` names; -1 when the list has none.
int LinhaDoLote(const PropostaCotacao& p, const QString& lote)
{
    const qint64 numero = NumeroTexto::LeInteiroInicial(lote);
    for (int j = 1; j < p.lotes.Linhas(); ++j)
        if (NumeroTexto::LeInteiroInicial(p.lotes.Texto(j, ColLotes::Numero)) == numero) return j;
    return -1;
}

// The item rows priced one by one, as typing does; on any fault none of it stays.
bool PrecificaItens(PropostaCotacao& p, Interacao& pessoa, const QList<LinhaPlanilha>& achadas,
                    ReaproveitamentoAplicado& feito)
{
    CodigosCotacao codigos;
    for (int l = 1; l < p.itens.Linhas(); ++l)
        codigos.insert(p.itens.Texto(l, ColItens::Seq).toLongLong(), p.itens.Texto(l, ColItens::Codigo));
    if (const QList<FalhaPlanilha> falhas = ConferePlanilha(achadas, codigos); !falhas.isEmpty()) {
        feito.mensagem = MontaMensagemRecusa(falhas, MaximoFalhasNaMensagem, TextosReaproveitamento::Recusa);
        return false;
    }
    const bool naoGravados = p.valoresNaoGravados;
    for (const LinhaPlanilha& l : achadas) {
        const std::optional<QString> marca = l.marca.isEmpty() ? std::nullopt : std::optional<QString>(l.marca);
        const ItemPrecificado i = p.PrecificaItem(l.linha, l.valorUnitario, marca, true);
        if (i.Mudou()) feito.precificados.push_back(i);
    }
    // A product or a sum past the money range would be refused by the next totalling, with
    // the prices already in: they are taken back instead, and the person told why.
    if (!TotaisGrade::TotaisCabem(p.itens, ColItens::Total)) {
        for (auto i = feito.precificados.rbegin(); i != feito.precificados.rend(); ++i) p.RepoePreco(i->linha, i->antes);
        feito.precificados.clear();
        p.valoresNaoGravados = naoGravados;
        feito.mensagem = QString::fromUtf16(TextoDadosInconsistentes);
        return false;
    }
    if (!feito.precificados.empty()) p.SomaTotal(pessoa);
    return true;
}

} // namespace

std::vector<ItemCotacao> ItensParaReaproveitar(const PropostaCotacao& proposta)
{
    return Itens(PlanilhaTela::LinhasDaTela(proposta));
}

bool HaPrecosDigitadosASubstituir(const PropostaCotacao& proposta, const FontesPrecos& fontes)
{
    const std::vector<ItemCotacao> itens = ItensParaReaproveitar(proposta);
    const ResultadoReaproveitamento mantendo = ReaproveitaPrecos(itens, proposta.cnpjCliente, fontes, false);
    if (mantendo.mantidos == 0) return false;
    const ResultadoReaproveitamento trocando = ReaproveitaPrecos(itens, proposta.cnpjCliente, fontes, true);
    for (size_t k = 0; k < itens.size(); ++k)
        if (mantendo.itens[k].mantido && trocando.itens[k].forma != FormaAchado::Nenhuma
            && OutroPreco(itens[k], trocando.itens[k]))
            return true;
    return false;
}

ReaproveitamentoAplicado AplicaPrecosAnteriores(PropostaCotacao& p, Interacao& pessoa, LotesProposta& lotes,
                                               const FontesPrecos& fontes, bool substitui)
{
    ReaproveitamentoAplicado feito;
    if (p.itens.LinhasItens() == 0 && p.copia.LinhasItens() == 0) {
        feito.mensagem = TextosReaproveitamento::SemCotacao;
        return feito;
    }
    // The open lot's rows are neither the quotation's items nor a lot the list confirms.
    if (p.vista == VistaProposta::LoteAberto) {
        feito.mensagem = TextosReaproveitamento::LoteAberto;
        return feito;
    }
    const bool comLotes = ComLotes(p);
    const QList<LinhaPlanilha> linhas = PlanilhaTela::LinhasDaTela(p);
    const std::vector<ItemCotacao> itens = Itens(linhas);
    feito.resultado = ReaproveitaPrecos(itens, p.cnpjCliente, fontes, substitui);

    // Each price found as a line of the price spreadsheet, named by the item's place.
    QList<LinhaPlanilha> achadas;
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        const PrecoReaproveitado& preco = feito.resultado.itens[size_t(k)];
        if (preco.forma == FormaAchado::Nenhuma) continue;
        LinhaPlanilha l = linhas[k];
        l.valorUnitario = NumeroTexto::Formata(preco.valor, 4);
        l.marca = preco.marca;
        l.linha = int(k) + 1;
        achadas.append(std::move(l));
    }

    if (!comLotes) {
        if (!PrecificaItens(p, pessoa, achadas, feito)) return feito;
    } else if (!achadas.isEmpty()) {
        const PlanilhaTela::ResultadoImportacao r =
            PlanilhaTela::AplicaLinhas(p, pessoa, lotes, achadas, {}, TextosReaproveitamento::Recusa);
        if (!r.ok) {
            feito.mensagem = r.mensagem;
            return feito;
        }
        if (r.itens > 0) p.valoresNaoGravados = true;
    }

    // Where the person goes on: the first item still without a value, as the rows now are.
    const QList<LinhaPlanilha> depois = PlanilhaTela::LinhasDaTela(p);
    for (qsizetype k = 0; k < depois.size(); ++k) {
        if (TemValor(depois[k].valorUnitario)) continue;
        // An item no lot of the list reaches cannot be priced from it: the next one is sought.
        feito.linhaAtual = comLotes ? LinhaDoLote(p, depois[k].lote) : int(k) + 1;
        if (feito.linhaAtual > 0) break;
    }
    feito.resumo = ResumoReaproveitamento(feito.resultado, fontes);
    // The list of items comes last: a box too short for it keeps the counts in view.
    if (const QString origem = OrigemDosItens(itens, feito.resultado, fontes); !origem.isEmpty())
        feito.resumo += QStringLiteral("\n\n") + origem;
    feito.ok = true;
    return feito;
}
