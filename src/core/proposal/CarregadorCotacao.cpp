#include "core/proposal/CarregadorCotacao.h"

#include "core/exchange/ChaveItem.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/Avisos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/FatiasCotacao.h"

#include <QFileInfo>
#include <QHash>
#include <atomic>
#include <vector>

namespace {

bool Marcado(const VistaRegistroItem& r) { return r.BytesAparados(CampoItem::Marcador) == QByteArrayView("#"); }

// The layout detection and the reading go through one reader, so the file is opened and
// mapped once for both passes. The reader is left open in the detected layout; when the
// file cannot be opened the detection's message has been shown and the reader is closed.
// A file that no record length fits is closed too, and nothing is said: each caller refuses
// it before any of it is read. While the file is still the one the loading read, its
// answer stands and nothing is detected.
DeteccaoLayout DetectaEAbre(LeitorArquivoItens& leitor, const QString& caminho, Interacao& interacao,
                            const ImpressaoCotacao& carga)
{
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return DeteccaoLayout{false, false, true};
    }
    if (MesmaCotacao(caminho, carga)) {
        leitor.DefineLayout(carga.layout);
        return DeteccaoLayout{carga.layout == LayoutItem::Antigo, false, false};
    }
    const DeteccaoLayout d = DetectaLayout(leitor);
    if (d.falhou) AvisoDadosInconsistentes(interacao);
    if (d.incompativel) leitor.Fecha();
    else leitor.DefineLayout(LayoutPara(d.antigo));
    return d;
}

void AplicaChave(QByteArrayView chave, CabecalhoCotacao& c)
{
    const QString texto = CodigoPagina::Decodifica(chave);
    c.temChave = true;
    // As the CNPJ box shows it, so the screen keeps what the person sees (letters in capitals).
    c.cnpjCliente = Mascaras::TextoExibido(Mascaras::MascaraCnpj, ChaveItem::FormataCnpjCliente(texto));
    c.processo = ChaveItem::FormataProcesso(texto);
}

void AplicaPessoa(QByteArrayView chave, CabecalhoCotacao& c)
{
    const QString texto = CodigoPagina::Decodifica(chave);
    const bool juridica = chave[24] == '1';
    c.tipoPessoa = juridica ? 1 : 0;
    c.documentoFornecedor = juridica ? Mascaras::TextoExibido(Mascaras::MascaraCnpj, ChaveItem::FormataCnpjFornecedor(texto))
                                     : ChaveItem::FormataCpfFornecedor(texto);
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

// What one pass over the whole file gave: the stretches up to the first that did not end
// whole, and how the pass ended.
struct Passagem {
    std::vector<FatiaCotacao> fatias; // only those that count, in file order
    FatiaCotacao::Fim fim = FatiaCotacao::Fim::Inteira;
    qint64 registroDoFim = 0;
    bool comLotes = false; // some record read is of lot 1
};

Passagem Percorre(const QString& caminho, LayoutItem layout, FormaLinha forma, qint64 total)
{
    Passagem p;
    p.fatias = LeFatias(caminho, layout, forma, total);
    size_t contam = 0;
    while (contam < p.fatias.size()) {
        const FatiaCotacao& f = p.fatias[contam++];
        for (qint64 lote : f.lotes) p.comLotes = p.comLotes || lote == 1;
        if (f.fim != FatiaCotacao::Fim::Inteira) {
            p.fim = f.fim;
            p.registroDoFim = f.registroDoFim;
            break;
        }
    }
    p.fatias.resize(contam);
    return p;
}

// Record 1 in the current layout tells, nearly always, the record length and whether there
// are lots, so the one pass reads the file in the right length and makes the right rows.
// A guess only: the pass itself decides, and is made again when it was wrong.
struct Palpite {
    LayoutItem layout = LayoutItem::Atual;
    bool comLotes = false;
};

bool LotesPeloPrimeiro(LeitorArquivoItens& leitor, LayoutItem layout)
{
    leitor.DefineLayout(layout);
    const PosicaoCampo numLote = PosicaoDe(layout, CampoItem::NumLote);
    const QByteArrayView v = leitor.VistaDosCampos(1, {numLote});
    return !v.isEmpty() && NumeroTexto::LeInteiroInicial(v.sliced(numLote.inicio, numLote.largura)) == 1;
}

Palpite PalpiteDoPrimeiro(LeitorArquivoItens& leitor)
{
    const PosicaoCampo marcador = PosicaoDe(LayoutItem::Atual, CampoItem::Marcador);
    const QByteArrayView v = leitor.VistaDosCampos(1, {marcador});
    Palpite p;
    if (!v.isEmpty() && v[marcador.inicio] != '#') p.layout = LayoutItem::Antigo;
    p.comLotes = LotesPeloPrimeiro(leitor, p.layout);
    return p;
}

// The lot list: lots must start at 1 and follow in order; each lot whose first record has a
// key gets its row, and that key is the header's until a record says otherwise.
void ListaLotes(const Passagem& p, TabelaTexto& lotes, CabecalhoCotacao& cabecalho)
{
    const QString zero = QStringLiteral("0,0000");
    qint64 esperado = 1;
    for (const FatiaCotacao& f : p.fatias)
        for (size_t i = 0; i < f.lotes.size(); ++i) {
            const qint64 lote = f.lotes[i];
            if (lote <= 0 || lote != esperado) continue;
            esperado = lote + 1;
            if (f.chaves[i] < 0) continue;
            AplicaChave(f.chavesDistintas[size_t(f.chaves[i])], cabecalho);
            lotes.AdicionaLinha({NumeroTexto::QuatroDigitos(lote), zero});
        }
}

// The rows into the grid in file order, and what the last records said of the header.
void PoeNaGrade(Passagem& p, FormaLinha forma, TabelaTexto& grade, ResultadoCarga& resultado)
{
    const size_t colunas = size_t(ColunasDaForma(forma));
    size_t linhas = 0;
    for (const FatiaCotacao& f : p.fatias) linhas += f.celulas.size() / colunas;
    grade.ReservaLinhas(int(linhas));
    resultado.unidades.reserve(linhas);
    std::vector<QString> linha;
    const UltimoCampo *chave = nullptr, *pessoa = nullptr, *nome = nullptr;
    for (FatiaCotacao& f : p.fatias) {
        for (size_t c = 0; c + colunas <= f.celulas.size(); c += colunas) {
            linha.assign(std::make_move_iterator(f.celulas.begin() + qsizetype(c)),
                         std::make_move_iterator(f.celulas.begin() + qsizetype(c + colunas)));
            grade.AdicionaLinha(std::move(linha));
        }
        f.celulas = {};
        if (f.chave.Tem()) chave = &f.chave;
        if (f.chavePessoa.Tem()) pessoa = &f.chavePessoa;
        if (f.nome.Tem()) nome = &f.nome;
        if (f.valorForaDoLimite) resultado.valorForaDoLimite = true;
        if (!f.ultimoRegistro.isEmpty()) resultado.ultimoRegistro = f.ultimoRegistro;
        resultado.unidades.insert(resultado.unidades.end(), f.unidades.begin(), f.unidades.end());
    }
    // The header shows what the last record read said: its key (the last one that was not
    // blank), its person type, and without lots its public body's name.
    CabecalhoCotacao& c = resultado.cabecalho;
    if (pessoa != nullptr) AplicaPessoa(pessoa->Bytes(), c);
    if (chave != nullptr) AplicaChave(chave->Bytes(), c);
    if (nome != nullptr && forma == FormaLinha::Itens) {
        c.temNome = true;
        c.nomeCliente = CodigoPagina::Decodifica(AparaBrancos(nome->Bytes()));
    }
}

// The one pass, made again in the older record length when a record lacks the marker in the
// current one, or with the other rows when the guess about lots was wrong. Empty when no
// record length fits.
std::optional<Passagem> LePassagem(const QString& caminho, LeitorArquivoItens& leitor, LayoutItem& layout)
{
    Palpite palpite = PalpiteDoPrimeiro(leitor);
    layout = palpite.layout;
    bool refeitaPelosLotes = false;
    for (;;) {
        leitor.DefineLayout(layout);
        const FormaLinha forma = palpite.comLotes ? FormaLinha::Copia : FormaLinha::Itens;
        Passagem p = Percorre(caminho, layout, forma, leitor.TotRegistros());
        if (p.fim == FatiaCotacao::Fim::SemMarcador) {
            if (layout == LayoutItem::Antigo) return std::nullopt;
            layout = LayoutItem::Antigo;
            palpite.comLotes = LotesPeloPrimeiro(leitor, layout);
            refeitaPelosLotes = false;
            continue;
        }
        if (p.comLotes == palpite.comLotes || refeitaPelosLotes) {
            p.comLotes = palpite.comLotes;
            return p;
        }
        palpite.comLotes = p.comLotes;
        refeitaPelosLotes = true;
    }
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
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        lotes.LimpaItens();
        copia.LimpaItens();
        AvisoDadosInconsistentes(interacao);
        resultado.falhou = true;
        return resultado;
    }
    const QFileInfo antes(caminho);
    LayoutItem layout = LayoutItem::Atual;
    std::optional<Passagem> passagem = LePassagem(caminho, leitor, layout);
    // Refused before any grid changes: what the screen showed stays as it was.
    if (!passagem) {
        resultado.recusado = true;
        return resultado;
    }
    Passagem& p = *passagem;
    resultado.tamRegistro = TamRegistro(layout);
    resultado.cortado = leitor.TamanhoArquivo() % resultado.tamRegistro != 0;
    resultado.comLotes = p.comLotes;
    itens.LimpaItens();
    lotes.LimpaItens();
    copia.LimpaItens();
    if (p.comLotes) ListaLotes(p, lotes, resultado.cabecalho);
    PoeNaGrade(p, p.comLotes ? FormaLinha::Copia : FormaLinha::Itens, p.comLotes ? copia : itens, resultado);
    if (p.fim == FatiaCotacao::Fim::Falhou) {
        AvisoDadosInconsistentes(interacao);
        resultado.falhou = true;
        resultado.ultimoRegistro = UltimoAntesDaFalha(leitor, p.registroDoFim, layout);
        resultado.unidades.clear();
    } else {
        // Taken after the reading and checked against the file before it: a file that
        // changed under the reading leaves nothing to trust later.
        ImpressaoCotacao impressao = TiraImpressao(caminho, layout);
        if (impressao.tamanho == antes.size() && impressao.modificacao == antes.lastModified().toMSecsSinceEpoch())
            resultado.impressao = std::move(impressao);
    }
    if (resultado.ultimoRegistro.isEmpty()) resultado.ultimoRegistro = RegistroItem(layout).Dados().toByteArray();
    if (p.comLotes && !CalculaValoresLotes(copia, lotes)) resultado.valorForaDoLimite = true;
    return resultado;
}

namespace {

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
    // What a later stretch of the same lot's records said over what this one had.
    void Junta(const CabecalhoDoLote& depois)
    {
        if (depois.chave.Tem()) chave = depois.chave;
        if (depois.nome.Tem()) nome = depois.nome;
    }
    void Guarda(const VistaRegistroItem& r)
    {
        if (ChaveInformada(r.Bytes(CampoItem::Chave))) chave.Guarda(r.Bytes(CampoItem::Chave));
        nome.Guarda(r.Bytes(CampoItem::NomeCliente));
    }
};

} // namespace

ResultadoCarga CarregaItensLote(const QString& caminho, qint64 lote, Interacao& interacao, TabelaTexto& itens,
                                const ImpressaoCotacao& carga)
{
    ResultadoCarga resultado;
    LeitorArquivoItens leitor;
    const DeteccaoLayout deteccao = DetectaEAbre(leitor, caminho, interacao, carga);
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
        MontagemLinha linhas(layout, FormaLinha::Lote);
        std::vector<QString> linha;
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
            linhas.Monta(n, r, linha);
            itens.AdicionaLinha(std::move(linha));
            linha.clear();
            cabecalho.Guarda(r);
        }
        cabecalho.Aplica(resultado.cabecalho);
    };
    carrega();
    return resultado;
}

namespace {

// What one stretch of the records said of the lots asked for, in the order they were met.
struct LoteDaFatia {
    LoteLido lido;
    CabecalhoDoLote cabecalho;
    bool temCabecalho = false;
};
struct FatiaLotes {
    TrechoRegistros trecho;
    std::vector<std::pair<qint64, LoteDaFatia>> lotes;
    qint64 falhouEm = 0; // the first record that could not be read; 0: none
    QByteArray ultimoRegistro;
};

void LeLotesDaFatia(const QString& caminho, LayoutItem layout, qint64 total, const QSet<qint64>& pedidos,
                    FatiaLotes& f, std::atomic<qint64>& primeiraFalha)
{
    auto falha = [&](qint64 n) {
        f.falhouEm = n;
        qint64 atual = primeiraFalha.load(std::memory_order_relaxed);
        while (n < atual && !primeiraFalha.compare_exchange_weak(atual, n, std::memory_order_relaxed)) {
        }
    };
    // Each stretch through a reader of its own: its own map, and its own guard over it.
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, layout)) return falha(f.trecho.primeiro);
    MontagemLinha linhas(layout, FormaLinha::Lote);
    std::vector<QString> linha;
    QHash<qint64, size_t> indice;
    for (qint64 n = f.trecho.primeiro; n <= f.trecho.ultimo; ++n) {
        // A record before this one could not be read: nothing after it counts.
        if (n > primeiraFalha.load(std::memory_order_relaxed)) return;
        const QByteArrayView v = leitor.Vista(n);
        if (v.isEmpty()) return falha(n);
        if (n == total) f.ultimoRegistro = v.toByteArray();
        VistaRegistroItem r(v, layout);
        const qint64 numero = NumeroTexto::LeInteiroInicial(r.Bytes(CampoItem::NumLote));
        if (!pedidos.contains(numero)) continue;
        auto achado = indice.constFind(numero);
        if (achado == indice.constEnd()) {
            achado = indice.insert(numero, f.lotes.size());
            f.lotes.emplace_back(numero, LoteDaFatia{});
        }
        LoteDaFatia& lote = f.lotes[*achado].second;
        if (lote.lido.versaoIncompativel) continue;
        r.AparaTodos();
        if (!Marcado(r)) {
            lote.lido.versaoIncompativel = true;
            continue;
        }
        linhas.Monta(n, r, linha);
        lote.lido.linhas.push_back(std::move(linha));
        linha.clear();
        lote.cabecalho.Guarda(r);
        lote.temCabecalho = true;
    }
}

} // namespace

ResultadoLotes CarregaItensLotes(const QString& caminho, const QSet<qint64>& lotes, Interacao& interacao,
                                 const ImpressaoCotacao& carga, int threads)
{
    ResultadoLotes resultado;
    LeitorArquivoItens leitor;
    const DeteccaoLayout deteccao = DetectaEAbre(leitor, caminho, interacao, carga);
    const LayoutItem layout = LayoutPara(deteccao.antigo);
    resultado.tamRegistro = TamRegistro(layout);
    // No record length fits the file any more: none of it is read (the caller refuses).
    if (deteccao.incompativel) return resultado;
    if (!leitor.Aberto()) {
        AvisoDadosInconsistentes(interacao);
        return resultado;
    }
    resultado.aberto = true;

    // The records are read in stretches on several threads, and what each stretch found is
    // joined in file order, so the lots come out as one pass in order would leave them.
    const qint64 total = leitor.TotRegistros();
    std::vector<FatiaLotes> fatias;
    for (const TrechoRegistros& t : DivideRegistros(total, threads)) fatias.push_back(FatiaLotes{t, {}, 0, {}});
    std::atomic<qint64> primeiraFalha{total + 1};
    PorTrecho(fatias.size(), [&](size_t i) { LeLotesDaFatia(caminho, layout, total, lotes, fatias[i], primeiraFalha); });

    QHash<qint64, CabecalhoDoLote> cabecalhos;
    for (qint64 lote : lotes) resultado.lotes.insert(lote, LoteLido{});
    for (FatiaLotes& f : fatias) {
        for (auto& [numero, daFatia] : f.lotes) {
            LoteLido& lido = resultado.lotes[numero];
            // A record without the marker ended the lot: the records after it are not its.
            if (lido.versaoIncompativel) continue;
            if (lido.linhas.empty()) {
                lido.linhas = std::move(daFatia.lido.linhas);
            } else {
                lido.linhas.insert(lido.linhas.end(), std::make_move_iterator(daFatia.lido.linhas.begin()),
                                   std::make_move_iterator(daFatia.lido.linhas.end()));
            }
            lido.versaoIncompativel = daFatia.lido.versaoIncompativel;
            if (daFatia.temCabecalho) cabecalhos[numero].Junta(daFatia.cabecalho);
        }
        if (f.falhouEm != 0) {
            // Opening each lot by hand would meet the failure once per lot.
            resultado.falhou = true;
            break;
        }
        if (!f.ultimoRegistro.isEmpty()) resultado.ultimoRegistro = std::move(f.ultimoRegistro);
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
    return resultado;
}
