/*
 * Gathers earlier prices from two independent sources into rows of one type. LeFontesPrecos
 * expands the paths given into a list without repeats, loads each file into fresh tables and
 * copies the rows with a positive value; a file that fails a check leaves a reason in descartados,
 * and the others go on. The proposals are then sorted by modification time, and the price list,
 * when one is named, is read from its bytes. That list is all or nothing: one faulty line rejects
 * it whole, while the proposals already read stay in the result.
 */
#include "core/proposal/FontePrecos.h"

#include "core/common/Interacao.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"
#include "core/exchange/ChaveItem.h"
#include "core/exchange/ConferenciaCotacao.h"
#include "core/exchange/FormaCotacao.h"
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

int FontesPrecos::Descartados(MotivoDescarte motivo) const
{
    return int(std::count_if(descartados.begin(), descartados.end(),
                             [&](const ArquivoDescartado& d) { return d.motivo == motivo; }));
}

namespace {

// The loader speaks to the person when a file cannot be read; here that only means the
// file is not used.
class InteracaoCalada final : public Interacao {
public:
    // Once set, the flag is never cleared, so each load needs an object of its own; LeProposta
    // creates one per file.
    void Mensagem(const QString&, const QString&, Icone) override { m_falou = true; }
    Resposta Pergunta(const QString&, const QString&, Botoes, Icone) override
    {
        m_falou = true;
        return Resposta::Nao;
    }
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return {}; }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return {}; }
    bool AbreNavegador(const QString&) override { return false; }
    bool Falou() const { return m_falou; }

private:
    bool m_falou = false;
};

QString SoDigitos(QStringView texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit()) r.append(c);
    return r;
}

// The brand the writer stores for a blank one.
QString MarcaLida(const QString& marca)
{
    // Trimmed before the comparison, so " . " also reads as blank, while a brand such as "A.B"
    // keeps its dot.
    const QString aparada = marca.trimmed();
    return aparada == u"." ? QString() : aparada;
}

// A price worth carrying over: a number above zero.
std::optional<Dinheiro> ValorPositivo(QStringView texto)
{
    // The sign is tested on a whole count of ten-thousandths: an amount of 0,0001 counts as 1 and
    // passes, zero does not.
    const std::optional<Dinheiro> v = NumeroTexto::LeDinheiro(texto.trimmed());
    if (!v || v->DecimosMilesimos() <= 0) return std::nullopt;
    return v;
}

// The rows of one table (the item grid, or the working copy of a lot quotation) with the
// columns of that table.
void TomaItens(TabelaTexto& t, int colChave, int colCodigo, int colUnidade, int colDescricao, int colValor,
               int colMarca, std::vector<PrecoAnterior>& itens)
{
    // Items start at row 1, as they do for the writer of the proposal file.
    for (int l = 1; l < t.Linhas(); ++l) {
        const auto valor = ValorPositivo(t.Texto(l, colValor));
        if (!valor) continue;
        // The key is cut to 14 characters before the other characters are dropped. The other way
        // round, digits from further along the key could fill the place of a dropped one.
        itens.push_back(PrecoAnterior{.codigo = t.Texto(l, colCodigo).trimmed(),
                                        .unidade = t.Texto(l, colUnidade),
                                        .descricao = t.Texto(l, colDescricao),
                                        .valor = *valor,
                                        .marca = MarcaLida(t.Texto(l, colMarca)),
                                        .cnpjCliente = SoDigitos(QStringView(t.Texto(l, colChave)).left(14))});
    }
}

std::optional<PropostaAnterior> LeProposta(const QString& caminho, const PedidoFontes& pedido,
                                           std::vector<ArquivoDescartado>& descartados)
{
    // Returning nullopt from here lets each check note its reason and leave in one statement, so a
    // refused file gets exactly one entry.
    const auto descarta = [&](MotivoDescarte m) {
        descartados.push_back({caminho, m});
        return std::nullopt;
    };
    const QFileInfo info(caminho);
    {
        // The block closes this handle before the later checks are given the same path.
        QFile f(caminho);
        if (!info.isFile() || !f.open(QIODevice::ReadOnly) || f.size() == 0 || f.size() > TamanhoMaximoCotacao)
            return descarta(MotivoDescarte::Recusado);
    }
    // Asked before the marker test, so that a registration file without the marker is still
    // reported as Cadastro and not as Recusado. An unset function skips the question; calling it
    // empty would throw.
    if (pedido.ehCadastro && pedido.ehCadastro(caminho)) return descarta(MotivoDescarte::Cadastro);
    if (!FormaCotacao::TemMarcadorDeRegistro(caminho)) return descarta(MotivoDescarte::Recusado);

    InteracaoCalada calada;
    TabelaTexto itens(ColItens::Quantas), lotes(ColLotes::Quantas), copia(ColCopia::Quantas);
    const ResultadoCarga carga = CarregaCotacao(caminho, calada, itens, lotes, copia);
    // A message from the loader refuses the file even when none of the result's flags is set.
    if (carga.recusado || carga.versaoIncompativel || carga.falhou || calada.Falou())
        return descarta(MotivoDescarte::Recusado);
    if (carga.cabecalho.tipoPessoa < 0) return descarta(MotivoDescarte::SemFornecedor);

    PropostaAnterior p{.caminho = caminho, .modificado = info.lastModified(), .comLotes = carga.comLotes, .itens = {}};
    // With lots the working copy holds every item, its code from CodItemLote.
    if (carga.comLotes)
        TomaItens(copia, ColCopia::Chave, ColCopia::Codigo, ColCopia::Unidade, ColCopia::Descricao, ColCopia::Valor,
                  ColCopia::Marca, p.itens);
    else
        TomaItens(itens, ColItens::Chave, ColItens::Codigo, ColItens::Unidade, ColItens::Descricao, ColItens::Valor,
                  ColItens::Marca, p.itens);
    // A proposal in which no row had a positive value is still returned, with no items, and is not
    // counted as discarded.
    return p;
}

// A file reached twice (named again, or named and inside a folder also given) is read once,
// so its items are not counted twice in the summary.
QStringList ArquivosDe(const QStringList& caminhos)
{
    QStringList arquivos;
    QSet<QString> vistos;
    const auto acrescenta = [&](const QString& caminho) {
        const QFileInfo info(caminho);
        // canonicalFilePath is empty for a path that does not exist. Used alone, it would give all
        // missing files the same key, and just the first would be reported as discarded.
        const QString chave = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (!vistos.contains(chave)) {
            vistos.insert(chave);
            arquivos.append(caminho);
        }
    };
    for (const QString& c : caminhos) {
        // A path that does not exist is not a folder either, so it goes on as a file and
        // LeProposta records it as Recusado.
        if (!QFileInfo(c).isDir()) {
            acrescenta(c);
            continue;
        }
        // Only the files lying in the folder itself: its subfolders hold other work.
        const QDir pasta(c);
        for (const QFileInfo& i : pasta.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
            acrescenta(i.filePath());
    }
    return arquivos;
}

} // namespace

std::optional<ListaPrecos> LeListaPrecos(const QByteArray& bytes, QList<FalhaPlanilha>& falhas)
{
    // A list of the supplier's own has no "Registro", which only the quotation's own
    // spreadsheet needs to be matched back to its items.
    ResultadoPlanilha r = LeArquivoPlanilha(bytes, SemLimiteItens, ColunaRegistro::Opcional);
    // One line with a unit is enough to pass. The test for no lines is needed because any_of is
    // false on an empty list, which would otherwise be reported as lacking the column.
    if (r.Ok() && !std::any_of(r.linhas.begin(), r.linhas.end(), [](const LinhaPlanilha& l) {
            return !QStringView(l.unidade).trimmed().isEmpty();
        }) && !r.linhas.isEmpty()) {
        // Matching is by code and unit: a list without units would match nothing.
        r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::FaltaColuna.arg(PlanilhaTextos::ColUnidade)));
    }
    ListaPrecos lista;
    for (const LinhaPlanilha& l : r.linhas) {
        const QStringView valor = QStringView(l.valorUnitario).trimmed();
        if (valor.isEmpty()) continue;
        // Read here first to tell apart what ValorPositivo answers alike: "abc" and "-5" are
        // faults of their line, "0" is passed over without one, and "12" becomes an item.
        const std::optional<Dinheiro> lido = NumeroTexto::LeDinheiro(valor);
        if (!lido) {
            r.falhas.append(FalhaPlanilha::NaLinha(l.linha, PlanilhaTextos::ValorNaoNumero.arg(CitaTexto(valor.toString()))));
            continue;
        }
        if (lido->DecimosMilesimos() < 0) {
            r.falhas.append(FalhaPlanilha::NaLinha(l.linha, PlanilhaTextos::ValorNegativo.arg(CitaTexto(valor.toString()))));
            continue;
        }
        const auto positivo = ValorPositivo(valor);
        if (!positivo) continue;
        lista.itens.push_back(PrecoAnterior{.codigo = l.codigo.trimmed(),
                                              .unidade = ChaveItem::FormataUnidade(l.unidade),
                                              .descricao = l.descricao,
                                              .valor = *positivo,
                                              .marca = MarcaLida(l.marca),
                                              .cnpjCliente = {}});
    }
    if (!r.falhas.isEmpty()) {
        // The faults found above were appended after the reader's own, so they are put in order
        // together.
        OrdenaFalhas(r.falhas);
        // Replaces whatever the caller's list held; on success that list is left untouched.
        falhas = r.falhas;
        return std::nullopt;
    }
    return lista;
}

FontesPrecos LeFontesPrecos(const PedidoFontes& pedido)
{
    FontesPrecos fontes;
    for (const QString& arquivo : ArquivosDe(pedido.caminhos))
        if (auto p = LeProposta(arquivo, pedido, fontes.descartados)) fontes.propostas.push_back(std::move(*p));
    // Stable, so files with the same time stay in the order ArquivosDe gave them.
    std::stable_sort(fontes.propostas.begin(), fontes.propostas.end(),
                     [](const PropostaAnterior& a, const PropostaAnterior& b) { return a.modificado > b.modificado; });

    if (!pedido.listaPrecos.isEmpty()) {
        QFile f(pedido.listaPrecos);
        if (!QFileInfo(pedido.listaPrecos).isFile() || !f.open(QIODevice::ReadOnly)) {
            fontes.falhasLista.append(FalhaPlanilha::DoArquivo(
                QStringLiteral("Não foi possível abrir o arquivo: %1").arg(QDir::toNativeSeparators(pedido.listaPrecos))));
        } else if (f.size() > TamanhoMaximoPlanilha) {
            // Reached before readAll, so an oversized file is not loaded into memory. The limit is
            // shown in whole units of 1024 * 1024 bytes: 10485760 would read as 10.
            fontes.falhasLista.append(
                FalhaPlanilha::DoArquivo(PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024))));
        } else if (auto lista = LeListaPrecos(f.readAll(), fontes.falhasLista)) {
            // LeListaPrecos sees bytes alone, so the path is filled in here.
            lista->caminho = pedido.listaPrecos;
            fontes.lista = std::move(*lista);
        }
        // A file that cannot be opened, is too large or has faulty lines leaves lista unset, so
        // this one test covers all three.
        if (!fontes.lista) fontes.caminhoListaRecusada = pedido.listaPrecos;
    }
    return fontes;
}
