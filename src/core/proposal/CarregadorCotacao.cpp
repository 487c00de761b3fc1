#include "core/proposal/CarregadorCotacao.h"

#include "core/exchange/ChaveItem.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/FabricaTextos.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/Avisos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TotaisGrade.h"

#include <QHash>
#include <cstring>
#include <vector>

namespace {

// A blank key, or one that starts with a NUL, says nothing of the header.
bool ChaveInformada(QByteArrayView chave)
{
    const QByteArrayView aparada = AparaBrancos(chave);
    return !aparada.isEmpty() && chave.front() != '\0';
}

bool Marcado(const VistaRegistroItem& r) { return r.BytesAparados(CampoItem::Marcador) == QByteArrayView("#"); }

bool Vazio(const VistaRegistroItem& r, CampoItem campo) { return r.BytesAparados(campo).isEmpty(); }

// The layout detection and the reading go through one reader, so the file is opened and
// mapped once for both passes. The reader is left open in the detected layout; when the
// file cannot be opened the detection's message has been shown and the reader is closed.
// A file that no record length fits is closed too, and nothing is said: each caller refuses
// it before any of it is read.
DeteccaoLayout DetectaEAbre(LeitorArquivoItens& leitor, const QString& caminho, Interacao& interacao)
{
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return DeteccaoLayout{false, false, true};
    }
    const DeteccaoLayout d = DetectaLayout(leitor);
    if (d.falhou) AvisoDadosInconsistentes(interacao);
    if (d.incompativel) leitor.Fecha();
    else leitor.DefineLayout(LayoutPara(d.antigo));
    return d;
}

// The last value of a field the pass met, kept as bytes: the header shows what the last
// record said, so only that record's text is ever made.
class UltimoCampo {
public:
    void Guarda(QByteArrayView bytes)
    {
        m_tamanho = qMin<qsizetype>(bytes.size(), qsizetype(sizeof m_bytes));
        std::memcpy(m_bytes, bytes.data(), size_t(m_tamanho));
        m_tem = true;
    }
    bool Tem() const { return m_tem; }
    QByteArrayView Bytes() const { return QByteArrayView(m_bytes, m_tamanho); }

private:
    char m_bytes[64];
    qsizetype m_tamanho = 0;
    bool m_tem = false;
};
static_assert(64 >= 50, "the key and the public body's name fit");

// Texts that most rows repeat (the key's prefix, the unit, the lot) are made once and
// shared among the rows, instead of being made again for every row.
class TextosRepetidos {
public:
    template <typename Faz>
    const QString& De(QByteArrayView bytes, Faz faz)
    {
        for (Entrada& e : m_entradas)
            if (e.bytes == bytes) return e.texto;
        Entrada& e = m_entradas[m_proxima];
        m_proxima = (m_proxima + 1) % Quantas;
        e.bytes = bytes.toByteArray();
        e.texto = faz(bytes);
        return e.texto;
    }

private:
    static constexpr int Quantas = 8;
    struct Entrada {
        QByteArray bytes;
        QString texto;
    };
    Entrada m_entradas[Quantas];
    int m_proxima = 0;
};

QString Chave24(QByteArrayView chaveAparada) { return CodigoPagina::Decodifica(chaveAparada.first(qMin<qsizetype>(24, chaveAparada.size()))); }

QString Unidade(QByteArrayView unidadeAparada) { return ChaveItem::FormataUnidade(CodigoPagina::Decodifica(unidadeAparada)); }

void AplicaChave(QByteArrayView chave, CabecalhoCotacao& c)
{
    const QString texto = CodigoPagina::Decodifica(chave);
    c.temChave = true;
    // As the CNPJ box shows it, so the screen keeps what the person sees (letters in capitals).
    c.cnpjCliente = Mascaras::TextoExibido(Mascaras::MascaraCnpj, ChaveItem::FormataCnpjCliente(texto));
    c.processo = ChaveItem::FormataProcesso(texto);
}

// The record before the one that failed is the last one read; read again, as a block
// read may have reused the buffer it lay in.
QByteArray UltimoAntesDaFalha(LeitorArquivoItens& leitor, qint64 falhou, LayoutItem layout)
{
    if (falhou > 1) {
        const QByteArrayView v = leitor.Vista(falhou - 1);
        if (!v.isEmpty()) return v.toByteArray();
    }
    return RegistroItem(layout).Dados().toByteArray();
}

} // namespace

bool CalculaValoresLotes(TabelaTexto& copia, TabelaTexto& lotes)
{
    // Rows of each lot, gathered once, so each lot reached by the scan costs its own rows.
    QHash<qint64, std::vector<int>> linhasDoLote;
    for (int l = 1; l < copia.Linhas(); ++l)
        linhasDoLote[NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote))].push_back(l);
    // A lot whose first record had a blank key has no row: each value goes to the row of
    // its own lot, not to the row that happens to stand at that place.
    QHash<qint64, int> linhaDaLista;
    for (int l = 1; l < lotes.Linhas(); ++l)
        linhaDaLista.insert(NumeroTexto::LeInteiroInicial(lotes.Texto(l, ColLotes::Numero)), l);

    const QString zero = NumeroTexto::Formata(Dinheiro{}, 3);
    bool todosCabem = true;
    qint64 j = 1;
    for (int l = 1; l < copia.Linhas(); ++l) {
        if (NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote)) != j) continue;
        Dinheiro soma;
        bool cabe = true;
        for (int k : linhasDoLote.value(j)) {
            const auto valor = NumeroTexto::Le(copia.Texto(k, ColCopia::Valor));
            if (!valor || valor->EhZero()) copia.DefineTexto(k, ColCopia::Valor, zero);
            const QString& total = copia.Texto(k, ColCopia::Total);
            if (total.isEmpty() || !cabe) continue;
            const NumeroTexto::ValorLido lido = NumeroTexto::LeValor(total);
            if (lido.numero) cabe = lido.dinheiro && soma.Soma(*lido.dinheiro);
        }
        // A value that cannot be held is not shown as a smaller one: the row stays empty.
        if (const int linha = linhaDaLista.value(j))
            lotes.DefineTexto(linha, ColLotes::Valor, cabe ? NumeroTexto::Formata(soma, 3) : QString());
        if (!cabe) todosCabem = false;
        ++j;
    }
    return todosCabem;
}

ResultadoCarga CarregaCotacao(const QString& caminho, Interacao& interacao, TabelaTexto& itens, TabelaTexto& lotes,
                              TabelaTexto& copia)
{
    ResultadoCarga resultado;
    LeitorArquivoItens leitor;
    const DeteccaoLayout deteccao = DetectaEAbre(leitor, caminho, interacao);
    // Refused before any grid changes: what the screen showed stays as it was.
    if (deteccao.incompativel) {
        resultado.recusado = true;
        return resultado;
    }
    resultado.falhou = deteccao.falhou;
    const LayoutItem layout = LayoutPara(deteccao.antigo);
    resultado.tamRegistro = TamRegistro(layout);
    resultado.cortado = leitor.Aberto() && leitor.TamanhoArquivo() % resultado.tamRegistro != 0;
    lotes.LimpaItens();
    copia.LimpaItens();
    if (!leitor.Aberto()) {
        // The detection said it could not read the file; so does the reading.
        AvisoDadosInconsistentes(interacao);
        resultado.falhou = true;
        return resultado;
    }

    // Which lots the quotation has: they must start at 1 and follow in order.
    auto varreLotes = [&] {
        resultado.comLotes = false;
        resultado.cabecalho = CabecalhoCotacao{};
        lotes.LimpaItens();
        qint64 esperado = 1;
        const PosicaoCampo numLote = PosicaoDe(layout, CampoItem::NumLote), chaveLote = PosicaoDe(layout, CampoItem::Chave);
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            const QByteArrayView v = leitor.VistaDosCampos(n, {numLote, chaveLote});
            if (v.isEmpty()) break;
            const VistaRegistroItem r(v, layout);
            const qint64 lote = NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::NumLote));
            if (lote <= 0 || lote != esperado) continue;
            resultado.comLotes = true;
            esperado = lote + 1;
            if (ChaveInformada(r.Bytes(CampoItem::Chave))) {
                AplicaChave(r.Bytes(CampoItem::Chave), resultado.cabecalho);
                lotes.AdicionaLinha({NumeroTexto::QuatroDigitos(lote), QStringLiteral("0,0000")});
            }
        }
    };
    varreLotes();
    const CabecalhoCotacao cabecalhoDosLotes = resultado.cabecalho;

    const qint64 total = leitor.TotRegistros();
    const QString zeroTres = NumeroTexto::Formata(Dinheiro{}, 3);
    const QString zeroQuatro = NumeroTexto::Formata(Dinheiro{}, 4);
    auto carrega = [&] {
        itens.LimpaItens();
        if (resultado.comLotes) copia.LimpaItens();
        resultado.versaoIncompativel = false;
        resultado.valorForaDoLimite = false;
        resultado.ultimoRegistro.clear();
        resultado.cabecalho = cabecalhoDosLotes;
        if (resultado.comLotes) copia.ReservaLinhas(int(total));
        else itens.ReservaLinhas(int(total));

        // The detection saw every record end in the marker. One that does not now was changed
        // under the reading: nothing read from the file is kept, nor the header it gave.
        auto descarta = [&] {
            resultado.versaoIncompativel = true;
            resultado.comLotes = false;
            itens.LimpaItens();
            copia.LimpaItens();
            lotes.LimpaItens();
        };
        // The header shows what the last record read said: its key (the last one that was
        // not blank), its person type, its public body's name.
        UltimoCampo chave, chavePessoa, nome;
        TextosRepetidos chaves, unidades, numerosLote;
        // The texts the rows keep, short repeated ones shared; a text only looked at is made apart.
        FabricaTextos textos;
        std::vector<QString> linha;
        qint64 n = 1;
        for (; n <= total; ++n) {
            const QByteArrayView v = leitor.Vista(n);
            if (v.isEmpty()) {
                AvisoDadosInconsistentes(interacao);
                resultado.falhou = true;
                resultado.ultimoRegistro = UltimoAntesDaFalha(leitor, n, layout);
                break;
            }
            VistaRegistroItem r(v, layout);
            r.AparaTodos();
            // Only the last record read is kept; copying each one would double the reading.
            if (n == total) resultado.ultimoRegistro = v.toByteArray();
            const bool semValor = Vazio(r, CampoItem::ValorItem) || Vazio(r, CampoItem::Quantidade);
            const QString& chave24 = chaves.De(r.BytesAparados(CampoItem::Chave), Chave24);
            const QString& unidade = unidades.De(r.BytesAparados(CampoItem::Unidade), Unidade);
            if (resultado.comLotes) {
                const QString lido = CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem));
                auto arredondado = TotaisGrade::ValorExibidoLote(lido, 3);
                // A value the lot cannot hold is shown as the file has it, and said.
                if (!arredondado) resultado.valorForaDoLimite = true;
                QString valor = arredondado ? std::move(*arredondado) : TotaisGrade::ValorExibido(lido, 4);
                QString totalItem;
                if (!semValor)
                    totalItem = NumeroTexto::Reformata(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorTotal)), 3)
                                    .value_or(zeroTres);
                linha.resize(ColCopia::Quantas);
                linha[ColCopia::Chave] = chave24;
                linha[ColCopia::Codigo] = textos.Texto(r.BytesAparados(CampoItem::CodItemLote));
                linha[ColCopia::Unidade] = unidade;
                linha[ColCopia::Descricao] = textos.Texto(r.BytesAparados(CampoItem::Descricao));
                linha[ColCopia::Quantidade] = textos.Texto(r.BytesAparados(CampoItem::Quantidade));
                linha[ColCopia::Valor] = std::move(valor);
                linha[ColCopia::Marca] = textos.Texto(r.BytesAparados(CampoItem::MarcaItem));
                linha[ColCopia::Total] = std::move(totalItem);
                linha[ColCopia::Lote] = numerosLote.De(r.BytesAparados(CampoItem::NumLote), CodigoPagina::Decodifica);
                linha[ColCopia::Seq] = textos.Numero(NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::SeqRegistro)));
                copia.AdicionaLinha(std::move(linha));
                if (!Marcado(r)) {
                    descarta();
                    break;
                }
                const QByteArrayView bytesChave = r.Bytes(CampoItem::Chave);
                if (bytesChave.size() >= 25 && (bytesChave[24] == '0' || bytesChave[24] == '1'))
                    chavePessoa.Guarda(bytesChave);
                if (ChaveInformada(bytesChave)) chave.Guarda(bytesChave);
            } else {
                QString valor =
                    TotaisGrade::ValorExibido(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem)), 4);
                QString quantidade = textos.Texto(r.BytesAparados(CampoItem::Quantidade));
                QString totalItem;
                if (!semValor)
                    totalItem = NumeroTexto::EhNumero(quantidade) && NumeroTexto::EhNumero(valor)
                                    ? TotaisGrade::TotalDoItem(quantidade, valor)
                                    : zeroQuatro;
                QString numero = textos.Numero(n);
                linha.resize(ColItens::Quantas);
                linha[ColItens::Chave] = chave24;
                linha[ColItens::Sequencia] =
                    layout == LayoutItem::Antigo ? numero : textos.Texto(r.BytesAparados(CampoItem::Sequencia), numero);
                linha[ColItens::Codigo] = textos.Texto(r.BytesAparados(CampoItem::CodItem));
                linha[ColItens::Unidade] = unidade;
                linha[ColItens::Descricao] = textos.Texto(r.BytesAparados(CampoItem::Descricao));
                linha[ColItens::Quantidade] = std::move(quantidade);
                linha[ColItens::Valor] = std::move(valor);
                linha[ColItens::Marca] = textos.Texto(r.BytesAparados(CampoItem::MarcaItem));
                linha[ColItens::Total] = std::move(totalItem);
                linha[ColItens::Lote] = QString();
                linha[ColItens::Seq] = std::move(numero);
                itens.AdicionaLinha(std::move(linha));
                if (!Marcado(r)) {
                    descarta();
                    break;
                }
                if (ChaveInformada(r.Bytes(CampoItem::Chave))) chave.Guarda(r.Bytes(CampoItem::Chave));
                nome.Guarda(r.Bytes(CampoItem::NomeCliente));
                // Who answered, when this is a proposal: the screen compares it with the identification.
                const QByteArrayView bytesChave = r.Bytes(CampoItem::Chave);
                if (bytesChave.size() >= 25 && (bytesChave[24] == '0' || bytesChave[24] == '1'))
                    chavePessoa.Guarda(bytesChave);
            }
        }
        if (resultado.ultimoRegistro.isEmpty()) resultado.ultimoRegistro = RegistroItem(layout).Dados().toByteArray();
        if (resultado.versaoIncompativel) {
            resultado.cabecalho = CabecalhoCotacao{};
            return;
        }
        if (chavePessoa.Tem()) {
            const QString texto = CodigoPagina::Decodifica(chavePessoa.Bytes());
            const bool juridica = chavePessoa.Bytes()[24] == '1';
            resultado.cabecalho.tipoPessoa = juridica ? 1 : 0;
            resultado.cabecalho.documentoFornecedor =
                juridica ? Mascaras::TextoExibido(Mascaras::MascaraCnpj, ChaveItem::FormataCnpjFornecedor(texto))
                         : ChaveItem::FormataCpfFornecedor(texto);
        }
        if (chave.Tem()) AplicaChave(chave.Bytes(), resultado.cabecalho);
        if (nome.Tem()) {
            resultado.cabecalho.temNome = true;
            resultado.cabecalho.nomeCliente = CodigoPagina::Decodifica(AparaBrancos(nome.Bytes()));
        }
    };
    carrega();
    if (resultado.comLotes && !CalculaValoresLotes(copia, lotes)) resultado.valorForaDoLimite = true;
    return resultado;
}

namespace {

// A row of the item grid for a record of a lot, as opening the lot shows it.
class LinhaDeLote {
public:
    explicit LinhaDeLote(LayoutItem layout) : m_layout(layout) {}

    // `r` with every field trimmed. The row is the caller's to take (moved into a table).
    std::vector<QString>& Monta(qint64 n, const VistaRegistroItem& r)
    {
        const bool semValor = Vazio(r, CampoItem::ValorItem) || Vazio(r, CampoItem::Quantidade);
        QString numero = m_textos.Numero(n);
        m_linha.resize(ColItens::Quantas);
        m_linha[ColItens::Chave] = m_chaves.De(r.BytesAparados(CampoItem::Chave), Chave24);
        m_linha[ColItens::Sequencia] = m_layout == LayoutItem::Antigo
                                           ? numero
                                           : m_textos.Texto(r.BytesAparados(CampoItem::Sequencia), numero);
        m_linha[ColItens::Codigo] = m_textos.Texto(r.BytesAparados(CampoItem::CodItemLote));
        m_linha[ColItens::Unidade] = m_unidades.De(r.BytesAparados(CampoItem::Unidade), Unidade);
        m_linha[ColItens::Descricao] = m_textos.Texto(r.BytesAparados(CampoItem::Descricao));
        m_linha[ColItens::Quantidade] = m_textos.Texto(r.BytesAparados(CampoItem::Quantidade));
        // Rounded to the three decimals the lot's file carries, shown with four places; one
        // that cannot be held shows as the file has it, and the sum refuses it.
        const QString valor = CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem));
        m_linha[ColItens::Valor] = TotaisGrade::ValorExibidoLote(valor, 4).value_or(TotaisGrade::ValorExibido(valor, 4));
        m_linha[ColItens::Marca] = m_textos.Texto(r.BytesAparados(CampoItem::MarcaItem));
        m_linha[ColItens::Total] = semValor ? QString() : m_zeroPonto;
        m_linha[ColItens::Lote] = m_numerosLote.De(r.Bytes(CampoItem::NumLote), CodigoPagina::Decodifica);
        m_linha[ColItens::Seq] = std::move(numero);
        return m_linha;
    }

private:
    LayoutItem m_layout;
    const QString m_zeroPonto = QStringLiteral("0.0000");
    TextosRepetidos m_chaves, m_unidades, m_numerosLote;
    // The texts the rows keep, short repeated ones shared; a text only looked at is made apart.
    FabricaTextos m_textos;
    std::vector<QString> m_linha;
};

// What the records of one lot said of the header, as the last of them read.
struct CabecalhoDoLote {
    UltimoCampo chave, nome;

    void Aplica(CabecalhoCotacao& c) const
    {
        if (chave.Tem()) AplicaChave(chave.Bytes(), c);
        if (nome.Tem()) {
            c.temNome = true;
            c.nomeCliente = CodigoPagina::Decodifica(AparaBrancos(nome.Bytes()));
        }
    }
    void Guarda(const VistaRegistroItem& r)
    {
        if (ChaveInformada(r.Bytes(CampoItem::Chave))) chave.Guarda(r.Bytes(CampoItem::Chave));
        nome.Guarda(r.Bytes(CampoItem::NomeCliente));
    }
};

} // namespace

ResultadoCarga CarregaItensLote(const QString& caminho, qint64 lote, Interacao& interacao, TabelaTexto& itens)
{
    ResultadoCarga resultado;
    LeitorArquivoItens leitor;
    const DeteccaoLayout deteccao = DetectaEAbre(leitor, caminho, interacao);
    const LayoutItem layout = LayoutPara(deteccao.antigo);
    resultado.falhou = deteccao.falhou;
    resultado.tamRegistro = TamRegistro(layout);
    itens.LimpaItens();
    // The quotation changed on disk since it was loaded, and no record length fits it now:
    // none of its records is shown as the lot's.
    if (deteccao.incompativel) {
        resultado.versaoIncompativel = true;
        return resultado;
    }
    if (!leitor.Aberto()) {
        AvisoDadosInconsistentes(interacao);
        resultado.falhou = true;
        return resultado;
    }

    auto carrega = [&] {
        itens.LimpaItens();
        resultado = ResultadoCarga{};
        resultado.tamRegistro = TamRegistro(layout);
        LinhaDeLote linhas(layout);
        CabecalhoDoLote cabecalho;
        const PosicaoCampo numLote = PosicaoDe(layout, CampoItem::NumLote);
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            // The lot number first: the other records of the file are not read whole.
            QByteArrayView v = leitor.VistaDosCampos(n, {numLote});
            const bool doLote = !v.isEmpty() && NumeroTexto::LeInteiroInicial(v.sliced(numLote.inicio, numLote.largura)) == lote;
            if (!v.isEmpty() && (doLote || n == leitor.TotRegistros())) v = leitor.Vista(n);
            if (v.isEmpty()) {
                AvisoDadosInconsistentes(interacao);
                resultado.falhou = true;
                break;
            }
            if (n == leitor.TotRegistros()) resultado.ultimoRegistro = v.toByteArray();
            if (!doLote) continue;
            VistaRegistroItem r(v, layout);
            r.AparaTodos();
            // A record without the marker was changed under the reading (the detection saw
            // every one end in it): the lot shows none of the file's rows, as a proposal made
            // of the rows before it would leave items out.
            if (!Marcado(r)) {
                resultado.versaoIncompativel = true;
                itens.LimpaItens();
                return;
            }
            itens.AdicionaLinha(std::move(linhas.Monta(n, r)));
            cabecalho.Guarda(r);
        }
        cabecalho.Aplica(resultado.cabecalho);
    };
    carrega();
    return resultado;
}

ResultadoLotes CarregaItensLotes(const QString& caminho, const QSet<qint64>& lotes, Interacao& interacao)
{
    ResultadoLotes resultado;
    LeitorArquivoItens leitor;
    const DeteccaoLayout deteccao = DetectaEAbre(leitor, caminho, interacao);
    const LayoutItem layout = LayoutPara(deteccao.antigo);
    resultado.tamRegistro = TamRegistro(layout);
    // No record length fits the file any more: none of it is read (the caller refuses).
    if (deteccao.incompativel) return resultado;
    if (!leitor.Aberto()) {
        AvisoDadosInconsistentes(interacao);
        return resultado;
    }
    resultado.aberto = true;

    auto carrega = [&] {
        resultado.lotes.clear();
        resultado.ultimoRegistro.clear();
        resultado.falhou = false;
        LinhaDeLote linhas(layout);
        QHash<qint64, CabecalhoDoLote> cabecalhos;
        for (qint64 lote : lotes) resultado.lotes.insert(lote, LoteLido{});
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            const QByteArrayView v = leitor.Vista(n);
            if (v.isEmpty()) {
                // Opening each lot by hand would meet the failure once per lot.
                resultado.falhou = true;
                break;
            }
            if (n == leitor.TotRegistros()) resultado.ultimoRegistro = v.toByteArray();
            VistaRegistroItem r(v, layout);
            const auto lido = resultado.lotes.find(NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::NumLote)));
            if (lido == resultado.lotes.end() || lido->versaoIncompativel) continue;
            r.AparaTodos();
            if (!Marcado(r)) {
                lido->versaoIncompativel = true;
                continue;
            }
            lido->linhas.push_back(std::move(linhas.Monta(n, r)));
            cabecalhos[lido.key()].Guarda(r);
        }
        // Lots nearly always repeat one key and one name: their header is made once.
        QByteArray chaveAnterior, nomeAnterior;
        CabecalhoCotacao anterior;
        bool temAnterior = false;
        for (auto it = resultado.lotes.begin(); it != resultado.lotes.end(); ++it) {
            const auto c = cabecalhos.constFind(it.key());
            if (c == cabecalhos.constEnd()) continue;
            const QByteArrayView chave = c->chave.Tem() ? c->chave.Bytes() : QByteArrayView();
            const QByteArrayView nome = c->nome.Tem() ? c->nome.Bytes() : QByteArrayView();
            if (!temAnterior || chave != chaveAnterior || nome != nomeAnterior || c->chave.Tem() != anterior.temChave
                || c->nome.Tem() != anterior.temNome) {
                anterior = CabecalhoCotacao{};
                c->Aplica(anterior);
                chaveAnterior = chave.toByteArray();
                nomeAnterior = nome.toByteArray();
                temAnterior = true;
            }
            it->cabecalho = anterior;
        }
    };
    carrega();
    return resultado;
}

std::vector<QString> UnidadesCotacao(const QString& caminho, Interacao& interacao)
{
    std::vector<QString> unidades;
    LeitorArquivoItens leitor;
    const LayoutItem layout = LayoutPara(DetectaEAbre(leitor, caminho, interacao).antigo);
    // Also when no record length fits the file: its units would be read shifted.
    if (!leitor.Aberto()) return unidades;
    auto le = [&] {
        unidades.clear();
        TextosRepetidos repetidas;
        const PosicaoCampo unidade = PosicaoDe(layout, CampoItem::Unidade);
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            const QByteArrayView v = leitor.VistaDosCampos(n, {unidade});
            if (v.isEmpty()) break;
            const VistaRegistroItem r(v, layout);
            unidades.push_back(repetidas.De(AparaBrancos(r.Bytes(CampoItem::Unidade)), CodigoPagina::Decodifica));
        }
    };
    le();
    return unidades;
}
