/*
 * Reads a quotation file in parallel stretches and turns each record into a row of grid cells.
 * LeFatias divides the records, runs LeFatia on each stretch and returns the stretches in file
 * order; within one, MontagemLinha builds the cells and GuardaCabecalho keeps what the header
 * needs. The threads share only primeiroFim, the lowest record number at which reading ended, and
 * each writes to its own FatiaCotacao. Results are to be judged in file order: the first stretch
 * that is not Inteira tells how the reading ended.
 */
#include "core/proposal/FatiasCotacao.h"

#include "core/common/CodigoPagina.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/ChaveItem.h"
#include "core/exchange/FabricaTextos.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TotaisGrade.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Below this many records a thread of their own costs more than it saves.
constexpr qint64 MenorFatia = 256;
// Limits only the automatic choice; a thread count given by the caller may be higher.
constexpr int MaisThreads = 8;

bool Marcado(const VistaRegistroItem& r) { return r.BytesAparados(CampoItem::Marcador) == QByteArrayView("#"); }

bool Vazio(const VistaRegistroItem& r, CampoItem campo) { return r.BytesAparados(campo).isEmpty(); }

// A key shorter than 24 bytes is taken whole, since first() must not be asked for more than there
// is.
QString Chave24(QByteArrayView chaveAparada)
{
    return CodigoPagina::Decodifica(chaveAparada.first(qMin<qsizetype>(24, chaveAparada.size())));
}

QString Unidade(QByteArrayView unidadeAparada) { return ChaveItem::FormataUnidade(CodigoPagina::Decodifica(unidadeAparada)); }

constexpr ColunasLinha DaGrade{ColItens::Chave,      ColItens::Sequencia, ColItens::Codigo, ColItens::Unidade,
                          ColItens::Descricao,  ColItens::Quantidade, ColItens::Valor, ColItens::Marca,
                          ColItens::Total,      ColItens::Lote,      ColItens::Seq,    ColItens::Quantas};
// The copy has no sequence column; Monta tests for the -1 before using it as an index.
constexpr ColunasLinha DaCopia{ColCopia::Chave,      -1,                  ColCopia::Codigo, ColCopia::Unidade,
                          ColCopia::Descricao,  ColCopia::Quantidade, ColCopia::Valor, ColCopia::Marca,
                          ColCopia::Total,      ColCopia::Lote,      ColCopia::Seq,    ColCopia::Quantas};

// Lowers primeiroFim to n unless it is already lower. A failed exchange reloads atual, so the loop
// retries against the newest value: ends at 700 and 300 leave 300 in either order. Relaxed
// ordering is enough because the number only tells threads when to stop; the rows themselves are
// read after the join.
void MarcaFim(std::atomic<qint64>& primeiroFim, qint64 n)
{
    qint64 atual = primeiroFim.load(std::memory_order_relaxed);
    while (n < atual && !primeiroFim.compare_exchange_weak(atual, n, std::memory_order_relaxed)) {
    }
}

void Termina(FatiaCotacao& f, FatiaCotacao::Fim fim, qint64 n, std::atomic<qint64>& primeiroFim)
{
    f.fim = fim;
    f.registroDoFim = n;
    MarcaFim(primeiroFim, n);
}

void GuardaCabecalho(FatiaCotacao& f, const VistaRegistroItem& r)
{
    const QByteArrayView chave = r.Bytes(CampoItem::Chave);
    if (!ChaveInformada(chave)) {
        f.chaves.push_back(-1);
    } else {
        // Compared with the last stored key only, which is enough for runs of equal keys: A, A, B,
        // A gives the indexes 0, 0, 1, 2 and stores A twice.
        if (f.chavesDistintas.empty() || f.chavesDistintas.back() != chave) f.chavesDistintas.push_back(chave.toByteArray());
        f.chaves.push_back(qint32(f.chavesDistintas.size() - 1));
        f.chave.Guarda(chave);
    }
    // Who answered, when this is a proposal: the screen compares it with the identification.
    if (chave.size() >= 25 && (chave[24] == '0' || chave[24] == '1')) f.chavePessoa.Guarda(chave);
    // Taken from every record, even one whose key says nothing, so the last record read decides
    // the name.
    f.nome.Guarda(r.Bytes(CampoItem::NomeCliente));
}

void LeFatia(const QString& caminho, LayoutItem layout, FormaLinha forma, qint64 total, FatiaCotacao& f,
             std::atomic<qint64>& primeiroFim)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, layout)) {
        // A file that does not open counts as an end at the stretch's first record, which also
        // stops the later stretches.
        Termina(f, FatiaCotacao::Fim::Falhou, f.primeiro, primeiroFim);
        return;
    }
    MontagemLinha montagem(layout, forma);
    const size_t registros = size_t(f.ultimo - f.primeiro + 1);
    f.celulas.reserve(registros * size_t(ColunasDaForma(forma)));
    f.lotes.reserve(registros);
    f.chaves.reserve(registros);
    f.unidades.reserve(registros);
    for (qint64 n = f.primeiro; n <= f.ultimo; ++n) {
        // Strictly greater, so records before the known end are still read and may reveal an
        // earlier one: with an end at 300, a thread at 250 goes on and one at 301 stops. The end
        // therefore lies in an earlier stretch whenever this one is interrupted.
        if (n > primeiroFim.load(std::memory_order_relaxed)) {
            f.fim = FatiaCotacao::Fim::Interrompida;
            return;
        }
        const QByteArrayView v = leitor.Vista(n);
        if (v.isEmpty()) return Termina(f, FatiaCotacao::Fim::Falhou, n, primeiroFim);
        VistaRegistroItem r(v, layout);
        r.AparaTodos();
        if (!Marcado(r)) return Termina(f, FatiaCotacao::Fim::SemMarcador, n, primeiroFim);
        // Only the last record is kept whole; copying each one would double the reading.
        if (n == total) f.ultimoRegistro = v.toByteArray();
        // One value that does not fit marks the whole stretch, but its row is kept and reading
        // goes on.
        if (!montagem.Monta(n, r, f.celulas)) f.valorForaDoLimite = true;
        // Each record adds one row and one entry to lotes, unidades and chaves, so entry i of each
        // belongs to record primeiro + i. A step that skipped one of them would shift all that
        // follow.
        f.lotes.push_back(NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::NumLote)));
        f.unidades.push_back(montagem.UnidadeLida(r));
        GuardaCabecalho(f, r);
    }
}

} // namespace

MontagemLinha::MontagemLinha(LayoutItem layout, FormaLinha forma)
    : m_layout(layout), m_forma(forma), m_col(forma == FormaLinha::Copia ? DaCopia : DaGrade),
      m_zeroTres(NumeroTexto::Formata(Dinheiro{}, 3)), m_zeroQuatro(NumeroTexto::Formata(Dinheiro{}, 4)),
      m_zeroPonto(QStringLiteral("0.0000"))
{
}

// Grows the vector by one row and fills it by column index. Cells not assigned stay null, such as
// the lot in the Itens form, or the total when the value or quantity is blank. The pointer c holds
// only while celulas does not grow again.
bool MontagemLinha::Monta(qint64 n, const VistaRegistroItem& r, std::vector<QString>& celulas)
{
    const qsizetype base = qsizetype(celulas.size());
    celulas.resize(size_t(base + m_col.quantas));
    QString* c = celulas.data() + base;
    const bool comLotes = m_forma != FormaLinha::Itens;
    const bool semValor = Vazio(r, CampoItem::ValorItem) || Vazio(r, CampoItem::Quantidade);
    // The copy takes its record number from the file's own field further down, so n is not turned
    // into text for it.
    QString numero = m_forma == FormaLinha::Copia ? QString() : m_textos.Numero(n);
    c[m_col.chave] = m_chaves.De(r.BytesAparados(CampoItem::Chave), Chave24);
    if (m_col.sequencia >= 0)
        c[m_col.sequencia] =
            m_layout == LayoutItem::Antigo ? numero : m_textos.Texto(r.BytesAparados(CampoItem::Sequencia), numero);
    c[m_col.codigo] = m_textos.Texto(r.BytesAparados(comLotes ? CampoItem::CodItemLote : CampoItem::CodItem));
    c[m_col.unidade] = m_unidades.De(r.BytesAparados(CampoItem::Unidade), Unidade);
    c[m_col.descricao] = m_textos.Texto(r.BytesAparados(CampoItem::Descricao));
    c[m_col.quantidade] = m_textos.Texto(r.BytesAparados(CampoItem::Quantidade));
    c[m_col.marca] = m_textos.Texto(r.BytesAparados(CampoItem::MarcaItem));
    const QString lido = CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem));
    bool cabe = true;
    switch (m_forma) {
    case FormaLinha::Itens:
        // The total below is worked out from the value as shown, so this cell must be filled
        // first. A quantity or value that is not a number gives a zero total.
        c[m_col.valor] = Compartilhado(TotaisGrade::ValorExibido(lido, 4));
        if (!semValor)
            c[m_col.total] = NumeroTexto::EhNumero(c[m_col.quantidade]) && NumeroTexto::EhNumero(c[m_col.valor])
                                 ? TotaisGrade::TotalDoItem(c[m_col.quantidade], c[m_col.valor])
                                 : m_zeroQuatro;
        // Moved only now, because the sequence cell above may still have needed it.
        c[m_col.seq] = std::move(numero);
        break;
    case FormaLinha::Copia: {
        // Rounded to the three decimals the lot's file carries; a value the lot cannot
        // hold is shown as the file has it, and said.
        auto arredondado = TotaisGrade::ValorExibidoLote(lido, 3);
        cabe = arredondado.has_value();
        c[m_col.valor] = Compartilhado(arredondado ? std::move(*arredondado) : TotaisGrade::ValorExibido(lido, 4));
        if (!semValor)
            c[m_col.total] = NumeroTexto::Reformata(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorTotal)), 3)
                                 .value_or(m_zeroTres);
        c[m_col.lote] = m_numerosLote.De(r.BytesAparados(CampoItem::NumLote), CodigoPagina::Decodifica);
        c[m_col.seq] = m_textos.Numero(NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::SeqRegistro)));
        break;
    }
    case FormaLinha::Lote:
        // Rounded to three decimals, shown with four places; one that cannot be held
        // shows as the file has it, and the sum refuses it.
        c[m_col.valor] =
            Compartilhado(TotaisGrade::ValorExibidoLote(lido, 4).value_or(TotaisGrade::ValorExibido(lido, 4)));
        // This form only starts the total at zero; no product is worked out here.
        if (!semValor) c[m_col.total] = m_zeroPonto;
        c[m_col.lote] = m_numerosLote.De(r.Bytes(CampoItem::NumLote), CodigoPagina::Decodifica);
        c[m_col.seq] = std::move(numero);
        break;
    }
    return cabe;
}

// A value nearly every row of a fresh quotation has (zero) is kept once.
QString MontagemLinha::Compartilhado(QString&& valor) const
{
    // Returning the member shares its buffer, so the equal text just made is released instead of
    // being kept once per row.
    if (valor == m_zeroQuatro) return m_zeroQuatro;
    if (valor == m_zeroTres) return m_zeroTres;
    return std::move(valor);
}

// The reference points into a cache of eight texts and may change on a later call, so the caller
// copies it at once. The cache is apart from m_unidades because there the same bytes stand for the
// formatted unit.
const QString& MontagemLinha::UnidadeLida(const VistaRegistroItem& r)
{
    return m_unidadesLidas.De(r.BytesAparados(CampoItem::Unidade), CodigoPagina::Decodifica);
}

void UltimoCampo::Guarda(QByteArrayView bytes)
{
    // Longer values are cut to the buffer: of 70 bytes the first 64 stay.
    m_tamanho = qMin<qsizetype>(bytes.size(), qsizetype(sizeof m_bytes));
    std::memcpy(m_bytes, bytes.data(), size_t(m_tamanho));
    m_tem = true;
}
static_assert(64 >= 50, "the key and the public body's name fit");

int ColunasDaForma(FormaLinha forma) { return forma == FormaLinha::Copia ? int(ColCopia::Quantas) : int(ColItens::Quantas); }

bool ChaveInformada(QByteArrayView chave)
{
    const QByteArrayView aparada = AparaBrancos(chave);
    // The blank test comes first because front() needs at least one byte.
    return !aparada.isEmpty() && chave.front() != '\0';
}

std::vector<TrechoRegistros> DivideRegistros(qint64 total, int threads)
{
    // hardware_concurrency may return 0 when the count is unknown; the lower bound makes that one
    // thread.
    if (threads <= 0) threads = int(qBound(1u, std::thread::hardware_concurrency(), unsigned(MaisThreads)));
    // Limited by the record count as well as the threads: 600 records give two stretches even with
    // eight threads, and fewer than 256 give one.
    const qint64 quantas = qBound<qint64>(1, total / MenorFatia, qint64(threads));
    std::vector<TrechoRegistros> trechos(static_cast<size_t>(quantas));
    for (qint64 i = 0; i < quantas; ++i) {
        // Multiplying before dividing spreads the remainder without gaps or overlaps: 1000 records
        // in three stretches give 1 to 333, 334 to 666 and 667 to 1000. A total of 0 gives one
        // stretch from 1 to 0, which reads nothing.
        trechos[size_t(i)].primeiro = 1 + total * i / quantas;
        trechos[size_t(i)].ultimo = total * (i + 1) / quantas;
    }
    return trechos;
}

void PorTrecho(size_t trechos, const std::function<void(size_t)>& trabalho)
{
    // Without this, trechos - 1 would wrap around to a huge reserve.
    if (trechos == 0) return;
    std::vector<std::thread> trabalhando;
    trabalhando.reserve(trechos - 1);
    for (size_t i = 1; i < trechos; ++i) trabalhando.emplace_back(trabalho, i);
    trabalho(0);
    // No thread may outlive this call, since the work given by LeFatias refers to that function's
    // local variables.
    for (std::thread& t : trabalhando) t.join();
}

std::vector<FatiaCotacao> LeFatias(const QString& caminho, LayoutItem layout, FormaLinha forma, qint64 total, int threads)
{
    const std::vector<TrechoRegistros> trechos = DivideRegistros(total, threads);
    std::vector<FatiaCotacao> fatias(trechos.size());
    for (size_t i = 0; i < trechos.size(); ++i) {
        fatias[i].primeiro = trechos[i].primeiro;
        fatias[i].ultimo = trechos[i].ultimo;
    }
    // One past the last record means no end was found, so no stretch stops early.
    std::atomic<qint64> primeiroFim{total + 1};
    PorTrecho(fatias.size(), [&](size_t i) { LeFatia(caminho, layout, forma, total, fatias[i], primeiroFim); });
    return fatias;
}
