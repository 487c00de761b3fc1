/*
 * Fills a real proposal with earlier prices, with no screen, and checks the cells, totals, current
 * row and messages that result. A test loads a quotation through the operations object, gets its
 * sources from LeFontesPrecos and calls AplicaPrecosAnteriores, which fills the item rows or, in a
 * quotation with lots, the working copy and the lots. The quotation must be loaded first and no
 * lot may be open, or the fill is refused. Refusals are checked by comparing a Retrato taken
 * before with one taken after.
 */
#include "CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "PrecosAnteriores.h"

#include "core/common/Aviso.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/HistoricoPrecos.h"
#include "core/proposal/OperacoesProposta.h"
#include "core/proposal/ReaproveitamentoProposta.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/proposal/TotaisGrade.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Item = CotacaoProposta::Item;

// Every cell of a grid, to tell that nothing changed.
QList<QStringList> Celulas(const TabelaTexto& t)
{
    // Starts at row 0, so a change to the header cells is noticed as well as one to the items.
    QList<QStringList> r;
    for (int l = 0; l < t.Linhas(); ++l) {
        QStringList linha;
        for (int c = 0; c < t.Colunas(); ++c) linha.append(t.Texto(l, c));
        r.append(linha);
    }
    return r;
}

// What must stay the same when a fill is refused or finds nothing. The defaulted comparison covers
// every member, so a field added here is checked as soon as Agora fills it.
struct Retrato {
    QList<QStringList> itens, lotes, copia;
    QString total;
    bool naoGravados = false;
    VistaProposta vista = VistaProposta::GradeItens;
    bool operator==(const Retrato&) const = default;
};

// A proposal with its operations and no screen, over a program folder of its own, and the
// earlier work of the supplier (PrecosAnteriores) beside it.
class ReaproveitamentoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_raiz.isValid());
        m_pasta = QDir(m_raiz.path()).filePath(QStringLiteral("propostas"));
        ASSERT_TRUE(QDir().mkpath(m_pasta));
        m_atual = PrecosAnteriores::Monta(m_pasta);
        ASSERT_FALSE(m_atual.isEmpty());
        // The supplier's data is complete before the proposal is built from it and
        // PoeFornecedorIdentificado is called.
        m_id.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        m_id.TipoDocumento = QStringLiteral("1");
        m_id.DocumentoFormatado = QStringLiteral("11.444.777/0001-61");
        const QString programa = QDir(m_raiz.path()).filePath(QStringLiteral("programa"));
        ASSERT_TRUE(QDir().mkpath(programa));
        proposta = std::make_unique<PropostaCotacao>(m_id, programa);
        // A fixed day, so that no result depends on when the tests run.
        proposta->hoje = [] { return QDate(2026, 12, 21); };
        proposta->PoeFornecedorIdentificado();
        ops = std::make_unique<OperacoesProposta>(*proposta, pessoa);
    }

    // The messages of the load are cleared, so that a later check of pessoa.mensagens speaks of
    // the fill alone.
    void CarregaArquivo(const QString& caminho)
    {
        ASSERT_TRUE(ops->carga.CarregaDe(caminho).Ok());
        pessoa.Limpa();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The file is
    // closed, and its bytes written out, when f goes out of scope, so the path returned can be
    // read at once. A name used again replaces the earlier file.
    QString GravaArquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = QDir(m_raiz.path()).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }

    // The quotation goes into the root and not into m_pasta, so Fontes does not take it for one of
    // the earlier proposals.
    void Carrega(const std::vector<Item>& itens) { CarregaArquivo(GravaArquivo("cotacao.LCT", CotacaoProposta::Monta(itens))); }

    FontesPrecos Fontes(const QString& lista = PrecosAnteriores::ListaCsv()) const
    {
        return LeFontesPrecos({.caminhos = {m_pasta}, .listaPrecos = lista, .ehCadastro = EhArquivoCadastro});
    }

    // A price list of the supplier's own, with the lines given after the header.
    QString Lista(const QByteArray& linhas)
    {
        return GravaArquivo("lista.csv", QByteArray("Código;Unidade;Valor Unitário;Marca\r\n") + linhas);
    }

    // The lot operations go along with the proposal because in lots the fill has to work out and
    // confirm each lot through them.
    ReaproveitamentoAplicado Aplica(const FontesPrecos& fontes, bool substitui)
    {
        return AplicaPrecosAnteriores(*proposta, pessoa, ops->lotes, fontes, substitui);
    }

    // Builds lists of its own from the tables, so that a fill made afterwards does not alter the
    // picture taken before it.
    Retrato Agora() const
    {
        return {Celulas(proposta->itens), Celulas(proposta->lotes), Celulas(proposta->copia), proposta->total,
                proposta->valoresNaoGravados, proposta->vista};
    }

    const QString& Celula(int linha, int coluna) const { return proposta->itens.Texto(linha, coluna); }

    QTemporaryDir m_raiz;
    QString m_pasta, m_atual;
    IdentificacaoFornecedor m_id;
    InteracaoRoteirizada pessoa;
    std::unique_ptr<PropostaCotacao> proposta;
    // Declared after pessoa and proposta, so it is destroyed before the two objects it was built
    // on.
    std::unique_ptr<OperacoesProposta> ops;
};

struct Preenchido {
    const char* codigo;
    const char* valor;
    const char* marca;
    const char* total; // nullptr: not priced here, its total as the load left it
};

// Expects one entry for each item row, in grid order; entry k is row k + 1, below the header.
void ConfereGrade(const PropostaCotacao& p, const std::vector<Preenchido>& esperados)
{
    ASSERT_EQ(p.itens.LinhasItens(), int(esperados.size()));
    for (size_t k = 0; k < esperados.size(); ++k) {
        const int l = int(k) + 1;
        SCOPED_TRACE(esperados[k].codigo);
        EXPECT_EQ(p.itens.Texto(l, ColItens::Codigo), esperados[k].codigo);
        EXPECT_EQ(p.itens.Texto(l, ColItens::Valor), QString::fromUtf8(esperados[k].valor));
        EXPECT_EQ(p.itens.Texto(l, ColItens::Marca), QString::fromUtf8(esperados[k].marca));
        // A null total means the fill did not price the row, so its total is not compared.
        if (esperados[k].total) {
            EXPECT_EQ(p.itens.Texto(l, ColItens::Total), QString::fromUtf8(esperados[k].total));
        }
    }
}

// Keeps just the grid rows, counted from 1, to compare which items were priced and in what order.
std::vector<int> Linhas(const std::vector<ItemPrecificado>& precificados)
{
    std::vector<int> r;
    for (const ItemPrecificado& i : precificados) r.push_back(i.linha);
    return r;
}

// The new quotation partly covered: each item as typing the price found leaves it (ten of
// each), the typed L1 kept, the grand total of them, and the first without a value current.
TEST_F(ReaproveitamentoTeste, GradeDeItensPreenchidaComoADigitacao)
{
    CarregaArquivo(m_atual);
    const ReaproveitamentoAplicado feito = Aplica(Fontes(), false);
    ASSERT_TRUE(feito.ok) << feito.mensagem.toStdString();
    // With a quantity of ten, 1,5 gives 15,0000 and 12,34 gives 123,4000. A row without a price
    // shows "0,0000" and a blank brand, not an empty value.
    ConfereGrade(*proposta, {{"C1", "1,5000", "Marca Um", "15,0000"},
                             {"C2", "20,0000", "Marca Dois", "200,0000"},
                             {"C3", "0,9500", "Marca Nova", "9,5000"},
                             {"C4", "30,0000", "Marca Quatro", "300,0000"},
                             {"C5", "0,0000", "", nullptr},
                             {"C6", "0,0000", "", nullptr},
                             {"C7", "12,3400", "Marca da Lista", "123,4000"},
                             {"C8", "0,0000", "", nullptr},
                             {"C9", "5,5000", "Marca da Lista", "55,0000"},
                             {"L1", "2,0000", "Digitada", nullptr}});
    // The grand total is compared with the sum of the column, so it also takes in rows the fill
    // did not touch, such as the typed L1.
    EXPECT_EQ(proposta->total, NumeroTexto::Formata(*TotaisGrade::SomaDosTotais(proposta->itens, ColItens::Total), 4));
    // Rows 5, 6 and 8 found no price and row 10 was kept, so none of them is reported as priced.
    EXPECT_EQ(Linhas(feito.precificados), (std::vector<int>{1, 2, 3, 4, 7, 9}));
    // A grid row, counted from 1: row 5 is C5, the first item left without a value.
    EXPECT_EQ(feito.linhaAtual, 5);
    EXPECT_TRUE(proposta->valoresNaoGravados);
    EXPECT_EQ(feito.resultado.mantidos, 1);
    EXPECT_TRUE(feito.resumo.startsWith(TextosReaproveitamento::Preenchidos.arg(6))) << feito.resumo.toStdString();
    EXPECT_TRUE(feito.resumo.contains(TextosReaproveitamento::Mantidos.arg(1)));
    // The fill reports through the result it returns and shows the person nothing itself.
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

// Replacing allowed: the typed L1 takes the lot proposal's value, its three decimals shown
// with four.
TEST_F(ReaproveitamentoTeste, DigitadoSubstituidoSoQuandoPermitido)
{
    CarregaArquivo(m_atual);
    const ReaproveitamentoAplicado feito = Aplica(Fontes(), true);
    ASSERT_TRUE(feito.ok) << feito.mensagem.toStdString();
    // 3,457 keeps its third decimal and is shown as "3,4570"; ten of them make 34,57.
    EXPECT_EQ(Celula(10, ColItens::Valor), "3,4570");
    EXPECT_EQ(Celula(10, ColItens::Marca), "Marca Cola");
    EXPECT_EQ(Celula(10, ColItens::Total), "34,5700");
    EXPECT_EQ(Linhas(feito.precificados), (std::vector<int>{1, 2, 3, 4, 7, 9, 10}));
    EXPECT_EQ(feito.resultado.mantidos, 0);
}

// A price found without a brand leaves the item's typed brand; only its value changes.
TEST_F(ReaproveitamentoTeste, MarcaEmBrancoDaFonteNaoApagaADigitada)
{
    Carrega({{.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha", .valor = "1", .marca = "Minha"}});
    // The brand is blank in the list line. Replacing has to be allowed, or the typed item would be
    // kept whole and its value would stay at 1.
    const ReaproveitamentoAplicado feito = Aplica(LeFontesPrecos({.caminhos = {}, .listaPrecos = Lista("C6;UNIDADE;4;\r\n"), .ehCadastro = {}}), true);
    ASSERT_TRUE(feito.ok) << feito.mensagem.toStdString();
    EXPECT_EQ(Celula(1, ColItens::Valor), "4,0000");
    EXPECT_EQ(Celula(1, ColItens::Marca), "Minha");
    // The only item has a value now, so there is no row to send the person to: -1.
    EXPECT_EQ(feito.linhaAtual, -1);
}

// The fill undone as one step of the history puts every row back exactly, totals included.
TEST_F(ReaproveitamentoTeste, PrecificadosDesfazemParaAsLinhasDeAntes)
{
    CarregaArquivo(m_atual);
    // Starts at row 1, so the price of row l is at index l - 1, which is how it is looked up
    // further down.
    std::vector<PrecoItem> antes;
    for (int l = 1; l < proposta->itens.Linhas(); ++l) antes.push_back(proposta->PrecoDaLinha(l));
    // Replacing is allowed so that a typed row, L1, is among those to be undone.
    const ReaproveitamentoAplicado feito = Aplica(Fontes(), true);
    ASSERT_TRUE(feito.ok);
    for (const ItemPrecificado& i : feito.precificados) {
        // The before and after prices the fill hands out must be those of the grid itself, since
        // the history puts rows back from them.
        EXPECT_EQ(i.antes, antes[size_t(i.linha - 1)]) << i.linha;
        EXPECT_EQ(i.depois, proposta->PrecoDaLinha(i.linha)) << i.linha;
    }
    HistoricoPrecos historico;
    // Everything noted between Comeca and Fecha forms one step, so a single Desfaz must bring all
    // the rows back.
    historico.Comeca(ColItens::Valor);
    for (const ItemPrecificado& i : feito.precificados) historico.Anota(i, ColItens::Valor);
    historico.Fecha();
    const HistoricoPrecos::Passo* passo = historico.Desfaz(*proposta);
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(passo->linhas.size(), feito.precificados.size());
    // Goes over all the item rows, not just the priced ones, to show that undoing disturbs none of
    // the others.
    for (int l = 1; l < proposta->itens.Linhas(); ++l) EXPECT_EQ(proposta->PrecoDaLinha(l), antes[size_t(l - 1)]) << l;
    EXPECT_FALSE(historico.PodeDesfazer());
}

// Whether the screen must ask: only when an item with a value or a brand would get another
// price from the sources.
struct CasoDigitado {
    const char* nome;
    // Typed over the quotation as loaded (its L1, row 10, holds 2 and "Digitada").
    std::vector<std::tuple<int, const char*, const char*>> digita;
    bool pergunta;
};

void PrintTo(const CasoDigitado& c, std::ostream* os) { *os << c.nome; }

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from Test
// and a second Test base would make the class ambiguous.
class DigitadosTest : public ReaproveitamentoTeste, public ::testing::WithParamInterface<CasoDigitado> {};

TEST_P(DigitadosTest, PerguntaSoQuandoTrocaria)
{
    CarregaArquivo(m_atual);
    // Typed after the load, so the rows given here replace what the quotation brought, L1's 2 and
    // "Digitada" included.
    for (const auto& [linha, valor, marca] : GetParam().digita)
        proposta->PrecificaItem(linha, QString::fromUtf8(valor), QString::fromUtf8(marca), true);
    EXPECT_EQ(HaPrecosDigitadosASubstituir(*proposta, Fontes()), GetParam().pergunta);
}

// The sources offer 3,457 and "Marca Cola" for row 10, so the loaded 2 raises the question and the
// same price typed does not. Blanking row 10 leaves the decision to the other row: row 5 is C5,
// which has no source, while in row 1 a typed brand is enough, as C1 has a price. A value of 0
// with no brand counts as nothing typed.
INSTANTIATE_TEST_SUITE_P(
    Casos, DigitadosTest,
    ::testing::Values(CasoDigitado{"DigitadoComOutroPreco", {}, true},
                      CasoDigitado{"DigitadoComOMesmoPreco", {{10, "3,457", "Marca Cola"}}, false},
                      CasoDigitado{"NadaDigitado", {{10, "", ""}}, false},
                      CasoDigitado{"DigitadoSemFonte", {{10, "", ""}, {5, "4", "Minha"}}, false},
                      CasoDigitado{"SoMarcaDigitada", {{10, "", ""}, {1, "", "Outra"}}, true},
                      CasoDigitado{"ValorZeroNaoEhDigitado", {{10, "0", ""}}, false}),
    [](const ::testing::TestParamInfo<CasoDigitado>& i) { return std::string(i.param.nome); });

// In lots: each lot worked out and confirmed as the import confirms it, a value of four
// decimals kept with three, the typed L1 kept, and the lot of the first item left without a
// value current.
TEST_F(ReaproveitamentoTeste, LotesPreenchidosEConfirmados)
{
    Carrega({{.codigo = "C1", .unidade = "UNIDADE", .descricao = "Caneta azul", .lote = 1},
             {.codigo = "C3", .unidade = "UNIDADE", .descricao = "Lápis preto", .lote = 1},
             {.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha", .lote = 2},
             {.codigo = "C5", .unidade = "UNIDADE", .descricao = "Tesoura escolar", .lote = 2},
             {.codigo = "C4", .unidade = "UNIDADE", .descricao = "Grampeador de mesa", .lote = 3},
             {.codigo = "L1", .unidade = "UNIDADE", .descricao = "Cola branca", .valor = "2", .marca = "Digitada", .lote = 3}});
    ASSERT_EQ(proposta->vista, VistaProposta::ListaLotes);
    // The value of C5 has four decimals on purpose: 1,2345 is kept in a lot as 1,235.
    const ReaproveitamentoAplicado feito = Aplica(Fontes(Lista("C5;UNIDADE;1,2345;Marca X\r\n")), false);
    ASSERT_TRUE(feito.ok) << feito.mensagem.toStdString();
    EXPECT_EQ(proposta->vista, VistaProposta::ListaLotes);
    // In lots no item rows are reported as priced, although four items were filled.
    EXPECT_TRUE(feito.precificados.empty());
    // In the order of the items in the quotation, through the three lots. The blank third entry is
    // C6, for which there is no price.
    const std::vector<std::tuple<const char*, const char*, const char*>> copia = {
        {"1,5000", "Marca Um", "15,0000"}, {"0,9500", "Marca Nova", "9,5000"}, {"", "", ""},
        {"1,2350", "Marca X", "12,3500"},  {"30,0000", "Marca Quatro", "300,0000"}, {"2,0000", "Digitada", "20,0000"}};
    for (size_t k = 0; k < copia.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const int n = int(k) + 1;
        if (std::get<0>(copia[k])[0] == 0) {
            // Checked as an amount and not as text: the cell of an item without a price fails only
            // if it holds more than zero.
            EXPECT_FALSE(NumeroTexto::LeDinheiroOuZero(proposta->copia.Texto(n, ColCopia::Valor)).DecimosMilesimos() > 0);
            continue;
        }
        EXPECT_EQ(proposta->copia.Texto(n, ColCopia::Valor), std::get<0>(copia[k]));
        EXPECT_EQ(proposta->copia.Texto(n, ColCopia::Marca), QString::fromUtf8(std::get<1>(copia[k])));
        EXPECT_EQ(proposta->copia.Texto(n, ColCopia::Total), std::get<2>(copia[k]));
    }
    // Lot 1 adds 15,00 and 9,50. Lot 2 has just the 12,35 of C5, as C6 has no price. Lot 3 adds
    // 300,00 and the 20,00 of the typed L1.
    EXPECT_EQ(proposta->lotes.Texto(1, ColLotes::Valor), "24,5000");
    EXPECT_EQ(proposta->lotes.Texto(2, ColLotes::Valor), "12,3500");
    EXPECT_EQ(proposta->lotes.Texto(3, ColLotes::Valor), "320,0000");
    // With the list of lots shown this is a row of lots, not of items: C6 is the third item but
    // belongs to lot 2.
    EXPECT_EQ(feito.linhaAtual, 2);
    EXPECT_TRUE(proposta->valoresNaoGravados);
    EXPECT_EQ(feito.resultado.Preenchidos(), 4);
    EXPECT_EQ(feito.resultado.mantidos, 1);

    // Opening a lot shows its confirmed values, as after confirming it by hand.
    ASSERT_TRUE(ops->lotes.Abre(2));
    // Row 2 within the open lot, below C6; in the whole quotation C5 is the fourth item.
    EXPECT_EQ(Celula(2, ColItens::Codigo), "C5");
    EXPECT_EQ(Celula(2, ColItens::Valor), "1,2350");
    EXPECT_EQ(Celula(2, ColItens::Marca), "Marca X");
}

// Refusals: nothing of the proposal changes, and the message says why.
struct CasoRecusa {
    const char* nome;
    std::vector<Item> itens;
    const char* lista; // the lines of the price list
    QString mensagem;  // what the refusal contains
    bool porItem;      // faults by item, under the fill's own heading
};

void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

class RecusaTest : public ReaproveitamentoTeste, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaTest, NadaMuda)
{
    const CasoRecusa& c = GetParam();
    Carrega(c.itens);
    // Taken after the load, so that it holds the quotation as the person would see it before the
    // fill.
    const Retrato antes = Agora();
    const FontesPrecos fontes = LeFontesPrecos({.caminhos = {}, .listaPrecos = Lista(c.lista), .ehCadastro = {}});
    // The list itself has to be readable, so that the refusal tested comes from applying the
    // prices and not from reading them.
    ASSERT_TRUE(fontes.lista.has_value());
    // Replacing is allowed, so a typed item such as A1 of the first case would really be changed
    // if the refusal came too late.
    const ReaproveitamentoAplicado feito = Aplica(fontes, true);
    EXPECT_FALSE(feito.ok);
    EXPECT_TRUE(feito.mensagem.contains(c.mensagem)) << feito.mensagem.toStdString();
    // Checks both ways: faults by item must carry the heading, and the refusal over the total must
    // not.
    EXPECT_EQ(feito.mensagem.startsWith(TextosReaproveitamento::Recusa), c.porItem);
    EXPECT_TRUE(feito.precificados.empty());
    EXPECT_EQ(Agora(), antes);
}

// 30 is the length of the brand of digits used in the cases below, so the two have to change
// together.
const QString kMarcaLonga = PlanilhaTextos::MarcaLonga.arg(30).arg(27);

// The fault is in A2 while A1 can be filled, so a fill that wrote A1 and then stopped would show
// up in the comparison. In the total case 999999999 times the same value comes to nearly 10^18. In
// the last case 0,0004 kept with three decimals becomes zero, and it is refused instead of being
// stored as no price.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaTest,
    ::testing::Values(
        CasoRecusa{"MarcaLongaNaGradeDeItens",
                   {{.codigo = "A1", .valor = "3", .marca = "Minha"}, {.codigo = "A2"}},
                   "A1;UNIDADE;1;Marca X\r\nA2;UNIDADE;2;123456789012345678901234567890\r\n",
                   PlanilhaTextos::PrefixoLinha.arg(2) + kMarcaLonga, true},
        CasoRecusa{"MarcaLongaNosLotes", {{.codigo = "A1", .lote = 1}, {.codigo = "A2", .lote = 2}},
                   "A2;UNIDADE;2;123456789012345678901234567890\r\n", PlanilhaTextos::PrefixoLinha.arg(2) + kMarcaLonga,
                   true},
        CasoRecusa{"TotalForaDoLimiteNaGradeDeItens",
                   {{.codigo = "A1", .quantidade = "1"}, {.codigo = "A2", .quantidade = "999999999"}},
                   "A1;UNIDADE;1;X\r\nA2;UNIDADE;999999999;X\r\n", QString::fromUtf16(TextoDadosInconsistentes), false},
        CasoRecusa{"ValorQueOLoteZera", {{.codigo = "A1", .lote = 1}, {.codigo = "A2", .lote = 1}},
                   "A1;UNIDADE;1;X\r\nA2;UNIDADE;0,0004;X\r\n",
                   PlanilhaTextos::PrefixoLinha.arg(2) + PlanilhaTextos::ValorLoteZerado.arg("0,0004"), true}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST_F(ReaproveitamentoTeste, SemCotacaoOuComLoteAbertoRecusado)
{
    const FontesPrecos fontes = Fontes();
    // Nothing has been loaded yet, so there is no quotation to fill.
    ReaproveitamentoAplicado feito = Aplica(fontes, false);
    EXPECT_FALSE(feito.ok);
    EXPECT_EQ(feito.mensagem, TextosReaproveitamento::SemCotacao);

    Carrega({{.codigo = "C1", .unidade = "UNIDADE", .descricao = "Caneta azul", .lote = 1}});
    ASSERT_TRUE(ops->lotes.Abre(1));
    // Taken with the lot already open, so that the changes made by opening it are not put down to
    // the fill.
    const Retrato antes = Agora();
    feito = Aplica(fontes, false);
    EXPECT_FALSE(feito.ok);
    EXPECT_EQ(feito.mensagem, TextosReaproveitamento::LoteAberto);
    EXPECT_EQ(Agora(), antes);
}

TEST_F(ReaproveitamentoTeste, NadaCasaNadaMuda)
{
    Carrega({{.codigo = "Z1"}, {.codigo = "Z2"}});
    const Retrato antes = Agora();
    const ReaproveitamentoAplicado feito = Aplica(Fontes(), true);
    // Finding nothing is a success, not a refusal, and still gives a summary, with a count of 0.
    ASSERT_TRUE(feito.ok) << feito.mensagem.toStdString();
    // Covers the flag for unsaved values too: a fill that priced nothing must not mark the
    // proposal as changed.
    EXPECT_EQ(Agora(), antes);
    EXPECT_TRUE(feito.precificados.empty());
    EXPECT_EQ(feito.resultado.Preenchidos(), 0);
    EXPECT_EQ(feito.resultado.semValor, 2);
    // Both items lack a value, so the first row becomes the current one.
    EXPECT_EQ(feito.linhaAtual, 1);
    EXPECT_TRUE(feito.resumo.startsWith(TextosReaproveitamento::Preenchidos.arg(0)));
}

// The items the matching reads: the item rows, or with lots every item of the working copy,
// each with the unit as the quotation has it in full.
TEST_F(ReaproveitamentoTeste, ItensDaGradeOuDaCopia)
{
    // The first item is in lot 2 and the second in lot 1, to show that the items come in the order
    // of the quotation and not lot by lot.
    Carrega({{.codigo = "A1", .unidade = "PACOTE", .lote = 2}, {.codigo = "A2", .unidade = "CAIXA", .valor = "3", .lote = 1}});
    const std::vector<ItemCotacao> itens = ItensParaReaproveitar(*proposta);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].codigo, "A1");
    EXPECT_EQ(itens[0].unidade, "PACOTE");
    // The lot travels as text, so it is read as a number before being compared.
    EXPECT_EQ(NumeroTexto::LeInteiroInicial(itens[0].lote), 2);
    EXPECT_EQ(itens[1].codigo, "A2");
    // Compared as amounts, so the test does not depend on how many decimals the copy shows.
    EXPECT_EQ(NumeroTexto::LeDinheiroOuZero(itens[1].valor), *NumeroTexto::LeDinheiro(u"3"));
}

} // namespace
