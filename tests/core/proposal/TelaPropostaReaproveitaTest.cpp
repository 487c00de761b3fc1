// "Reaproveitar preços..." on the proposal screen: the sources asked of the person, the
// question before typed prices are replaced, the fill as one step to undo, the lots
// confirmed, the summary and the cell left current, and the draft that keeps it all.
#include "PrecosAnteriores.h"
#include "TelaPropostaTeste.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <map>
#include <QTemporaryDir>

// Readable failures: texts printed as text.
[[maybe_unused]] static void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

namespace R = TextosReaproveitamento;
namespace C = ControlesProposta;
using CotacaoProposta::Item;

// What the person sees of the prices in the item grid: each row's value and brand.
QStringList Precos(TelaProposta& t)
{
    QStringList r;
    for (int l = 1; l < t.Grid_DadosArq().Linhas(); ++l)
        r.append(t.Grid_DadosArq().Texto(l, ColItens::Valor) + u'/' + t.Grid_DadosArq().Texto(l, ColItens::Marca));
    return r;
}

// Earlier proposals of the supplier (see PrecosAnteriores.h) in <programa>/propostas, and
// the new quotation they partly cover beside it.
class ReaproveitaTelaTest : public TelaPropostaTeste {
protected:
    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        tela->DefineEhCadastro(EhArquivoCadastro);
        pastaPropostas = programa.filePath(QStringLiteral("propostas"));
        ASSERT_TRUE(QDir().mkpath(pastaPropostas));
        atual = PrecosAnteriores::Monta(pastaPropostas);
        ASSERT_FALSE(atual.isEmpty());
    }

    void CarregaAtual()
    {
        pessoa.arquivosAbrir = {atual};
        tela->ClicaCmd_LocalizarArq();
        ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 10);
        pessoa.Limpa();
    }

    // The person chooses the folder of proposals and the price list, and answers `respostas`.
    ResultadoComando Reaproveita(QList<Resposta> respostas = {}, bool comLista = true)
    {
        pessoa.fontesPrecos = {{.caminhos = {pastaPropostas}, .listaPrecos = comLista ? PrecosAnteriores::ListaCsv() : QString()}};
        pessoa.respostas = std::move(respostas);
        return tela->ReaproveitarPrecos();
    }

    QStringList Perguntas() const
    {
        QStringList r;
        for (const auto& m : pessoa.mensagens)
            if (m.pergunta) r.append(m.texto);
        return r;
    }
    // The last message shown with the command's title: the summary.
    QString Resumo() const
    {
        for (auto m = pessoa.mensagens.crbegin(); m != pessoa.mensagens.crend(); ++m)
            if (!m->pergunta && m->titulo == R::Titulo) return m->texto;
        return {};
    }

    QString pastaPropostas, atual;
};

// The current quotation's rows, C1 to C9 and L1 (typed 2 / "Digitada" already), as the
// fill leaves them, by row: the proposals to the same body by code and unit (C3 from the
// newest, the lot proposal, with its three decimals), C4 by its description from another
// body, C7 and C9 from the price list (C2 from the list only when no proposal has it, and
// one does). C5, C6 and C8 have no price anywhere and stay as they were.
const std::map<int, QString> kPreenchidos = {{0, "1,5000/Marca Um"},         {1, "20,0000/Marca Dois"},
                                             {2, "0,9500/Marca Nova"},       {3, "30,0000/Marca Quatro"},
                                             {6, "12,3400/Marca da Lista"}, {8, "5,5000/Marca da Lista"}};

// The rows before the fill with the filled ones in place and L1 as `l1`.
QStringList Preenchidas(QStringList antes, const QString& l1)
{
    for (const auto& [linha, texto] : kPreenchidos) antes[linha] = texto;
    antes[9] = l1;
    return antes;
}

struct CasoResposta {
    const char* nome;
    Resposta resposta;
    bool preenche;  // the fill happens
    QString l1;     // what the typed row holds after it
    int preenchidos; // as the summary counts them
};

class RespostaSubstituirTest : public ReaproveitaTelaTest, public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostaSubstituirTest, PerguntaAntesDeSubstituirODigitado)
{
    const CasoResposta& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    const QStringList antes = Precos(*tela);
    ASSERT_EQ(antes.back(), "2,0000/Digitada");

    const ResultadoComando r = Reaproveita({c.resposta});

    // The lot proposal also prices L1, which is typed: the person is asked once, with the
    // three ways out.
    ASSERT_EQ(Perguntas(), QStringList{R::PerguntaSubstituir});
    EXPECT_EQ(pessoa.mensagens.front().botoes, Botoes::SimNaoCancelar);
    if (!c.preenche) {
        EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Nada);
        EXPECT_EQ(Precos(*tela), antes);
        EXPECT_EQ(pessoa.mensagens.size(), 1);
        EXPECT_FALSE(tela->PodeDesfazer());
        return;
    }
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(Precos(*tela), Preenchidas(antes, c.l1));
    EXPECT_TRUE(tela->ValoresNaoGravados());
    const QString resumo = Resumo();
    EXPECT_TRUE(resumo.startsWith(R::Preenchidos.arg(c.preenchidos))) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(R::SemValor.arg(3))) << resumo.toStdString();
    EXPECT_EQ(r.mensagem, resumo);
}

INSTANTIATE_TEST_SUITE_P(, RespostaSubstituirTest,
                         ::testing::Values(CasoResposta{"Sim", Resposta::Sim, true, "3,4570/Marca Cola", 7},
                                           CasoResposta{"Nao", Resposta::Nao, true, "2,0000/Digitada", 6},
                                           CasoResposta{"Cancelar", Resposta::Cancelar, false, {}, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ReaproveitaTelaTest, SemNadaDigitadoNaoPergunta)
{
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    // Row 10's typed price cleared: nothing typed is left for the sources to replace.
    VaiPara(10, ColItens::Valor);
    tela->TeclaBaixoGrid_DadosArq(46);
    VaiPara(10, ColItens::Marca);
    tela->TeclaBaixoGrid_DadosArq(46);
    pessoa.Limpa();
    const QStringList antes = Precos(*tela);

    EXPECT_TRUE(Reaproveita().Ok());
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_EQ(Precos(*tela), Preenchidas(antes, "3,4570/Marca Cola"));
}

TEST_F(ReaproveitaTelaTest, PedeAsFontesComAPastaDasPropostasPrimeiro)
{
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    const QString destino = programa.filePath(QStringLiteral("Enviadas"));
    ASSERT_TRUE(QDir().mkpath(destino));
    tela->DefinePastaDestino(destino);
    pessoa.Limpa();

    // The person gives up: nothing is read, asked or changed.
    const QStringList antes = Precos(*tela);
    EXPECT_EQ(tela->ReaproveitarPrecos().desfecho, ResultadoComando::Desfecho::Nada);
    ASSERT_EQ(pessoa.pedidosFontes.size(), 1);
    EXPECT_EQ(pessoa.pedidosFontes[0].titulo, R::Titulo);
    EXPECT_EQ(pessoa.pedidosFontes[0].pastaPropostas, destino);
    EXPECT_EQ(pessoa.pedidosFontes[0].filtrosPropostas.value(0).second, TextosProposta::PadraoLct);
    EXPECT_EQ(pessoa.pedidosFontes[0].filtrosLista.value(0).second, TextosProposta::PadraoPlanilhas);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(Precos(*tela), antes);
}

TEST_F(ReaproveitaTelaTest, ResumoECelulaNoPrimeiroSemValor)
{
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    VaiPara(1, ColItens::Marca);
    const QString totalAntes = Texto(C::Label_Total);
    ASSERT_TRUE(Reaproveita({Resposta::Nao}).Ok());
    // The summary names the sources: the three proposals with their dates and the list.
    const QString resumo = Resumo();
    EXPECT_EQ(pessoa.mensagens.back().texto, resumo);
    EXPECT_EQ(pessoa.mensagens.back().icone, Icone::Informacao);
    EXPECT_TRUE(resumo.contains(QStringLiteral("lotes.LCT")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("outro-orgao.LCT")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("mesmo-orgao.LCT")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("lista-precos.csv")));
    EXPECT_TRUE(resumo.contains(R::Mantidos.arg(1))) << resumo.toStdString();
    // C5, the first item left without a value, is where the person goes on.
    EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), 5);
    EXPECT_EQ(tela->Grid_DadosArq().ColunaAtual(), int(ColItens::Valor));
    EXPECT_EQ(tela->Linha_Grid1(), 5);
    EXPECT_EQ(tela->Foco(), C::Grid_DadosArq);
    // The totals follow the prices: 1,5 × 10 is the first row's.
    EXPECT_EQ(Item(1, ColItens::Total), "15,0000");
    EXPECT_NE(Texto(C::Label_Total), totalAntes);
}

TEST_F(ReaproveitaTelaTest, UmDesfazerVoltaOPreenchimentoInteiro)
{
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    // Every row totalled, as leaving the grid does: the steps then change only their own.
    tela->LostFocusGrid_DadosArq();
    const QStringList carregado = Precos(*tela);
    // A price typed before is a step of its own.
    Preenche(6, "4", "");
    VaiPara(6, ColItens::Valor);
    tela->LostFocusGrid_DadosArq();
    const QStringList digitado = Precos(*tela);
    const QString totalDigitado = Texto(C::Label_Total);
    ASSERT_EQ(digitado[5], "4,0000/");

    ASSERT_TRUE(Reaproveita({Resposta::Sim}).Ok());
    const QStringList preenchido = Precos(*tela);
    ASSERT_NE(preenchido, digitado);
    const QString totalPreenchido = Texto(C::Label_Total);

    tela->Desfazer();
    EXPECT_EQ(Precos(*tela), digitado);
    EXPECT_EQ(Texto(C::Label_Total), totalDigitado);
    tela->Refazer();
    EXPECT_EQ(Precos(*tela), preenchido);
    EXPECT_EQ(Texto(C::Label_Total), totalPreenchido);
    tela->Desfazer();
    // The next undo is the price typed before the fill.
    tela->Desfazer();
    EXPECT_EQ(Precos(*tela), carregado);
}

TEST_F(ReaproveitaTelaTest, ORascunhoGuardaOPreenchimento)
{
    QTemporaryDir rascunhos;
    const QString pasta = QDir(rascunhos.path()).filePath(QStringLiteral("rascunhos"));
    tela->UsaRascunhos(pasta);
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    ASSERT_TRUE(Reaproveita({Resposta::Sim}).Ok());
    const QStringList preenchido = Precos(*tela);

    // The program dies; the next run offers the fill back.
    Abre(CnpjFornecedor, "1");
    tela->UsaRascunhos(pasta);
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    pessoa.arquivosAbrir = {atual};
    tela->ClicaCmd_LocalizarArq();
    ASSERT_EQ(Perguntas().size(), 1);
    EXPECT_EQ(Precos(*tela), preenchido);
}

TEST_F(ReaproveitaTelaTest, RecusaMostraOMotivoENadaMuda)
{
    ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    // A brand longer than the proposal file's field: the fill is all or nothing.
    const QString lista = programa.filePath(QStringLiteral("lista-longa.csv"));
    QFile f(lista);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Código;Unidade;Valor Unitário;Marca\nC7;UNIDADE;1;%1\n").arg(QString(40, u'M')).toUtf8());
    f.close();
    const QStringList antes = Precos(*tela);
    const QString totalAntes = Texto(C::Label_Total);

    pessoa.fontesPrecos = {{.caminhos = {pastaPropostas}, .listaPrecos = lista}};
    pessoa.respostas = {Resposta::Sim};
    const ResultadoComando r = tela->ReaproveitarPrecos();

    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    const auto& recusa = pessoa.mensagens.back();
    EXPECT_FALSE(recusa.pergunta);
    EXPECT_EQ(recusa.icone, Icone::Erro);
    EXPECT_TRUE(recusa.texto.startsWith(R::Recusa)) << recusa.texto.toStdString();
    EXPECT_TRUE(Resumo().isEmpty());
    EXPECT_EQ(Precos(*tela), antes);
    EXPECT_EQ(Texto(C::Label_Total), totalAntes);
    EXPECT_FALSE(tela->PodeDesfazer());
}

// --- where the command works from ---

enum class Vista { SemCotacao, Itens, ListaLotes, LoteAberto };

struct CasoVista {
    const char* nome;
    Vista vista;
    bool pode;
    QString recusa; // the message when it cannot
};

class VistaReaproveitaTest : public ReaproveitaTelaTest, public ::testing::WithParamInterface<CasoVista> {};

TEST_P(VistaReaproveitaTest, SoNaGradeDeItensENaListaDeLotes)
{
    const CasoVista& c = GetParam();
    if (c.vista == Vista::Itens) {
        ASSERT_NO_FATAL_FAILURE(CarregaAtual());
    }
    if (c.vista == Vista::ListaLotes || c.vista == Vista::LoteAberto)
        Carrega({{.codigo = "C1", .lote = 1}, {.codigo = "C2", .lote = 2}});
    if (c.vista == Vista::LoteAberto) tela->AbreLote(1);
    pessoa.Limpa();

    EXPECT_EQ(tela->PodeReaproveitarPrecos(), c.pode);
    if (c.pode) return;
    pessoa.fontesPrecos = {{.caminhos = {pastaPropostas}, .listaPrecos = {}}};
    EXPECT_EQ(tela->ReaproveitarPrecos().desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(pessoa.Textos(), QStringList{c.recusa});
    EXPECT_TRUE(pessoa.pedidosFontes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, VistaReaproveitaTest,
                         ::testing::Values(CasoVista{"SemCotacao", Vista::SemCotacao, false, R::SemCotacao},
                                           CasoVista{"GradeDeItens", Vista::Itens, true, {}},
                                           CasoVista{"ListaDeLotes", Vista::ListaLotes, true, {}},
                                           CasoVista{"LoteAberto", Vista::LoteAberto, false, R::LoteAberto}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- a quotation in lots ---

class ReaproveitaLotesTest : public ReaproveitaTelaTest {
protected:
    // To the same body: lot 1 holds C1 (10) and C3 (2), lot 2 holds L2 (4) and C5 (1),
    // lot 3 holds C7 (3).
    void CarregaLotes()
    {
        Carrega({{.codigo = "C1", .descricao = "Caneta azul", .quantidade = "10", .lote = 1},
                 {.codigo = "C3", .descricao = "Lápis preto", .quantidade = "2", .lote = 1},
                 {.codigo = "L2", .descricao = "Clipes", .quantidade = "4", .lote = 2},
                 {.codigo = "C5", .descricao = "Tesoura escolar", .quantidade = "1", .lote = 2},
                 {.codigo = "C7", .descricao = "Grampos", .quantidade = "3", .lote = 3}});
        ASSERT_EQ(tela->Vista(), VistaProposta::ListaLotes);
        pessoa.Limpa();
    }
};

TEST_F(ReaproveitaLotesTest, LotesPreenchidosEConfirmados)
{
    ASSERT_NO_FATAL_FAILURE(CarregaLotes());
    ASSERT_TRUE(Reaproveita().Ok());
    EXPECT_EQ(tela->Vista(), VistaProposta::ListaLotes);
    // Each lot's value as confirming it makes it: 10 × 1,5 + 2 × 0,95; 4 × 2,125 with C5
    // unpriced; 3 × 12,34 from the price list.
    EXPECT_EQ(Copia(1, ColCopia::Marca), "Marca Um");
    EXPECT_EQ(Copia(2, ColCopia::Marca), "Marca Nova");
    EXPECT_TRUE(NumeroTexto::LeDinheiroOuZero(Copia(4, ColCopia::Valor)).EhZero()); // C5: nothing anywhere
    EXPECT_EQ(Copia(5, ColCopia::Marca), "Marca da Lista");
    EXPECT_EQ(NumeroTexto::LeDinheiroOuZero(Lote(1, ColLotes::Valor)), NumeroTexto::LeDinheiroOuZero(u"16,9"));
    EXPECT_EQ(NumeroTexto::LeDinheiroOuZero(Lote(2, ColLotes::Valor)), NumeroTexto::LeDinheiroOuZero(u"8,5"));
    EXPECT_EQ(NumeroTexto::LeDinheiroOuZero(Lote(3, ColLotes::Valor)), NumeroTexto::LeDinheiroOuZero(u"37,02"));
    EXPECT_TRUE(tela->ValoresNaoGravados());
    // The lot that holds the first item left without a value is the current row.
    EXPECT_EQ(tela->Grid_Atualizacao().LinhaAtual(), 2);
    EXPECT_EQ(tela->Foco(), C::Grid_Atualizacao);
    EXPECT_FALSE(tela->PodeDesfazer());
    EXPECT_FALSE(Resumo().isEmpty());

    // Opened, the lot shows the prices it was confirmed with.
    tela->AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Marca), "Marca Um");
    EXPECT_EQ(Item(2, ColItens::Marca), "Marca Nova");
}

TEST_F(ReaproveitaLotesTest, ORascunhoGuardaOsLotes)
{
    QTemporaryDir rascunhos;
    const QString pasta = QDir(rascunhos.path()).filePath(QStringLiteral("rascunhos"));
    tela->UsaRascunhos(pasta);
    ASSERT_NO_FATAL_FAILURE(CarregaLotes());
    const QString cotacao = tela->CaminhoArquivo();
    ASSERT_TRUE(Reaproveita().Ok());
    QStringList valores;
    for (int l = 1; l < tela->Grid_Atualizacao().Linhas(); ++l) valores.append(Lote(l, ColLotes::Valor));

    Abre(CnpjFornecedor, "1");
    tela->UsaRascunhos(pasta);
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    pessoa.arquivosAbrir = {cotacao};
    tela->ClicaCmd_LocalizarArq();
    ASSERT_EQ(Perguntas().size(), 1);
    QStringList devolvidos;
    for (int l = 1; l < tela->Grid_Atualizacao().Linhas(); ++l) devolvidos.append(Lote(l, ColLotes::Valor));
    EXPECT_EQ(devolvidos, valores);
    EXPECT_EQ(Copia(1, ColCopia::Marca), "Marca Um");
}

} // namespace
