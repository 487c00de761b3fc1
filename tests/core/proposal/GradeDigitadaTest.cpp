/*
 * Acts on the proposal grid as a supplier would, by typing, pasting and moving, then checks the
 * cells, totals, messages and files that result. Carrega fills the screen, VaiPara, Digita and
 * Preenche work on the grid, and tela receives the commands. pessoa plays the person at the
 * screen: it holds the queued answers and records the messages shown. Loading can show messages of
 * its own, so the tests call pessoa.Limpa before the step whose messages they compare.
 */
#include "TelaPropostaTeste.h"

#include "core/common/Avisos.h"

#include <QDir>

using namespace TextosProposta;

namespace {

const QString kAviso = QStringLiteral("Foram encontrados dados inconsistentes. Valor maior do que o suportado!");
// The adjacent literals join into one name, 112223330001812019000123.LCT.
const QString kArquivo = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

// What the supplier typed, and where it goes when the grid did not lose the focus.
class GradeDigitadaTest : public TelaPropostaTeste {
protected:
    // Used to prove that a refused proposal left no file. The name must stay the one the loaded
    // quotation produces, since an absence check on a wrong path would pass without testing
    // anything.
    QString Proposta() { return QDir(programa.filePath("Arquivos")).filePath(kArquivo); }

    // Leaves lot 1 open with two items that have quantities but no values, and no messages
    // recorded, so a test sees just what its own steps cause.
    void CarregaLotes()
    {
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
        tela->AbreLote(1);
        pessoa.Limpa();
    }
};

// --- the next key after the screen moved the current cell itself ---

struct CasoZero {
    const char* nome;
    // The row that gets the value before the file is asked for; the zero that stops the command is
    // always found in row 1.
    int linhaDigitada;
    const char* digitado;
};

class CelulaNovaDoZeroTest : public GradeDigitadaTest, public ::testing::WithParamInterface<CasoZero> {};

// Generating with a zero value in the lot warns and puts the current cell on that zero. The next
// key must then start a new value, although no click or arrow key brought the supplier there.
TEST_P(CelulaNovaDoZeroTest, TeclaDepoisDoAvisoSubstituiOZero)
{
    const auto& c = GetParam();
    CarregaLotes();
    VaiPara(c.linhaDigitada, ColItens::Valor);
    Digita(c.digitado);
    tela->ClicaCmd_GerarArq();
    ASSERT_EQ(pessoa.Textos(), QStringList{ValorZerado});
    ASSERT_EQ(tela->Grid_DadosArq().LinhaAtual(), 1);
    // The command formats the grid before it refuses, so an empty or "0" cell reads 0,0000 by now.
    ASSERT_EQ(Item(1, ColItens::Valor), "0,0000");

    // A click on the cell already current moves nothing: the window sends no event.
    Digita("7");
    // Replaced, not extended: a key added to the old text would give "0,00007".
    EXPECT_EQ(Item(1, ColItens::Valor), "7");
}

// In the first case row 2 gets the 5, so the screen has to move up to the empty row 1. In the
// second the zero is typed in row 1 itself and the current cell does not change, yet the next key
// must replace it all the same.
INSTANTIATE_TEST_SUITE_P(Casos, CelulaNovaDoZeroTest,
                         ::testing::Values(CasoZero{"ZeroEmOutraLinha", 2, "5"},
                                           CasoZero{"ZeroNaCelulaJaAtual", 1, "0"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Row 0 is the header and holds no item. A key pressed there goes to row 1 of the same column and
// replaces the 1234 loaded in it.
TEST_F(GradeDigitadaTest, TeclaNoCabecalhoVaiParaALinhaUmESubstitui)
{
    Carrega({{.codigo = "A", .quantidade = "3", .valor = "1234"}});
    tela->Grid_DadosArq().DefineCelulaAtual(0, ColItens::Valor);
    Digita("7");
    EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), 1);
    EXPECT_EQ(Item(1, ColItens::Valor), "7");
}

// Opening a lot makes the Valor cell of row 1 current, ready to be typed over without a click.
TEST_F(GradeDigitadaTest, AbrirUmLoteDeixaOValorDoPrimeiroItemAtual)
{
    CarregaLotes();
    EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), 1);
    EXPECT_EQ(tela->Grid_DadosArq().ColunaAtual(), ColItens::Valor);
    Digita("7");
    EXPECT_EQ(Item(1, ColItens::Valor), "7");
}

// --- every command reads the grid as the supplier left it ---

enum class Comando { Imprimir, Salvar, Gerar, Exportar };

struct CasoComando {
    const char* nome;
    Comando comando;
};

class ComandoLeAGradeTest : public GradeDigitadaTest, public ::testing::WithParamInterface<CasoComando> {};

// A value can still be raw text when a command arrives, because moving to a distant row does not
// format the row left behind. Each command must format and total the whole grid first, even when
// it then stops or is cancelled.
TEST_P(ComandoLeAGradeTest, FormataETotalizaAntesDeAgir)
{
    std::vector<CotacaoProposta::Item> itens(8, CotacaoProposta::Item{.codigo = "X", .quantidade = "10"});
    Carrega(itens);
    VaiPara(3, ColItens::Valor);
    Digita("5");
    // Row 7 in the same column: only the row next to it is formatted by the move.
    VaiPara(7, ColItens::Valor);
    // Proves the starting point: if the move had already formatted row 3, the checks after the
    // command would say nothing about the command.
    ASSERT_EQ(Item(3, ColItens::Valor), "5");
    pessoa.Limpa();
    pessoa.arquivosSalvar = {QString()}; // the spreadsheet's dialog is cancelled

    switch (GetParam().comando) {
    case Comando::Imprimir: tela->Imprimir(); break;
    case Comando::Salvar: tela->Salvar(); break; // no validity date: stops before writing
    case Comando::Gerar: tela->ClicaCmd_GerarArq(); break;
    case Comando::Exportar: tela->ExportarPlanilha(); break;
    }
    EXPECT_EQ(Item(3, ColItens::Valor), "5,0000");
    // Quantity 10 times 5,0000. It is the only row with a value, so the proposal's total is the
    // same 50,0000.
    EXPECT_EQ(Item(3, ColItens::Total), "50,0000");
    // A row with a quantity and no value gets a zero total, not an empty cell.
    EXPECT_EQ(Item(4, ColItens::Total), "0,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "50,0000");
}

INSTANTIATE_TEST_SUITE_P(Casos, ComandoLeAGradeTest,
                         ::testing::Values(CasoComando{"Imprimir", Comando::Imprimir},
                                           CasoComando{"Salvar", Comando::Salvar},
                                           CasoComando{"Gerar", Comando::Gerar},
                                           CasoComando{"Exportar", Comando::Exportar}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The value is typed and printed with no move in between, so the page can only be right if
// printing takes in the cell being edited.
TEST_F(GradeDigitadaTest, PaginaImpressaTrazOValorDigitadoSemSairDaGrade)
{
    Carrega({{.codigo = "A", .quantidade = "12,25"}, {.codigo = "B", .quantidade = "1"}});
    VaiPara(1, ColItens::Valor);
    Digita("88770,635");
    tela->Imprimir();
    QFile pagina(programa.filePath("PROPOSTA.HTML"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(pagina.readAll());
    EXPECT_TRUE(html.contains("88.770,6350")) << html.toStdString();
    // 12,25 × 88.770,635 = 1.087.440,27875, rounded to four places as 1.087.440,2788.
    EXPECT_TRUE(html.contains("1.087.440,2788"));
}

// --- totals beyond the money range ---

TEST_F(GradeDigitadaTest, TotalAlemDoLimiteAvisaENaoGravaNada)
{
    Carrega({{.codigo = "A", .quantidade = "1000000000000"}, {.codigo = "B", .quantidade = "1"}});
    Preenche(1, "999999999,9999", "Acme");
    Preenche(2, "1", "Bravo");
    // With a validity date in the box, a missing date cannot be what stops the commands below.
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
    EXPECT_EQ(pessoa.mensagens.value(0).icone, Icone::Erro);
    // The exact product, and no smaller total beside it.
    EXPECT_EQ(Item(1, ColItens::Total), "999.999.999.999.900.000.000,0000");
    // The total is left blank: adding only the rows that fit would show 1,0000, a plausible but
    // wrong figure.
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "");

    // The three members share one signature, so one loop can call them by pointer. Each must give
    // the warning again on its own and open no page, since an earlier warning does not settle the
    // matter.
    for (auto comando : {&TelaProposta::ClicaCmd_GerarArq, &TelaProposta::Salvar, &TelaProposta::Imprimir}) {
        pessoa.Limpa();
        (tela.get()->*comando)();
        EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
        EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Proposta()));
    // The refusals leave both items in the grid for the supplier to correct.
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
}

TEST_F(GradeDigitadaTest, LoteComTotalAlemDoLimiteFicaSemValorEAvisa)
{
    Carrega({{.codigo = "L1-a", .quantidade = "1", .valor = "1", .total = "2", .lote = 1},
             {.codigo = "L2-a", .quantidade = "1", .valor = "1", .total = "1.000.000.000.000.000", .lote = 2},
             {.codigo = "L2-b", .quantidade = "1", .valor = "1", .total = "3", .lote = 2}});
    // The range warning comes first, then the usual request to choose a lot.
    EXPECT_EQ(pessoa.Textos(), (QStringList{kAviso, EscolhaLote}));
    EXPECT_EQ(Lote(1, ColLotes::Valor), "2,000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), ""); // not 3,000, not zero

    // The lot writer refuses it as well: nothing goes to the file.
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
    EXPECT_FALSE(QFile::exists(Proposta()));
}

// The quantity 1.000.000.000.000 times 999.999.999 passes the limit inside an open lot. Going back
// to the list must be refused with the typed value still in place.
TEST_F(GradeDigitadaTest, LoteComTotalAlemDoLimiteNaoVoltaParaALista)
{
    Carrega({{.codigo = "L1-a", .quantidade = "1000000000000", .lote = 1}});
    tela->AbreLote(1);
    Preenche(1, "999999999", "");
    tela->LostFocusGrid_DadosArq();
    // Losing the focus has already warned once; clearing here leaves only the warning given by the
    // return itself.
    pessoa.Limpa();
    tela->ClicaCmd_Voltar();
    EXPECT_EQ(pessoa.Textos(), QStringList{kAviso}); // no question, and the lot stays open
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_EQ(Item(1, ColItens::Valor), "999.999.999,0000");
}

// --- pasting ---

struct CasoColagem {
    const char* nome;
    int linha;
    int coluna;
    const char* texto;
    std::vector<const char*> depois; // the column's cells, rows 1 to 3
    // Whether the pasted text was cut to fit, which must be told once per paste and not once per
    // line.
    bool excedeu;
};

class ColagemTest : public GradeDigitadaTest, public ::testing::WithParamInterface<CasoColagem> {};

TEST_P(ColagemTest, ColaPelasRegrasDasTeclas)
{
    const auto& c = GetParam();
    Carrega({{.codigo = "A", .quantidade = "2", .valor = "9", .marca = "Velha"},
             {.codigo = "B", .quantidade = "2", .valor = "9", .marca = "Velha"},
             {.codigo = "C", .quantidade = "2", .valor = "9", .marca = "Velha"}});
    VaiPara(c.linha, c.coluna);
    pessoa.Limpa();
    tela->ColaGrid_DadosArq(QString::fromUtf8(c.texto));
    // Compares all three rows, so a paste that spills into a neighbouring row is caught; depois
    // therefore needs exactly three entries.
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(Item(l, c.coluna).toStdString(), std::string(c.depois[size_t(l - 1)])) << l;
    EXPECT_EQ(pessoa.Textos(), c.excedeu ? QStringList{TamanhoExcedido} : QStringList{});
}

// In a block, each row the paste moves on from is formatted, while the last stays as typed: 1,5 /
// 2 / 3 gives 1,5000, 2,0000 and a raw 3. A value keeps nine whole digits, so 12345678901 becomes
// 123.456.789,0000. Lines beyond the last row and columns after the first tab are dropped.
INSTANTIATE_TEST_SUITE_P(
    Casos, ColagemTest,
    ::testing::Values(
        CasoColagem{"UmaLinhaSubstituiACelula", 1, ColItens::Valor, "12,5", {"12,5", "9,0000", "9,0000"}, false},
        CasoColagem{"SoAPrimeiraLinhaDeUmaCelula", 2, ColItens::Marca, "Acme\n", {"Velha", "Acme", "Velha"}, false},
        CasoColagem{"PontoDeMilharESimboloCaem", 1, ColItens::Valor, "R$ 1.234,50", {"1234,50", "9,0000", "9,0000"},
                    false},
        CasoColagem{"SegundaVirgulaNaoEntra", 1, ColItens::Valor, "1,2,3", {"1,23", "9,0000", "9,0000"}, false},
        CasoColagem{"BlocoDescePelaColuna", 1, ColItens::Valor, "1,5\r\n2\r\n3\r\n", {"1,5000", "2,0000", "3"}, false},
        CasoColagem{"BlocoParaNoFimDaGrade", 2, ColItens::Marca, "X\nY\nZ\nW", {"Velha", "X", "Y"}, false},
        CasoColagem{"ColunasDaPlanilhaAlemDaPrimeiraFicam", 2, ColItens::Marca, "X\tLixo\nY\t", {"Velha", "X", "Y"},
                    false},
        CasoColagem{"LinhaLongaDemaisAvisaUmaVez", 1, ColItens::Valor, "12345678901\n99999999999",
                    {"123.456.789,0000", "999999999", "9,0000"}, true},
        CasoColagem{"ForaDasColunasEditadasNada", 1, ColItens::Descricao, "zz",
                    {"Caneta esferográfica azul", "Caneta esferográfica azul", "Caneta esferográfica azul"}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- leaving with typed values ---

enum class Depois { Nada, Digita, Apaga, Gera, Cancela, CarregaOutro, ConfirmaLote };

struct CasoSaida {
    const char* nome;
    Depois acao;
    // Whether leaving must ask first.
    bool pergunta;
};

class SaidaTest : public GradeDigitadaTest, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaTest, PerguntaSoQuandoHaValoresNaoGravados)
{
    const auto& c = GetParam();
    // Lots take another path: the values are typed inside the lot and confirmed by going back to
    // the list. That confirmation does not write the file, so leaving must still ask.
    if (c.acao == Depois::ConfirmaLote) {
        CarregaLotes();
        Preenche(1, "1", "");
        Preenche(2, "1", "");
        pessoa.respostas = {Resposta::Sim};
        tela->ClicaCmd_Voltar();
    } else {
        Carrega({{.codigo = "A", .quantidade = "2", .marca = "Velha"}});
        if (c.acao != Depois::Nada) Preenche(1, "3", "Nova");
    }
    // Set in every case: Gera needs it to write the file, and NadaDigitado shows that a date alone
    // raises no question.
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    switch (c.acao) {
    case Depois::Apaga:
        pessoa.respostas = {Resposta::Sim};
        // Cancelling and loading again discards what Preenche typed, so the erased brand is the
        // only change left to ask about.
        tela->Cancelar();
        Carrega({{.codigo = "A", .quantidade = "2", .marca = "Velha"}});
        VaiPara(1, ColItens::Marca);
        tela->TeclaBaixoGrid_DadosArq(46);
        break;
    case Depois::Gera: tela->ClicaCmd_GerarArq(); break;
    case Depois::Cancela:
        pessoa.respostas = {Resposta::Sim};
        tela->Cancelar();
        break;
    case Depois::CarregaOutro:
        pessoa.respostas = {Resposta::Sim};
        Carrega({{.codigo = "B"}});
        break;
    default: break;
    }
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Nao};
    // With No queued, ConfirmaSaida returns false only if it really asked; with nothing to lose it
    // returns true without a message.
    EXPECT_EQ(tela->ConfirmaSaida(), !c.pergunta);
    if (!c.pergunta) {
        EXPECT_TRUE(pessoa.mensagens.isEmpty());
        return;
    }
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, ValoresNaoGravados);
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNao);
    // The No changed nothing, so the same question comes again and Yes lets the supplier leave.
    pessoa.respostas = {Resposta::Sim};
    EXPECT_TRUE(tela->ConfirmaSaida());
}

INSTANTIATE_TEST_SUITE_P(Casos, SaidaTest,
                         ::testing::Values(CasoSaida{"NadaDigitado", Depois::Nada, false},
                                           CasoSaida{"ValorEMarcaDigitados", Depois::Digita, true},
                                           CasoSaida{"MarcaApagada", Depois::Apaga, true},
                                           CasoSaida{"PropostaGerada", Depois::Gera, false},
                                           CasoSaida{"TelaLimpaPeloF4", Depois::Cancela, false},
                                           CasoSaida{"OutraCotacaoCarregada", Depois::CarregaOutro, false},
                                           CasoSaida{"LoteConfirmadoSemGerar", Depois::ConfirmaLote, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
