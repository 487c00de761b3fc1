#include "core/proposal/PlanilhaTela.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/LotesProposta.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/common/Avisos.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/FatiasCotacao.h"
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/exchange/PlanilhaXlsx.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

namespace PlanilhaTela {

namespace {

bool ComLotes(const PropostaCotacao& p) { return p.copia.LinhasItens() > 0; }

qint64 RegistroDaLinha(const TabelaTexto& itens, int l) { return itens.Texto(l, ColItens::Seq).toLongLong(); }

// Whether a checked line changes an item that shows this value and brand (a value equal to
// the one shown, "12,5" over "12,5000", is no change).
// With lots the values are compared as the lot keeps them, with three decimals.
bool MesmoValorGuardado(const QString& a, const QString& b, TotaisGrade::Casas casas)
{
    if (casas == TotaisGrade::Casas::Quatro) {
        const auto x = NumeroTexto::LeDinheiro(a);
        const auto y = NumeroTexto::LeDinheiro(b);
        return x && y && *x == *y;
    }
    const auto lidoA = NumeroTexto::Le(a);
    const auto lidoB = NumeroTexto::Le(b);
    const auto x = lidoA ? NumeroTexto::ArredondaValorLote(*lidoA) : std::nullopt;
    const auto y = lidoB ? NumeroTexto::ArredondaValorLote(*lidoB) : std::nullopt;
    if (!x || !y) return false;
    // Rounded, both hold their whole digits without leading zeros and exactly three
    // decimals: the same digits are the same value, and zero is zero whatever its sign.
    if (x->EhZero() || y->EhZero()) return x->EhZero() && y->EhZero();
    return x->negativo == y->negativo && x->inteiros == y->inteiros && x->fracao == y->fracao;
}

bool Mudaria(const QString& valorAtual, const QString& marcaAtual, const LinhaPlanilha& linha, TotaisGrade::Casas casas)
{
    const QString valor = ValorSemMoeda(linha.valorUnitario);
    const QString marca = linha.marca.trimmed();
    if (!valor.isEmpty() && !MesmoValorGuardado(valorAtual, valor, casas)) return true;
    return !marca.isEmpty() && marca != marcaAtual;
}

bool MudariaMarca(const QString& marcaAtual, const LinhaPlanilha& linha)
{
    const QString marca = linha.marca.trimmed();
    return !marca.isEmpty() && marca != marcaAtual;
}

// Value and brand of a checked line into a row of the item grid, as typing them would;
// true when the item changed.
bool Preenche(TabelaTexto& itens, int l, const LinhaPlanilha& linha, TotaisGrade::Casas casas)
{
    const bool mudou = Mudaria(itens.Texto(l, ColItens::Valor), itens.Texto(l, ColItens::Marca), linha, casas);
    const QString valor = ValorSemMoeda(linha.valorUnitario);
    const QString marca = linha.marca.trimmed();
    if (!valor.isEmpty()) itens.DefineTexto(l, ColItens::Valor, valor);
    if (!marca.isEmpty()) itens.DefineTexto(l, ColItens::Marca, marca);
    return mudou;
}

// A lot's items as opening it shows them, added after the grid's last row: the file's
// (taken from the reading, which each lot's rows are needed from once), or the confirmed
// values over them, totalled as opening does then; false when that total could not be
// held, which opening says.
bool PoeLoteLido(TabelaTexto& grade, LoteLido& lido, const TabelaTexto& copia, const QString& valorLote)
{
    const int primeira = grade.Linhas();
    for (auto& l : lido.linhas) grade.AdicionaLinha(std::move(l));
    if (NumeroTexto::LeDinheiroOuZero(valorLote).EhZero()) return true;
    PoeValoresConfirmados(grade, copia, primeira, grade.Linhas());
    return TotaisGrade::SomaTotal(grade, TotaisGrade::Casas::Lote, primeira, grade.Linhas()).has_value();
}

// One lot worked out as opening, filling and totalling it would leave it.
struct LoteCalculado {
    LoteImportado calculado;
    bool totalAlemDoLimite = false;
    int mudados = 0;
    std::optional<FalhaPlanilha> falha;
};

// Lots `de` to `ate` (exclusive) of `aCalcular`, one after another on `rascunho`, into their
// places in `saida`. Reads the working copy, the lot list and the lines only.
void CalculaLotes(TabelaTexto& rascunho, const std::vector<std::pair<int, LoteLido*>>& aCalcular, size_t de, size_t ate,
                  const TabelaTexto& copia, const TabelaTexto& lotes, const QHash<qint64, const LinhaPlanilha*>& porRegistro,
                  std::vector<LoteCalculado>& saida)
{
    int linhasACalcular = 0;
    for (size_t i = de; i < ate; ++i) linhasACalcular += int(aCalcular[i].second->linhas.size());
    rascunho.ReservaLinhas(linhasACalcular);
    for (size_t i = de; i < ate; ++i) {
        const auto& [j, lido] = aCalcular[i];
        LoteCalculado& saido = saida[i];
        LoteImportado& calculado = saido.calculado;
        calculado.linhaLista = j;
        calculado.lido = lido;
        const int primeira = rascunho.Linhas();
        calculado.somaAoAbrirFalhou = !PoeLoteLido(rascunho, *lido, copia, lotes.Texto(j, ColLotes::Valor));
        const int fim = rascunho.Linhas();
        QList<int> linhasComMarca;
        int mudados = 0;
        for (int l = primeira; l < fim; ++l) {
            const LinhaPlanilha* linha = porRegistro.value(RegistroDaLinha(rascunho, l));
            if (!linha) continue;
            if (MudariaMarca(rascunho.Texto(l, ColItens::Marca), *linha)) linhasComMarca.append(linha->linha);
            mudados += Preenche(rascunho, l, *linha, TotaisGrade::Casas::Lote) ? 1 : 0;
        }
        TotaisGrade::RecalculaLinhas(rascunho, TotaisGrade::Casas::Lote, primeira, fim);
        const auto total = TotaisGrade::SomaTotal(rascunho, TotaisGrade::Casas::Lote, primeira, fim);
        if (!total) {
            saido.totalAlemDoLimite = true;
            continue;
        }
        calculado.total = *total;
        calculado.guardado = !NumeroTexto::LeDinheiroOuZero(*total).EhZero();
        if (!calculado.guardado && !linhasComMarca.isEmpty()) {
            QStringList numeros;
            for (int n : linhasComMarca) numeros.append(QString::number(n));
            const qint64 lote = NumeroTexto::LeInteiroInicial(lotes.Texto(j, ColLotes::Numero));
            saido.falha = FalhaPlanilha::DoArquivo(
                PlanilhaTextos::LoteMarcaSemValor.arg(lote).arg(numeros.join(QStringLiteral(", "))));
        }
        if (calculado.guardado) {
            calculado.linhas.reserve(size_t(fim - primeira));
            for (int l = primeira; l < fim; ++l)
                if (const int c = LinhaDaCopia(rascunho, l, copia))
                    calculado.linhas.push_back({c, rascunho.Texto(l, ColItens::Valor), rascunho.Texto(l, ColItens::Marca),
                                                rascunho.Texto(l, ColItens::Total)});
            saido.mudados = mudados;
        }
    }
}

} // namespace

QString AvisoMarcasNumericas(const QList<int>& linhas)
{
    if (linhas.isEmpty()) return QString();
    QStringList numeros;
    for (qsizetype k = 0; k < linhas.size() && k < MaximoFalhasNaMensagem; ++k) numeros.append(QString::number(linhas[k]));
    if (linhas.size() > MaximoFalhasNaMensagem) numeros.append(PlanilhaTextos::MaisLinhas.arg(linhas.size() - MaximoFalhasNaMensagem));
    return PlanilhaTextos::MarcasNumericas.arg(numeros.join(QStringLiteral(", ")));
}

QList<LinhaPlanilha> LinhasDaTela(const PropostaCotacao& p)
{
    QList<LinhaPlanilha> linhas;
    const std::vector<QString>& unidades = p.unidades;
    const auto unidade = [&](qint64 registro, const QString& daGrade) {
        return registro >= 1 && registro <= qint64(unidades.size()) ? unidades[size_t(registro - 1)] : daGrade;
    };
    const TabelaTexto& itens = p.itens;
    if (!ComLotes(p)) {
        for (int l = 1; l < itens.Linhas(); ++l)
            linhas.append({itens.Texto(l, ColItens::Seq), QString(), itens.Texto(l, ColItens::Sequencia),
                           itens.Texto(l, ColItens::Codigo),
                           unidade(RegistroDaLinha(itens, l), itens.Texto(l, ColItens::Unidade)),
                           itens.Texto(l, ColItens::Descricao), itens.Texto(l, ColItens::Quantidade),
                           itens.Texto(l, ColItens::Valor), itens.Texto(l, ColItens::Marca)});
        return linhas;
    }
    const TabelaTexto& copia = p.copia;
    for (int n = 1; n < copia.Linhas(); ++n)
        linhas.append({QString::number(n), copia.Texto(n, ColCopia::Lote), QString(), copia.Texto(n, ColCopia::Codigo),
                       unidade(n, copia.Texto(n, ColCopia::Unidade)), copia.Texto(n, ColCopia::Descricao),
                       copia.Texto(n, ColCopia::Quantidade), copia.Texto(n, ColCopia::Valor),
                       copia.Texto(n, ColCopia::Marca)});
    // A lot open on the screen shows values the copy does not have yet.
    if (p.vista == VistaProposta::LoteAberto && p.loteSelecionado > 0) {
        for (int l = 1; l < itens.Linhas(); ++l) {
            const qint64 n = RegistroDaLinha(itens, l);
            if (n < 1 || n > linhas.size()) continue;
            linhas[n - 1].sequencia = itens.Texto(l, ColItens::Sequencia);
            linhas[n - 1].valorUnitario = itens.Texto(l, ColItens::Valor);
            linhas[n - 1].marca = itens.Texto(l, ColItens::Marca);
        }
    }
    return linhas;
}

std::optional<QByteArray> Exporta(const PropostaCotacao& proposta, const QString& nomeArquivo)
{
    const QList<LinhaPlanilha> linhas = LinhasDaTela(proposta);
    if (PedeXlsx(nomeArquivo)) return EscrevePlanilhaXlsx(linhas);
    return EscrevePlanilha(linhas);
}

ResultadoImportacao Importa(PropostaCotacao& p, Interacao& pessoa, LotesProposta& operacoesLotes, QByteArrayView bytes)
{
    const ResultadoPlanilha lida =
        LeArquivoPlanilha(bytes, ComLotes(p) ? p.copia.LinhasItens() : p.itens.LinhasItens());
    ResultadoImportacao resultado = AplicaLinhas(p, pessoa, operacoesLotes, lida.linhas, lida.falhas);
    resultado.marcasNumericas = lida.marcasNumericas;
    return resultado;
}

ResultadoImportacao AplicaLinhas(PropostaCotacao& p, Interacao& pessoa, LotesProposta& operacoesLotes,
                                 const QList<LinhaPlanilha>& linhasLidas, const QList<FalhaPlanilha>& falhasLeitura,
                                 const QString& cabecalhoRecusa)
{
    ResultadoImportacao resultado;
    const bool comLotes = ComLotes(p);
    TabelaTexto& itens = p.itens;
    TabelaTexto& copia = p.copia;
    TabelaTexto& lotes = p.lotes;
    // The faults under the heading of whoever brought the lines.
    const auto recusa = [&](const QList<FalhaPlanilha>& f) {
        return MontaMensagemRecusa(f, MaximoFalhasNaMensagem, cabecalhoRecusa);
    };

    CodigosCotacao codigos;
    if (comLotes) {
        for (int n = 1; n < copia.Linhas(); ++n) codigos.insert(n, copia.Texto(n, ColCopia::Codigo));
    } else {
        for (int l = 1; l < itens.Linhas(); ++l) codigos.insert(RegistroDaLinha(itens, l), itens.Texto(l, ColItens::Codigo));
    }
    QList<FalhaPlanilha> falhas = falhasLeitura;
    falhas += ConferePlanilha(linhasLidas, codigos);

    QHash<qint64, const LinhaPlanilha*> porRegistro;
    for (const LinhaPlanilha& l : linhasLidas)
        if (const auto n = LeRegistro(l.registro); n && codigos.contains(*n)) porRegistro.insert(*n, &l);

    // Lots the list reaches, by number → row of the list.
    QHash<qint64, int> linhaDoLote;
    for (int j = 1; j < lotes.Linhas(); ++j) linhaDoLote.insert(NumeroTexto::LeInteiroInicial(lotes.Texto(j, ColLotes::Numero)), j);
    QSet<qint64> lotesComLinhas;
    if (comLotes) {
        // An item no lot of the list leads to is never written with a value: its line is
        // refused rather than dropped.
        for (const LinhaPlanilha& l : linhasLidas) {
            const auto n = LeRegistro(l.registro);
            if (!n || !codigos.contains(*n)) continue;
            const qint64 lote = NumeroTexto::LeInteiroInicial(copia.Texto(int(*n), ColCopia::Lote));
            if (linhaDoLote.contains(lote)) {
                lotesComLinhas.insert(lote);
            } else if (Mudaria(copia.Texto(int(*n), ColCopia::Valor), copia.Texto(int(*n), ColCopia::Marca), l,
                               TotaisGrade::Casas::Lote)) {
                falhas.append(FalhaPlanilha::NaLinha(
                    l.linha, lote > 0 ? PlanilhaTextos::LoteInalcancavel.arg(*n).arg(lote)
                                      : PlanilhaTextos::SemLoteInalcancavel.arg(*n)));
            }
        }
    }
    // With lots a value is kept with three decimals: one that would become zero (its price
    // lost) or pass nine whole digits is refused on its line, as the grid would refuse it.
    bool alemDoSuportado = false;
    if (comLotes) {
        for (const LinhaPlanilha& l : linhasLidas) {
            const QString valor = ValorSemMoeda(l.valorUnitario);
            const auto numero = NumeroTexto::Le(valor);
            // What does not read, is negative or is too long has its fault from the check.
            if (!numero || numero->negativo || numero->inteiros.size() > NumeroTexto::DigitosValorUnitario) continue;
            const auto arredondado = NumeroTexto::ArredondaValorLote(*numero);
            if (!arredondado) {
                alemDoSuportado = true;
                falhas.append(FalhaPlanilha::NaLinha(
                    l.linha, PlanilhaTextos::ValorLoteAlemDoSuportado.arg(valor, NumeroTexto::Formata(*numero, NumeroTexto::CasasValorLote))));
            } else if (arredondado->EhZero() && !numero->EhZero()) {
                falhas.append(FalhaPlanilha::NaLinha(l.linha, PlanilhaTextos::ValorLoteZerado.arg(valor)));
            }
        }
    }
    if (!falhas.isEmpty()) {
        // A value past what the grid holds is said as a typed one is, with the lines after it.
        resultado.mensagem = (alemDoSuportado ? QString::fromUtf16(TextoDadosInconsistentes) + QStringLiteral("\n\n") : QString())
                             + recusa(falhas);
        return resultado;
    }

    if (!comLotes) {
        for (int l = 1; l < itens.Linhas(); ++l)
            if (const LinhaPlanilha* linha = porRegistro.value(RegistroDaLinha(itens, l)))
                resultado.itens += Preenche(itens, l, *linha, TotaisGrade::Casas::Quatro) ? 1 : 0;
        p.RecalculaTotais(pessoa);
        resultado.ok = true;
        return resultado;
    }

    // Every lot with lines read in one pass over the quotation.
    ResultadoLotes leitura = CarregaItensLotes(p.caminhoArquivo, lotesComLinhas, pessoa, p.impressaoCarga);
    if (!leitura.aberto) {
        resultado.mensagem = TextosProposta::ArquivoIlegivel.arg(QDir::toNativeSeparators(p.caminhoArquivo));
        return resultado;
    }

    // Each lot worked out apart, as opening, filling and totalling it would leave it, on a
    // grid of their own that holds them one after another; nothing changes before every
    // lot is known. A lot whose total stays zero is not kept, so brands given to it would
    // be lost; one whose total cannot be held would be kept by no one.
    std::vector<std::pair<int, LoteLido*>> aCalcular;
    for (int j = 1; j < lotes.Linhas(); ++j) {
        const qint64 lote = NumeroTexto::LeInteiroInicial(lotes.Texto(j, ColLotes::Numero));
        if (!lotesComLinhas.contains(lote)) continue;
        const auto achado = leitura.lotes.find(lote);
        if (achado == leitura.lotes.end()) continue;
        aCalcular.emplace_back(j, &*achado);
    }
    // Lots are independent: they are worked out on several threads, each on its own grids
    // (made and freed here), and taken back in the list's order.
    std::vector<LoteCalculado> porLote(aCalcular.size());
    {
        // A lot reached from two rows of the list would have its rows taken by both: then
        // one thread works them all out, in order, as before.
        QSet<const LoteLido*> vistos;
        for (const auto& a : aCalcular) vistos.insert(a.second);
        const std::vector<TrechoRegistros> trechos =
            DivideRegistros(qint64(aCalcular.size()), vistos.size() == qsizetype(aCalcular.size()) ? 0 : 1);
        std::vector<std::unique_ptr<TabelaTexto>> rascunhos;
        for (size_t t = 0; t < trechos.size(); ++t) rascunhos.push_back(std::make_unique<TabelaTexto>(ColItens::Quantas));
        PorTrecho(trechos.size(), [&](size_t t) {
            CalculaLotes(*rascunhos[t], aCalcular, size_t(trechos[t].primeiro - 1), size_t(trechos[t].ultimo), copia, lotes,
                         porRegistro, porLote);
        });
    }
    std::vector<LoteImportado> calculados;
    calculados.reserve(aCalcular.size());
    bool totalAlemDoLimite = false;
    for (LoteCalculado& c : porLote) {
        if (c.totalAlemDoLimite) {
            totalAlemDoLimite = true;
            continue;
        }
        if (c.falha) falhas.append(std::move(*c.falha));
        if (c.calculado.guardado) resultado.itens += c.mudados;
        calculados.push_back(std::move(c.calculado));
    }
    if (totalAlemDoLimite || !falhas.isEmpty()) {
        // A lot's total past the money range is said as a typed one is, before any line's fault.
        resultado.itens = 0;
        resultado.mensagem = totalAlemDoLimite ? QString::fromUtf16(TextoDadosInconsistentes) : QString();
        if (!falhas.isEmpty())
            resultado.mensagem += (resultado.mensagem.isEmpty() ? QString() : QStringLiteral("\n\n")) + recusa(falhas);
        return resultado;
    }

    // The values go straight into the working copy and the lot list, every lot in one change
    // for the grids' views.
    operacoesLotes.GuardaImportados(calculados, leitura);
    resultado.ok = true;
    return resultado;
}

} // namespace PlanilhaTela
