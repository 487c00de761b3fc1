/*
 * Checks how the items of a quotation are matched to prices from earlier proposals and a price
 * list, and how those sources are read from disk. The table cases build sources in memory and send
 * one item at a time through ReaproveitaPrecos. The fixture tests have PrecosAnteriores write real
 * files, read them back with LeFontesPrecos and match a quotation loaded by CarregaCotacao. The
 * same result and sources then go to the two text builders, which need both together because the
 * result refers to proposals by their index. Expected indexes follow the newest-first order of the
 * files, so a change of a fixture date can move them.
 */
#include "InteracaoRoteirizada.h"
#include "PrecosAnteriores.h"

#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaXlsx.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ReaproveitaPrecos.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Bare digits, as a source item carries its body. The table test passes the same number with
// punctuation, "12.345.678/0001-95", so its matches by body hold only while the comparison ignores
// the punctuation.
const QString kOrgao = QStringLiteral("12345678000195");
const QString kOutro = QStringLiteral("11222333000181");

// Takes the parsed value without testing that there is one, so the text must be a number in the
// comma form, such as "3,457".
Dinheiro Valor(const char* texto) { return *NumeroTexto::LeDinheiro(QString::fromUtf8(texto)); }

// An earlier item as a proposal file gives it back: the unit already cut to two characters.
PrecoAnterior Anterior(const char* codigo, const char* unidade, const char* descricao, const char* valor,
                         const char* marca, const QString& orgao = kOrgao)
{
    // The unit is stored just as given, so a caller writes "DE" for UNIDADE, "XA" for CAIXA and "
    // M", padded on the left, for a unit of one letter.
    return PrecoAnterior{.codigo = codigo, .unidade = unidade, .descricao = QString::fromUtf8(descricao),
                           .valor = Valor(valor), .marca = QString::fromUtf8(marca), .cnpjCliente = orgao};
}

// Proposals in the order the reader hands them over: newest first.
FontesPrecos Fontes(std::vector<std::vector<PrecoAnterior>> propostas, std::vector<PrecoAnterior> lista = {},
                    bool comLista = false)
{
    // The dates agree with the order given: proposal 0 is dated 01/01/2026, proposal 1 31/12/2025,
    // and so on back. An expected index therefore means the same by position and by date.
    FontesPrecos f;
    for (size_t k = 0; k < propostas.size(); ++k)
        f.propostas.push_back(PropostaAnterior{.caminho = QStringLiteral("p%1.LCT").arg(k),
                                               .modificado = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addDays(-int(k)),
                                               .comLotes = false,
                                               .itens = std::move(propostas[k])});
    // The flag, not the contents of lista, decides whether there is a price list, so items passed
    // without comLista = true are ignored.
    if (comLista) f.lista = ListaPrecos{.caminho = QStringLiteral("lista.csv"), .itens = std::move(lista)};
    return f;
}

// One item matched against one set of sources. The rows below fill the fields by position, so a
// field added or moved here has to be moved in each row too.
struct CasoCasamento {
    const char* nome;
    FontesPrecos fontes;
    ItemCotacao item;
    // Whether a value or brand already typed may be replaced by a price found.
    bool substitui;
    FormaAchado forma;
    // The item had something typed and was left as it was. This can go with substitui = true as
    // well, when no source has a price for it.
    bool mantido;
    const char* valor;  // expected value when something was found
    const char* marca;
    int proposta;       // -1: none, or the price list
};

// GoogleTest finds this through the namespace of the type, so it has to stay beside CasoCasamento;
// without it a failing case is printed as raw bytes.
void PrintTo(const CasoCasamento& c, std::ostream* os) { *os << c.nome; }

class CasamentoTest : public ::testing::TestWithParam<CasoCasamento> {};

TEST_P(CasamentoTest, ValorMarcaEOrigem)
{
    const CasoCasamento& c = GetParam();
    // The body goes in formatted here while the sources hold digits, which makes every row that
    // expects Orgao a check of that comparison too.
    const ResultadoReaproveitamento r = ReaproveitaPrecos({c.item}, QStringLiteral("12.345.678/0001-95"), c.fontes, c.substitui);
    // Stops the test before itens[0] is read from an empty result.
    ASSERT_EQ(r.itens.size(), 1u);
    const PrecoReaproveitado& p = r.itens[0];
    EXPECT_EQ(p.forma, c.forma);
    EXPECT_EQ(p.mantido, c.mantido);
    // The index is -1 both when nothing was found and when the price list gave the price; forma is
    // what tells the two apart.
    EXPECT_EQ(p.proposta, c.proposta);
    // Rows that expect no match carry "" for value and brand. They are placeholders, and Valor
    // needs a real number, so they are not looked at.
    if (c.forma != FormaAchado::Nenhuma) {
        EXPECT_EQ(p.valor, Valor(c.valor)) << NumeroTexto::Formata(p.valor, 4).toStdString();
        EXPECT_EQ(p.marca, QString::fromUtf8(c.marca));
    }
    // With a single item the count is 0 or 1. An item kept with its typed value counts as not
    // filled.
    EXPECT_EQ(r.Preenchidos(), c.forma == FormaAchado::Nenhuma ? 0 : 1);
}

// The item side keeps its unit in full, unlike Anterior, so that the cut to two characters happens
// inside the matching. Value and brand default to blank, meaning nothing typed yet.
ItemCotacao Atual(const char* codigo, const char* unidade, const char* descricao, const char* valor = "",
                  const char* marca = "")
{
    return ItemCotacao{.codigo = codigo, .unidade = unidade, .descricao = QString::fromUtf8(descricao),
                       .valor = valor, .marca = QString::fromUtf8(marca), .lote = {}};
}

// Short names to keep the rows of the table readable.
const FormaAchado Orgao = FormaAchado::CodigoEOrgao, Descr = FormaAchado::Descricao, Lista = FormaAchado::ListaPrecos,
                  Nada = FormaAchado::Nenhuma;

// The unit is compared by its last two characters: "UNIDADE" and "PACOTE DE UMA UNIDADE" both give
// "DE", while "CAIXA" gives "XA" and fails. Proposals are tried from the newest, so a newer one
// for another body that matches by description beats an older one for the same body. Within a
// proposal the first record wins, and the list comes last. The same description under another
// code, A1 against A10, finds nothing. Each nome becomes part of a test name, so it must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasamentoTest,
    ::testing::Values(
        CasoCasamento{"MesmoOrgaoMesmoCodigoEUnidade", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta"), false, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"MesmoOrgaoOutraDescricaoAindaCasa", Fontes({{Anterior("A1", "DE", "Caneta azul", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta esferográfica"), false, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"UnidadeDiferenteAlemDosDoisUltimosCasa", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "PACOTE DE UMA UNIDADE", "Caneta"), false, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"UnidadeDeUmaLetra", Fontes({{Anterior("A1", " M", "Fio", "2", "Fios")}}),
                      Atual("A1", "M", "Fio"), false, Orgao, false, "2", "Fios", 0},
        CasoCasamento{"UnidadeDiferenteNosDoisUltimosNaoCasa", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "CAIXA", "Caneta"), false, Nada, false, "", "", -1},
        CasoCasamento{"OutroCodigoNaoCasa", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A10", "UNIDADE", "Caneta"), false, Nada, false, "", "", -1},
        CasoCasamento{"OutroOrgaoMesmaDescricaoSoltaCasa",
                      Fontes({{Anterior("A1", "DE", "  CANETA   azul\tponta fina ", "3", "Bic", kOutro)}}),
                      Atual("A1", "UNIDADE", "caneta azul ponta fina"), false, Descr, false, "3", "Bic", 0},
        CasoCasamento{"OutroOrgaoOutraDescricaoNaoCasa", Fontes({{Anterior("A1", "DE", "Caneta azul", "3", "Bic", kOutro)}}),
                      Atual("A1", "UNIDADE", "Caneta vermelha"), false, Nada, false, "", "", -1},
        CasoCasamento{"MaisNovaVence",
                      Fontes({{Anterior("A1", "DE", "Caneta", "2", "Nova")}, {Anterior("A1", "DE", "Caneta", "1", "Velha")}}),
                      Atual("A1", "UNIDADE", "Caneta"), false, Orgao, false, "2", "Nova", 0},
        CasoCasamento{"MaisNovaVenceMesmoPorDescricao",
                      Fontes({{Anterior("A1", "DE", "Caneta", "2", "Nova", kOutro)}, {Anterior("A1", "DE", "Caneta", "1", "Velha")}}),
                      Atual("A1", "UNIDADE", "Caneta"), false, Descr, false, "2", "Nova", 0},
        CasoCasamento{"MaisNovaSemOItemCedeAMaisVelha",
                      Fontes({{Anterior("B1", "DE", "Lápis", "9", "Nova")}, {Anterior("A1", "DE", "Caneta", "1", "Velha")}}),
                      Atual("A1", "UNIDADE", "Caneta"), false, Orgao, false, "1", "Velha", 1},
        CasoCasamento{"PrimeiroRegistroDoArquivoVence",
                      Fontes({{Anterior("A1", "DE", "Caneta", "4", "Primeira"), Anterior("A1", "DE", "Caneta", "5", "Segunda")}}),
                      Atual("A1", "UNIDADE", "Caneta"), false, Orgao, false, "4", "Primeira", 0},
        CasoCasamento{"PropostaAntesDaLista",
                      Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}, {Anterior("A1", "DE", "", "9", "Lista", "")}, true),
                      Atual("A1", "UNIDADE", "Caneta"), false, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"ListaQuandoNenhumaPropostaTem",
                      Fontes({{Anterior("B1", "DE", "Caneta", "1,5", "Bic")}}, {Anterior("A1", "DE", "", "9", "Lista", "")}, true),
                      Atual("A1", "UNIDADE", "Outra descrição"), false, Lista, false, "9", "Lista", -1},
        CasoCasamento{"ListaComOutraUnidadeNaoCasa",
                      Fontes({}, {Anterior("A1", "XA", "", "9", "Lista", "")}, true),
                      Atual("A1", "UNIDADE", "Caneta"), false, Nada, false, "", "", -1},
        CasoCasamento{"ValorDigitadoMantido", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta", "2,0000", "Minha"), false, Nada, true, "", "", -1},
        CasoCasamento{"MarcaDigitadaSemValorMantida", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta", "", "Minha"), false, Nada, true, "", "", -1},
        CasoCasamento{"ValorZeroNaoEhDigitado", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta", "0,0000", ""), false, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"DigitadoSubstituidoQuandoPermitido", Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta", "2,0000", "Minha"), true, Orgao, false, "1,5", "Bic", 0},
        CasoCasamento{"DigitadoSemAchadoFicaComoEstava", Fontes({{Anterior("B1", "DE", "Caneta", "1,5", "Bic")}}),
                      Atual("A1", "UNIDADE", "Caneta", "2,0000", "Minha"), true, Nada, true, "", "", -1}),
    [](const ::testing::TestParamInfo<CasoCasamento>& i) { return std::string(i.param.nome); });

// An item with no body to compare with takes nothing by code alone.
TEST(ReaproveitaPrecos, SemOrgaoAtualSoPelaDescricao)
{
    // Both calls have the code and unit of the source and differ in the description alone. "Lápis"
    // finds nothing and "Caneta" is found, reported as a match by description and not by body.
    const FontesPrecos f = Fontes({{Anterior("A1", "DE", "Caneta", "1,5", "Bic")}});
    EXPECT_EQ(ReaproveitaPrecos({Atual("A1", "UNIDADE", "Lápis")}, QString(), f, false).itens[0].forma, Nada);
    EXPECT_EQ(ReaproveitaPrecos({Atual("A1", "UNIDADE", "Caneta")}, QString(), f, false).itens[0].forma, Descr);
}

// The fixture: three earlier proposals written by the writer, the files to pass over, and
// the price list, against a new quotation they partly cover.
class PrecosAnterioresTest : public ::testing::Test {
protected:
    // Runs before each test, so each gets its own folder and freshly written files. A failed
    // ASSERT here keeps the test body from running on a half-built folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_raiz.isValid());
        m_pasta = QDir(m_raiz.path()).filePath(QStringLiteral("propostas"));
        ASSERT_TRUE(QDir().mkpath(m_pasta));
        // Writes the earlier files into m_pasta and gives back the path of the quotation to be
        // priced; an empty path is taken as failure.
        m_atual = PrecosAnteriores::Monta(m_pasta);
        ASSERT_FALSE(m_atual.isEmpty());
    }

    // Reads the sources anew from disk, with the whole folder as the one path. EhArquivoCadastro
    // is handed in as the test that tells a registration file from a proposal; the tests count
    // those under MotivoDescarte::Cadastro.
    FontesPrecos Le(const QString& lista = PrecosAnteriores::ListaCsv()) const
    {
        return LeFontesPrecos({.caminhos = {m_pasta}, .listaPrecos = lista, .ehCadastro = EhArquivoCadastro});
    }

    // The current quotation as the loader gives it to the grid.
    std::vector<ItemCotacao> Atuais() const;

    // Owns everything on disk and removes it when the fixture is destroyed. The lists the tests
    // write go straight into this root, outside "propostas", so reading the folder does not meet
    // them.
    QTemporaryDir m_raiz;
    QString m_pasta, m_atual;
};

// The pointer reaches into f.propostas, so it is good only while f lives and its vector is
// unchanged. The caller has to test for null, which means no proposal has that file name.
const PropostaAnterior* Proposta(const FontesPrecos& f, const char* nome)
{
    for (const PropostaAnterior& p : f.propostas)
        if (QFileInfo(p.caminho).fileName() == QLatin1String(nome)) return &p;
    return nullptr;
}

// The "antigas" subfolder holds velha.LCT, which the next test reads as a proposal when given its
// path. Its absence from the three found here shows that a folder is read without going into its
// subfolders.
TEST_F(PrecosAnterioresTest, PastaSemSubpastasEDescartadosPorMotivo)
{
    const FontesPrecos f = Le();
    // The exact size has to hold before the three indexes below are used.
    ASSERT_EQ(f.propostas.size(), 3u);
    // Newest first, by the file's time, whatever the names' order.
    EXPECT_EQ(QFileInfo(f.propostas[0].caminho).fileName(), "lotes.LCT");
    // By name mesmo-orgao.LCT would come second. By time outro-orgao.LCT, of 15/06/2026, goes
    // before it, as mesmo-orgao.LCT is of 02/03/2026.
    EXPECT_EQ(QFileInfo(f.propostas[1].caminho).fileName(), "outro-orgao.LCT");
    EXPECT_EQ(QFileInfo(f.propostas[2].caminho).fileName(), "mesmo-orgao.LCT");
    EXPECT_EQ(f.propostas[0].modificado, PrecosAnteriores::DataLotes());
    EXPECT_EQ(f.Descartados(MotivoDescarte::Cadastro), 1);
    EXPECT_EQ(f.Descartados(MotivoDescarte::SemFornecedor), 1);
    EXPECT_EQ(f.Descartados(MotivoDescarte::Recusado), 1);
    // Ties each file to its reason, which the counts above cannot do. The whole map is compared,
    // so a discarded file with a name not listed here fails the test as well.
    std::map<QString, MotivoDescarte> porNome;
    for (const ArquivoDescartado& d : f.descartados) porNome[QFileInfo(d.caminho).fileName()] = d.motivo;
    EXPECT_EQ(porNome, (std::map<QString, MotivoDescarte>{{"cadastro.LCT", MotivoDescarte::Cadastro},
                                                          {"sem-fornecedor.LCT", MotivoDescarte::SemFornecedor},
                                                          {"anotacoes.LCT", MotivoDescarte::Recusado}}));
}

TEST_F(PrecosAnterioresTest, ArquivosDadosUmAUm)
{
    // Four paths go in: two are proposals, one is a registration file and one does not exist. The
    // missing file is counted as refused instead of stopping the reading of the others.
    const QDir d(m_pasta);
    const FontesPrecos f = LeFontesPrecos({.caminhos = {d.filePath("mesmo-orgao.LCT"), d.filePath("cadastro.LCT"),
                                                        d.filePath("nao-existe.LCT"), d.filePath("antigas/velha.LCT")},
                                           .listaPrecos = {},
                                           .ehCadastro = EhArquivoCadastro});
    ASSERT_EQ(f.propostas.size(), 2u);
    // Given last and returned first, so the order of the paths is not what orders the proposals.
    EXPECT_EQ(QFileInfo(f.propostas[0].caminho).fileName(), "velha.LCT");
    EXPECT_EQ(f.Descartados(MotivoDescarte::Cadastro), 1);
    EXPECT_EQ(f.Descartados(MotivoDescarte::Recusado), 1);
    // No list was asked for, and lista stays unset instead of holding an empty list.
    EXPECT_FALSE(f.lista.has_value());
}

TEST_F(PrecosAnterioresTest, ArquivoAlcancadoDuasVezesLidoUmaSo)
{
    // The same proposal is reached in three ways: through its folder, by its plain path and by a
    // path that goes into "antigas" and back out. The duplicates must be recognised by the file
    // they lead to, not by the text of the path.
    const QDir d(m_pasta);
    const QString mesmo = d.filePath("mesmo-orgao.LCT");
    const FontesPrecos f = LeFontesPrecos({.caminhos = {m_pasta, mesmo, QDir(m_pasta + "/antigas/..").filePath("mesmo-orgao.LCT"),
                                                        d.filePath("cadastro.LCT")},
                                           .listaPrecos = {},
                                           .ehCadastro = EhArquivoCadastro});
    // Still the three of the folder, so the two extra paths added nothing.
    EXPECT_EQ(f.propostas.size(), 3u);
    int vezes = 0;
    for (const PropostaAnterior& p : f.propostas) vezes += QFileInfo(p.caminho).fileName() == "mesmo-orgao.LCT";
    EXPECT_EQ(vezes, 1);
    // Discarded files are counted once too: cadastro.LCT is reached through the folder and by its
    // own path.
    EXPECT_EQ(f.Descartados(MotivoDescarte::Cadastro), 1);
}

TEST_F(PrecosAnterioresTest, PropostaComLotesPeloCodigoDoLoteComTresDecimais)
{
    const FontesPrecos f = Le();
    const PropostaAnterior* p = Proposta(f, "lotes.LCT");
    // A missing proposal must end the test here, before the pointer is used.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->comLotes);
    // Collected into one list so that a failure shows the codes and their order together, and not
    // just the first that differs.
    std::vector<QString> codigos;
    for (const PrecoAnterior& i : p->itens) codigos.push_back(i.codigo);
    // Not C9, the leftover every record's CodItem repeats.
    EXPECT_EQ(codigos, (std::vector<QString>{"C3", "L1", "L2"}));
    ASSERT_EQ(p->itens.size(), 3u);
    // Three decimals must survive the reading: 3,457 cut to two would lose the last digit.
    EXPECT_EQ(p->itens[1].valor, Valor("3,457"));
    EXPECT_EQ(p->itens[2].valor, Valor("2,125"));
    EXPECT_EQ(p->itens[2].marca, QString()); // the "." of a blank brand
    // The two forms the matching relies on: the body in bare digits and the unit already cut to
    // two characters.
    EXPECT_EQ(p->itens[0].cnpjCliente, kOrgao);
    EXPECT_EQ(p->itens[0].unidade, "DE");
}

std::vector<ItemCotacao> PrecosAnterioresTest::Atuais() const
{
    // The tables are created with the column counts the loader writes to. Only itens is read
    // afterwards; lotes and copia are there because the load fills all three.
    TabelaTexto itens(ColItens::Quantas), lotes(ColLotes::Quantas), copia(ColCopia::Quantas);
    InteracaoRoteirizada pessoa;
    CarregaCotacao(m_atual, pessoa, itens, lotes, copia);
    std::vector<ItemCotacao> r;
    // Row 0 is the header, so the item at index k of the vector comes from row k + 1 of the grid.
    for (int l = 1; l < itens.Linhas(); ++l)
        r.push_back({.codigo = itens.Texto(l, ColItens::Codigo), .unidade = itens.Texto(l, ColItens::Unidade),
                     .descricao = itens.Texto(l, ColItens::Descricao), .valor = itens.Texto(l, ColItens::Valor),
                     .marca = itens.Texto(l, ColItens::Marca), .lote = itens.Texto(l, ColItens::Lote)});
    return r;
}

// What one item of the current quotation should receive. With forma set to Nada the other texts
// are left blank and are not compared.
struct Esperado {
    const char* codigo;
    FormaAchado forma;
    const char* valor;
    const char* marca;
    const char* fonte; // file name, "lista", or "" for none
};

// Compares position by position, so esperados must follow the order of the quotation. The function
// returns void because ASSERT can be used in no other kind.
void ConfereItens(const ResultadoReaproveitamento& r, const FontesPrecos& f, const std::vector<ItemCotacao>& atuais,
                  const std::vector<Esperado>& esperados)
{
    ASSERT_EQ(r.itens.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); ++k) {
        const Esperado& e = esperados[k];
        // Puts the item's code into the message of a failure inside the loop, which otherwise
        // would not tell the items apart.
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(atuais[k].codigo, e.codigo);
        EXPECT_EQ(r.itens[k].forma, e.forma);
        if (e.forma == FormaAchado::Nenhuma) continue;
        // Compared as text with four decimals, the way the grid shows a value, so 1,5 is expected
        // as "1,5000".
        EXPECT_EQ(NumeroTexto::Formata(r.itens[k].valor, 4), QString::fromUtf8(e.valor));
        EXPECT_EQ(r.itens[k].marca, QString::fromUtf8(e.marca));
        // The index is into f.propostas, so f must be the very sources the result was made from; a
        // negative one stands for the price list.
        const QString fonte = r.itens[k].proposta >= 0 ? QFileInfo(f.propostas[size_t(r.itens[k].proposta)].caminho).fileName()
                                                        : QStringLiteral("lista");
        EXPECT_EQ(fonte, e.fonte);
    }
}

TEST_F(PrecosAnterioresTest, CotacaoAtualParcialmenteCoberta)
{
    const FontesPrecos f = Le();
    ASSERT_TRUE(f.lista.has_value());
    const std::vector<ItemCotacao> atuais = Atuais();
    const ResultadoReaproveitamento r = ReaproveitaPrecos(atuais, PrecosAnteriores::CnpjAtual, f, false);
    // C2 is in the price list too, but the proposal wins. C9 comes from the list although the
    // records of lotes.LCT repeat that code in CodItem, which would give it a wrong price if it
    // were read. C8 is in the list without a value and so finds nothing.
    ConfereItens(r, f, atuais,
                 {{"C1", Orgao, "1,5000", "Marca Um", "mesmo-orgao.LCT"},
                  {"C2", Orgao, "20,0000", "Marca Dois", "mesmo-orgao.LCT"},
                  {"C3", Orgao, "0,9500", "Marca Nova", "lotes.LCT"},
                  {"C4", Descr, "30,0000", "Marca Quatro", "outro-orgao.LCT"},
                  {"C5", Nada, "", "", ""},
                  {"C6", Nada, "", "", ""},
                  {"C7", Lista, "12,3400", "Marca da Lista", "lista"},
                  {"C8", Nada, "", "", ""},
                  {"C9", Lista, "5,5000", "Marca da Lista", "lista"},
                  {"L1", Nada, "", "", ""}});
    // Index 9 is L1, the tenth item, which already has a value typed.
    EXPECT_TRUE(r.itens[9].mantido);
    // The counts cover the ten items once each: 3 + 1 + 2 filled, 1 kept and 3 without a value.
    // The kept L1 is therefore not among those without a value.
    EXPECT_EQ(r.porCodigoEOrgao, 3);
    EXPECT_EQ(r.porDescricao, 1);
    EXPECT_EQ(r.daLista, 2);
    EXPECT_EQ(r.mantidos, 1);
    EXPECT_EQ(r.semValor, 3);
    // Counted from zero: index 4 is C5, the fifth item.
    EXPECT_EQ(r.primeiroSemValor, 4);
    // One count for each proposal, in the order of f.propostas: lotes, outro-orgao, mesmo-orgao.
    // They add up to 4, since the two prices from the list are counted in daLista.
    EXPECT_EQ(r.porProposta, (std::vector<int>{1, 1, 2}));

    // The same items and sources with replacing allowed: L1 now takes the price of lotes.LCT, with
    // its third decimal, and nothing is left to count as kept.
    const ResultadoReaproveitamento troca = ReaproveitaPrecos(atuais, PrecosAnteriores::CnpjAtual, f, true);
    EXPECT_EQ(troca.itens[9].forma, Orgao);
    EXPECT_EQ(troca.itens[9].valor, Valor("3,457"));
    EXPECT_EQ(troca.itens[9].marca, "Marca Cola");
    EXPECT_EQ(troca.mantidos, 0);
}

TEST_F(PrecosAnterioresTest, Resumo)
{
    const FontesPrecos f = Le();
    const ResultadoReaproveitamento r = ReaproveitaPrecos(Atuais(), PrecosAnteriores::CnpjAtual, f, false);
    // The whole text is compared, so a change of wording, order or date format has to be made here
    // as well. The source lines add up to the heading: 1 + 1 + 2 + 2 = 6.
    EXPECT_EQ(ResumoReaproveitamento(r, f),
              QStringLiteral("Preços reaproveitados: 6 item(ns) preenchido(s).\n"
                             "- da proposta lotes.LCT (01/09/2026 08:05): 1 item(ns)\n"
                             "- da proposta outro-orgao.LCT (15/06/2026 14:00): 1 item(ns)\n"
                             "- da proposta mesmo-orgao.LCT (02/03/2026 09:30): 2 item(ns)\n"
                             "- da lista de preços lista-precos.csv: 2 item(ns)\n"
                             "Pelo código e unidade na proposta ao mesmo órgão: 3; pela descrição em proposta a outro "
                             "órgão: 1; pela lista de preços: 2.\n"
                             "Itens que já tinham valor ou marca e foram mantidos: 1.\n"
                             "Itens que ficaram sem valor: 3.\n"
                             "Arquivos não aproveitados: 1 de cadastro do fornecedor, 1 cotação(ões) sem fornecedor, "
                             "1 recusado(s) na leitura."));
}

TEST_F(PrecosAnterioresTest, OrigemDeCadaItem)
{
    // The three arguments of OrigemDosItens belong together: the items give the numbers, codes and
    // units, the result gives the match, and the sources give the file names and dates.
    const FontesPrecos f = Le();
    const std::vector<ItemCotacao> atuais = Atuais();
    const ResultadoReaproveitamento r = ReaproveitaPrecos(atuais, PrecosAnteriores::CnpjAtual, f, false);
    // The items kept or left without a price (5, 6, 8 and the typed 10) are not named.
    EXPECT_EQ(OrigemDosItens(atuais, r, f),
              QStringLiteral("Origem de cada item preenchido:\n"
                             "Item 1 (código C1, unidade DE): proposta mesmo-orgao.LCT de 02/03/2026 09:30, pelo "
                             "código e órgão\n"
                             "Item 2 (código C2, unidade XA): proposta mesmo-orgao.LCT de 02/03/2026 09:30, pelo "
                             "código e órgão\n"
                             "Item 3 (código C3, unidade DE): proposta lotes.LCT de 01/09/2026 08:05, pelo código e "
                             "órgão\n"
                             "Item 4 (código C4, unidade DE): proposta outro-orgao.LCT de 15/06/2026 14:00, pela "
                             "descrição\n"
                             "Item 7 (código C7, unidade DE): lista de preços lista-precos.csv\n"
                             "Item 9 (código C9, unidade DE): lista de preços lista-precos.csv"));
    // With no sources nothing is filled, and the text is then empty, without even its heading.
    EXPECT_EQ(OrigemDosItens(atuais, ReaproveitaPrecos(atuais, PrecosAnteriores::CnpjAtual, FontesPrecos{}, false),
                             FontesPrecos{}),
              QString());
}

TEST(ResumoReaproveitamento, PropostasQueNadaDeramSoPeloNumero)
{
    // Sources and result are made by hand, so this checks the wording alone, with no files and no
    // matching.
    FontesPrecos f;
    const QDateTime quando(QDate(2026, 5, 4), QTime(10, 0));
    for (const char* nome : {"a.LCT", "b.LCT", "c.LCT", "d.LCT"})
        f.propostas.push_back(PropostaAnterior{.caminho = QString::fromLatin1(nome), .modificado = quando, .itens = {}});
    ResultadoReaproveitamento r;
    // One entry for each of the four proposals. Those with 0 are not named: a, c and d become the
    // single line of "3 outra(s) proposta(s)".
    r.porProposta = {0, 2, 0, 0};
    r.porCodigoEOrgao = 2;
    // The counts left at zero show how the text shrinks: the lines for kept items and discarded
    // files are gone, and no item without a value gets a sentence of its own.
    EXPECT_EQ(ResumoReaproveitamento(r, f),
              QStringLiteral("Preços reaproveitados: 2 item(ns) preenchido(s).\n"
                             "- da proposta b.LCT (04/05/2026 10:00): 2 item(ns)\n"
                             "- 3 outra(s) proposta(s) lida(s), sem preço para estes itens\n"
                             "Pelo código e unidade na proposta ao mesmo órgão: 2; pela descrição em proposta a outro "
                             "órgão: 0; pela lista de preços: 0.\n"
                             "Nenhum item ficou sem valor."));
}

TEST_F(PrecosAnterioresTest, ResumoDeListaRecusada)
{
    const QString ruim = QDir(m_raiz.path()).filePath("ruim.csv");
    QFile arquivo(ruim);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("Código;Unidade;Valor Unitário;Marca\r\nC7;UN;doze;X\r\n");
    // Closing writes the buffered bytes out; the reader opens the file by its path on the next
    // line.
    arquivo.close();
    const FontesPrecos f = LeFontesPrecos({.caminhos = {}, .listaPrecos = ruim, .ehCadastro = EhArquivoCadastro});
    EXPECT_FALSE(f.lista.has_value());
    const ResultadoReaproveitamento r = ReaproveitaPrecos({Atual("C7", "UN", "x")}, kOrgao, f, false);
    // The refusal stays in the sources and appears in the summary with its reason, while the
    // matching goes on without a list and leaves C7 without a value.
    EXPECT_EQ(ResumoReaproveitamento(r, f),
              QStringLiteral("Preços reaproveitados: 0 item(ns) preenchido(s).\n"
                             "Pelo código e unidade na proposta ao mesmo órgão: 0; pela descrição em proposta a outro "
                             "órgão: 0; pela lista de preços: 0.\n"
                             "Itens que ficaram sem valor: 1.\n"
                             "A lista de preços %1 não foi usada:\n"
                             "Linha 2: valor unitário \"doze\" não é um número.")
                  .arg(QDir::toNativeSeparators(ruim)));
}

// The list read as the import reads a spreadsheet: CSV of the supplier's own (no
// "Registro"), and a workbook as MERO writes one.
TEST_F(PrecosAnterioresTest, ListaCsvEPastaDeTrabalho)
{
    QFile csv(PrecosAnteriores::ListaCsv());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QList<FalhaPlanilha> falhas;
    // The fault list is filled by the reader; it is used here to explain a failure of the
    // assertion below.
    const auto lida = LeListaPrecos(csv.readAll(), falhas);
    ASSERT_TRUE(lida.has_value()) << (falhas.isEmpty() ? "" : falhas[0].mensagem.toStdString());
    std::vector<std::pair<QString, QString>> codigos;
    for (const PrecoAnterior& i : lida->itens) codigos.push_back({i.codigo, i.unidade});
    // C8 has no value: no price.
    EXPECT_EQ(codigos, (std::vector<std::pair<QString, QString>>{{"C7", "DE"}, {"C2", "XA"}, {"C9", "DE"}}));

    // Writes the items just read back out as a workbook. The unit is given in full, "UNIDADE", for
    // all three, C2 included, so the second reading has to cut it again.
    QList<LinhaPlanilha> linhas;
    for (const PrecoAnterior& i : lida->itens)
        linhas.append(LinhaPlanilha{.codigo = i.codigo, .unidade = QStringLiteral("UNIDADE"),
                                    .valorUnitario = NumeroTexto::Formata(i.valor, 2), .marca = i.marca});
    const auto xlsx = EscrevePlanilhaXlsx(linhas);
    ASSERT_TRUE(xlsx.has_value());
    const QString caminho = QDir(m_raiz.path()).filePath("lista.xlsx");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*xlsx);
    // The workbook has to be complete on disk before Le opens it.
    f.close();
    const FontesPrecos fontes = Le(caminho);
    ASSERT_TRUE(fontes.lista.has_value()) << (fontes.falhasLista.isEmpty() ? "" : fontes.falhasLista[0].mensagem.toStdString());
    ASSERT_EQ(fontes.lista->itens.size(), 3u);
    // 12,34 goes through two decimals of text and back without change.
    EXPECT_EQ(fontes.lista->itens[0].valor, Valor("12,34"));
    EXPECT_EQ(fontes.lista->itens[2].unidade, "DE");
}

} // namespace
