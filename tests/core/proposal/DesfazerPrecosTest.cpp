// Undoing and redoing prices in the rows in view, and pasting a block of two columns.
#include "TelaPropostaTeste.h"

#include <functional>

using namespace TextosProposta;

namespace {

// What a person sees of the prices: each row's value, brand and total, and the total label.
struct Precos {
    std::vector<QString> linhas;
    QString total;
    bool operator==(const Precos&) const = default;
};

void PrintTo(const Precos& p, std::ostream* os)
{
    for (const QString& l : p.linhas) *os << l.toStdString() << " | ";
    *os << "total " << p.total.toStdString();
}

class DesfazerPrecosTest : public TelaPropostaTeste {
public:
    void Responde(Resposta resposta) { pessoa.respostas = {resposta}; }
    void CarregaOutro()
    {
        Carrega({{.codigo = "X", .quantidade = "1", .valor = "2"}, {.codigo = "Y", .quantidade = "1", .valor = "3"},
                 {.codigo = "Z", .quantidade = "1", .valor = "4"}});
    }

protected:
    void CarregaTres()
    {
        Carrega({{.codigo = "A", .quantidade = "2", .valor = "9", .marca = "Velha"},
                 {.codigo = "B", .quantidade = "3", .valor = "", .marca = ""},
                 {.codigo = "C", .quantidade = "4", .valor = "1,5", .marca = "Outra"}});
        // Every row totalled, as leaving the grid does: the steps then change only their own.
        tela->LostFocusGrid_DadosArq();
        pessoa.Limpa();
    }

    Precos Le()
    {
        Precos p;
        for (int l = 1; l < tela->Grid_DadosArq().Linhas(); ++l)
            p.linhas.push_back(Item(l, ColItens::Valor) + u'/' + Item(l, ColItens::Marca) + u'/'
                               + Item(l, ColItens::Total));
        p.total = Texto(ControleProposta::Label_Total);
        return p;
    }
};

// --- undo and redo, a step at a time ---

struct CasoPasso {
    const char* nome;
    int linha, coluna;                   // where the step starts
    std::function<void(TelaPropostaTeste&, TelaProposta&)> passo; // the step, left committed
};

class PassoDesfeitoTest : public DesfazerPrecosTest, public ::testing::WithParamInterface<CasoPasso> {};

TEST_P(PassoDesfeitoTest, DesfazVoltaAoAntesERefazAoDepois)
{
    CarregaTres();
    const auto& c = GetParam();
    VaiPara(c.linha, c.coluna);
    const Precos antes = Le();
    EXPECT_FALSE(tela->PodeDesfazer());

    c.passo(*this, *tela);
    // The step is committed as leaving the grid does.
    tela->LostFocusGrid_DadosArq();
    const Precos depois = Le();
    ASSERT_NE(depois, antes);
    ASSERT_TRUE(tela->PodeDesfazer());

    tela->Desfazer();
    EXPECT_EQ(Le(), antes);
    EXPECT_FALSE(tela->PodeDesfazer());
    EXPECT_TRUE(tela->PodeRefazer());
    EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), c.linha);
    EXPECT_EQ(tela->Grid_DadosArq().ColunaAtual(), c.coluna);
    // Nothing more to undo changes nothing.
    tela->Desfazer();
    EXPECT_EQ(Le(), antes);

    tela->Refazer();
    EXPECT_EQ(Le(), depois);
    EXPECT_FALSE(tela->PodeRefazer());
    EXPECT_TRUE(tela->ValoresNaoGravados());
    EXPECT_TRUE(pessoa.Textos().isEmpty()) << pessoa.Textos().join(u'|').toStdString();
}

void Digita(TelaProposta& tela, const QString& texto)
{
    for (QChar c : texto) tela.TeclaGrid_DadosArq(c.unicode());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PassoDesfeitoTest,
    ::testing::Values(
        CasoPasso{"ValorDigitado", 2, ColItens::Valor, [](auto&, TelaProposta& t) { Digita(t, QStringLiteral("12,5")); }},
        CasoPasso{"ValorDigitadoComBackspace", 1, ColItens::Valor,
                  [](auto&, TelaProposta& t) {
                      Digita(t, QStringLiteral("77"));
                      t.TeclaGrid_DadosArq(8);
                  }},
        CasoPasso{"MarcaDigitada", 3, ColItens::Marca, [](auto&, TelaProposta& t) { Digita(t, QStringLiteral("Acme")); }},
        CasoPasso{"DeleteNoValor", 1, ColItens::Valor, [](auto&, TelaProposta& t) { t.TeclaBaixoGrid_DadosArq(46); }},
        CasoPasso{"DeleteNaMarca", 3, ColItens::Marca, [](auto&, TelaProposta& t) { t.TeclaBaixoGrid_DadosArq(46); }},
        CasoPasso{"ColagemDeUmaCelula", 3, ColItens::Valor,
                  [](auto&, TelaProposta& t) { t.ColaGrid_DadosArq(QStringLiteral("4")); }},
        // Three rows pasted are one step.
        CasoPasso{"ColagemDeMuitasLinhas", 1, ColItens::Valor,
                  [](auto&, TelaProposta& t) { t.ColaGrid_DadosArq(QStringLiteral("1\n2\n3\n")); }},
        CasoPasso{"ColagemDeDuasColunas", 1, ColItens::Valor,
                  [](auto&, TelaProposta& t) { t.ColaGrid_DadosArq(QStringLiteral("1\tAlfa\n2\tBeta\n")); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DesfazerPrecosTest, CadaCelulaDigitadaEUmPassoDesfeitoDoUltimoAoPrimeiro)
{
    CarregaTres();
    VaiPara(1, ColItens::Valor);
    const Precos inicio = Le();
    Digita("5");
    VaiPara(2, ColItens::Valor);
    const Precos umDigitado = Le();
    Digita("6");
    VaiPara(3, ColItens::Valor);
    const Precos doisDigitados = Le();
    Digita("7");
    VaiPara(1, ColItens::Marca);
    const Precos tresDigitados = Le();
    ASSERT_NE(inicio, umDigitado);
    ASSERT_NE(umDigitado, doisDigitados);
    ASSERT_NE(doisDigitados, tresDigitados);

    tela->Desfazer();
    EXPECT_EQ(Le(), doisDigitados);
    tela->Desfazer();
    EXPECT_EQ(Le(), umDigitado);
    tela->Refazer();
    EXPECT_EQ(Le(), doisDigitados);
    // Something new priced leaves nothing to redo.
    VaiPara(3, ColItens::Marca);
    Digita("Z");
    EXPECT_FALSE(tela->PodeRefazer());
    tela->Refazer();
    EXPECT_EQ(Item(3, ColItens::Marca), "Z");
    tela->Desfazer();
    tela->Desfazer();
    tela->Desfazer();
    EXPECT_EQ(Le(), inicio);
}

// Ctrl+Z while still typing in the cell commits it first: redoing brings the price back
// with its total, not the bare text.
TEST_F(DesfazerPrecosTest, DesfazerAindaNaCelulaDigitada)
{
    CarregaTres();
    VaiPara(2, ColItens::Valor);
    const Precos antes = Le();
    Digita("12");
    tela->Desfazer();
    EXPECT_EQ(Le(), antes);
    tela->Refazer();
    EXPECT_EQ(Item(2, ColItens::Valor), "12,0000");
    EXPECT_EQ(Item(2, ColItens::Total), "36,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "60,0000"); // 18 + 36 + 6
}

// --- what forgets the steps ---

struct CasoEsquece {
    const char* nome;
    std::function<void(DesfazerPrecosTest&, TelaProposta&)> acao;
};

class EsqueceTest : public DesfazerPrecosTest, public ::testing::WithParamInterface<CasoEsquece> {};

TEST_P(EsqueceTest, NadaFicaParaDesfazer)
{
    CarregaTres();
    VaiPara(1, ColItens::Valor);
    Digita("5");
    VaiPara(2, ColItens::Valor);
    ASSERT_TRUE(tela->PodeDesfazer());

    GetParam().acao(*this, *tela);
    EXPECT_FALSE(tela->PodeDesfazer());
    EXPECT_FALSE(tela->PodeRefazer());
    const Precos agora = Le();
    tela->Desfazer();
    EXPECT_EQ(Le(), agora);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EsqueceTest,
    ::testing::Values(// Cancelar over typed values asks first; answered Sim, it clears them.
                      CasoEsquece{"Cancelar",
                                  [](DesfazerPrecosTest& f, TelaProposta& t) {
                                      f.Responde(Resposta::Sim);
                                      t.Cancelar();
                                  }},
                      CasoEsquece{"OutroArquivo", [](DesfazerPrecosTest& f, TelaProposta&) { f.CarregaOutro(); }},
                      // Undone and then forgotten: nothing to redo either.
                      CasoEsquece{"DesfeitoEOutroArquivo",
                                  [](DesfazerPrecosTest& f, TelaProposta& t) {
                                      t.Desfazer();
                                      f.CarregaOutro();
                                  }}),
    [](const auto& info) { return std::string(info.param.nome); });

class DesfazerNoLoteTest : public DesfazerPrecosTest {
protected:
    void SetUp() override
    {
        DesfazerPrecosTest::SetUp();
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
                 {.codigo = "L2-a", .quantidade = "5", .lote = 2},
                 {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
        pessoa.Limpa();
    }
    void AbreLote(int linha)
    {
        tela->Grid_Atualizacao().DefineCelulaAtual(linha, 0);
        tela->RowColChangeGrid_Atualizacao();
        tela->DblClickGrid_Atualizacao();
    }
};

TEST_F(DesfazerNoLoteTest, NoLoteAbertoEEsquecidoAoVoltarParaALista)
{
    AbreLote(1);
    ASSERT_EQ(tela->Vista(), VistaProposta::LoteAberto);
    EXPECT_FALSE(tela->PodeDesfazer());
    VaiPara(1, ColItens::Valor);
    const Precos antes = Le();
    Digita("1,23456");
    VaiPara(2, ColItens::Valor);
    // A lot keeps three decimals: the row left is rounded.
    EXPECT_EQ(Item(1, ColItens::Valor), "1,2350");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "2,4700");
    tela->Desfazer();
    EXPECT_EQ(Le(), antes);
    tela->Refazer();
    EXPECT_EQ(Item(1, ColItens::Valor), "1,2350");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "2,4700");

    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    ASSERT_EQ(tela->Vista(), VistaProposta::ListaLotes);
    EXPECT_FALSE(tela->PodeDesfazer());
    EXPECT_FALSE(tela->PodeRefazer());

    // The other lot's rows are not those the steps were made on.
    AbreLote(2);
    ASSERT_EQ(tela->Vista(), VistaProposta::LoteAberto);
    EXPECT_FALSE(tela->PodeDesfazer());
}

// A lot whose question is cancelled stays open, and so do its steps.
TEST_F(DesfazerNoLoteTest, VoltarCanceladoGuardaOsPassos)
{
    AbreLote(1);
    VaiPara(1, ColItens::Valor);
    Digita("2");
    VaiPara(2, ColItens::Valor);
    pessoa.respostas = {Resposta::Cancelar};
    tela->ClicaCmd_Voltar();
    ASSERT_EQ(tela->Vista(), VistaProposta::LoteAberto);
    EXPECT_TRUE(tela->PodeDesfazer());
}

// --- the two-column paste ---

struct CasoDuasColunas {
    const char* nome;
    const char* texto;                 // pasted on row 1's value
    std::vector<const char*> valores;  // rows 1 to 3, once the grid is left
    std::vector<const char*> marcas;
    const char* total;
    bool excedeu;
};

class DuasColunasTest : public DesfazerPrecosTest, public ::testing::WithParamInterface<CasoDuasColunas> {};

TEST_P(DuasColunasTest, ValorEMarcaPelasRegrasDasTeclas)
{
    const auto& c = GetParam();
    CarregaTres();
    VaiPara(1, ColItens::Valor);
    pessoa.Limpa();
    tela->ColaGrid_DadosArq(QString::fromUtf8(c.texto));
    tela->LostFocusGrid_DadosArq();
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(Item(l, ColItens::Valor).toStdString(), std::string(c.valores[size_t(l - 1)])) << l;
        EXPECT_EQ(Item(l, ColItens::Marca).toStdString(), std::string(c.marcas[size_t(l - 1)])) << l;
    }
    EXPECT_EQ(Texto(ControleProposta::Label_Total).toStdString(), std::string(c.total));
    EXPECT_EQ(pessoa.Textos(), c.excedeu ? QStringList{TamanhoExcedido} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DuasColunasTest,
    ::testing::Values(
        CasoDuasColunas{"UmaLinha", "12,5\tAcme", {"12,5000", "0,0000", "1,5000"}, {"Acme", "", "Outra"}, "31,0000",
                        false},
        CasoDuasColunas{"BlocoDaPlanilha",
                        "R$ 1.234,5\tAcme Ltda\r\n2\tBeta\r\n0,25\tGama\r\n",
                        {"1.234,5000", "2,0000", "0,2500"},
                        {"Acme Ltda", "Beta", "Gama"},
                        "2.476,0000", // 2469 + 6 + 1
                        false},
        // An empty brand cell types nothing: the brand stays, as typing nothing leaves it.
        CasoDuasColunas{"MarcaVaziaFica", "3\t\n4\tNova", {"3,0000", "4,0000", "1,5000"}, {"Velha", "Nova", "Outra"},
                        "24,0000", false},
        CasoDuasColunas{"SoValorNaLinhaSemTab", "3\n4\tNova", {"3,0000", "4,0000", "1,5000"}, {"Velha", "Nova", "Outra"},
                        "24,0000", false},
        // A third cell has no column of the supplier's to go to.
        CasoDuasColunas{"TerceiraColunaFicaDeFora", "3\tAcme\t99,99\tLixo", {"3,0000", "0,0000", "1,5000"},
                        {"Acme", "", "Outra"}, "12,0000", false},
        CasoDuasColunas{"MarcaLongaParaNoLimiteEAvisaUmaVez",
                        "1\tMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM\n1\tNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
                        {"1,0000", "1,0000", "1,5000"},
                        {"MMMMMMMMMMMMMMMMMMMMMMMMMMM", "NNNNNNNNNNNNNNNNNNNNNNNNNNN", "Outra"},
                        "11,0000", true},
        // The brand keeps only what the proposal file can hold, as typing it would.
        CasoDuasColunas{"MarcaSemOQueOArquivoNaoGuarda", "1\tA\u263aB", {"1,0000", "0,0000", "1,5000"},
                        {"AB", "", "Outra"}, "8,0000", false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
