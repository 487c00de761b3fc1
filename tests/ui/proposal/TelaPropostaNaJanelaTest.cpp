/*
 * Drives the proposal screen inside its main window with mouse and key events: values typed and
 * pasted, closing with values pending, phone numbers, and the layout at several window sizes. The
 * fixture opens the window and keeps pointers to the child window, the screen and its item grid; a
 * test then loads a quotation, acts through the view and reads the result from the screen's data
 * or the page it writes. A scripted person stands in for the dialogs: answers are queued before
 * the action, messages are read after it, and the log is cleared between preparation and the step
 * being checked.
 */
#include "../../core/proposal/CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "JanelaProposta.h"
#include "ui/app/MDIPrincipal.h"
#include "core/proposal/ColunasProposta.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/proposal/JanelaVisualizacao.h"
#include "core/proposal/TextosProposta.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace T = TextosProposta;

// The proposal screen in a main window of the size a supplier's screen gives it.
class TelaPropostaNaJanelaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        id = JanelaProposta::Papelaria();
        principal = std::make_unique<MDIPrincipal>(id, pessoa, programa.path());
        // A fatal failure here ends SetUp before the null screen is used, and the test body is
        // then not run.
        ASSERT_NO_FATAL_FAILURE(JanelaProposta::Abre(*principal, {1024, 740}, janela, tela));
        itens = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_DadosArq"));
    }

    // The main window goes while the scripted person and the temporary folder it was given still
    // exist. The raw pointers below dangle from here on.
    void TearDown() override { principal.reset(); }

    void Abre(const std::vector<CotacaoProposta::Item>& cotacao)
    {
        const QString caminho = programa.filePath(QStringLiteral("COTACAO.LCT"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(cotacao));
        // Closing flushes the buffered bytes, so the load that follows reads the whole file.
        f.close();
        pessoa.arquivosAbrir = {caminho};
        tela->Tela().CarregaArquivoDe(caminho);
        // Drops whatever the load said, so a test counts the messages of its own steps alone.
        pessoa.Limpa();
    }

    // Rows count from 1, as in Celula, while the model counts from 0: row 3 is model row 2.
    // Columns are the same in both. Scrolling comes first because visualRect gives viewport
    // coordinates, and a cell out of view would put the click outside it.
    void ClicaCelula(int linha, int coluna)
    {
        const QModelIndex i = itens->model()->index(linha - 1, coluna);
        itens->scrollTo(i);
        QTest::mouseClick(itens->viewport(), Qt::LeftButton, {}, itens->visualRect(i).center());
    }
    // Reads the screen's own grid data, not the view, so a check here shows that the typed text
    // got past the widget.
    QString Celula(int linha, int coluna) { return tela->Tela().Grid_DadosArq().Texto(linha, coluna); }

    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    std::unique_ptr<MDIPrincipal> principal;
    // Belongs to the main window, as do the two pointers after it; once the child window is closed
    // and deleted, none of them may be used.
    QMdiSubWindow* janela = nullptr;
    FrmRecebimentoProposta* tela = nullptr;
    GradeFlexivel* itens = nullptr;
};

const std::vector<CotacaoProposta::Item> kItens = {
    {.codigo = QStringLiteral("101"), .quantidade = QStringLiteral("10")},
    {.codigo = QStringLiteral("102"), .quantidade = QStringLiteral("3")},
    {.codigo = QStringLiteral("103"), .quantidade = QStringLiteral("4")},
};

// Only the second item of the lot gets a value, so generating the file stops at the first one,
// still zero. The 7 typed there must replace that zero: the cell reads 7, with no old digits
// around it.
TEST_F(TelaPropostaNaJanelaTest, ZeroApontadoPeloAvisoRecebeODigitoSeguinte)
{
    const QString caminho = programa.filePath(QStringLiteral("LOTES.LCT"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CotacaoProposta::Monta({{.codigo = QStringLiteral("201"), .quantidade = QStringLiteral("10"), .lote = 1},
                                    {.codigo = QStringLiteral("202"), .quantidade = QStringLiteral("2"), .lote = 1}}));
    f.close();
    // The path the open dialog will return; it must be queued before the button is clicked.
    pessoa.arquivosAbrir = {caminho};
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_LocalizarArq")), Qt::LeftButton);
    auto* lotes = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_Atualizacao"));
    const QPoint lote1 = lotes->visualRect(lotes->model()->index(0, 0)).center();
    QTest::mouseClick(lotes->viewport(), Qt::LeftButton, {}, lote1);
    QTest::mouseDClick(lotes->viewport(), Qt::LeftButton, {}, lote1);
    ASSERT_EQ(tela->Tela().LoteSelecionado(), 1);

    ClicaCelula(2, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("5"));
    pessoa.Limpa();
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_GerarArq")), Qt::LeftButton);
    ASSERT_EQ(pessoa.Textos(), QStringList{T::ValorZerado});
    // Refused before writing anything: no preview opens.
    EXPECT_EQ(tela->findChild<JanelaVisualizacao*>(), nullptr);
    ClicaCelula(1, ColItens::Valor); // the cell the message pointed at
    QTest::keyClicks(itens, QStringLiteral("7"));
    EXPECT_EQ(Celula(1, ColItens::Valor), QStringLiteral("7"));
}

TEST_F(TelaPropostaNaJanelaTest, CtrlPImprimeOValorDigitadoSemSairDaGrade)
{
    Abre(std::vector<CotacaoProposta::Item>(
        8, CotacaoProposta::Item{.codigo = QStringLiteral("X"), .quantidade = QStringLiteral("10")}));
    ClicaCelula(3, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("5"));
    // Moving to another row ends the edit in row 3 while focus stays in the grid: 10 × 5 gives the
    // total 50,0000.
    ClicaCelula(7, ColItens::Valor);
    QTest::keyClick(itens, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Celula(3, ColItens::Total), QStringLiteral("50,0000"));
    QFile pagina(programa.filePath(QStringLiteral("PROPOSTA.HTML")));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(pagina.readAll());
    // The angle brackets tie the match to a whole cell; a bare 5,0000 would also be found inside
    // 15,0000.
    EXPECT_TRUE(html.contains(QStringLiteral(">5,0000<"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">50,0000<")));
}

TEST_F(TelaPropostaNaJanelaTest, CtrlVColaUmaLinhaOuUmBlocoDePlanilha)
{
    Abre(kItens);
    ClicaCelula(1, ColItens::Valor);
    ASSERT_EQ(QApplication::focusWidget(), itens);
    // Two lines, each with its line break, as a spreadsheet copies a column. They fill rows 1 and
    // 2, and the final break does not move on to row 3.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5\r\n2\r\n"));
    QTest::keyClick(itens, Qt::Key_V, Qt::ControlModifier);
    // Row 1 was left behind by the paste, so it is formatted and totalled: 10 × 1,5 = 15,0000. Row
    // 2 is the current cell and keeps the plain 2.
    EXPECT_EQ(Celula(1, ColItens::Valor), QStringLiteral("1,5000"));
    EXPECT_EQ(Celula(1, ColItens::Total), QStringLiteral("15,0000"));
    EXPECT_EQ(Celula(2, ColItens::Valor), QStringLiteral("2"));
    EXPECT_EQ(tela->Tela().Grid_DadosArq().LinhaAtual(), 2);

    QTest::keyClick(itens, Qt::Key_Right);
    QGuiApplication::clipboard()->setText(QStringLiteral("Acme"));
    QTest::keyClick(itens, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Celula(2, ColItens::Marca), QStringLiteral("Acme"));
}

struct CasoSaida {
    const char* nome;
    bool pelaJanelaPrincipal;
    Resposta resposta;
    // Expected both as the result of close() and as the deletion of the child window.
    bool fecha;
};

// The base fixture is already a Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SaidaComValoresTest : public TelaPropostaNaJanelaTest, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaComValoresTest, PerguntaAntesDePerderOQueFoiDigitado)
{
    const auto& c = GetParam();
    Abre(kItens);
    ClicaCelula(1, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("7"));
    // Queued beforehand, because close() asks its question before it returns.
    pessoa.respostas = {c.resposta};
    QPointer<QMdiSubWindow> aberta = janela;
    const bool fechou = c.pelaJanelaPrincipal ? principal->close() : janela->close();
    // A closed window is deleted through a deferred event, and no event loop runs here to deliver
    // it. Without this call the pointer would still be set after a Yes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // One question even when the main window is closed, which closes the child window too.
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, T::ValoresNaoGravados);
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNao);
    EXPECT_EQ(fechou, c.fecha);
    EXPECT_EQ(aberta.isNull(), c.fecha);
    // The grid exists only if the window stayed open; after a No the typed 7 must still be in its
    // cell.
    if (!c.fecha) {
        EXPECT_EQ(Celula(1, ColItens::Valor), QStringLiteral("7"));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SaidaComValoresTest,
                         ::testing::Values(CasoSaida{"TelaNao", false, Resposta::Nao, false},
                                           CasoSaida{"TelaSim", false, Resposta::Sim, true},
                                           CasoSaida{"JanelaPrincipalNao", true, Resposta::Nao, false},
                                           CasoSaida{"JanelaPrincipalSim", true, Resposta::Sim, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Loading a quotation does not by itself count as a value to lose.
TEST_F(TelaPropostaNaJanelaTest, SemNadaDigitadoFechaSemPerguntar)
{
    Abre(kItens);
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

struct CasoFone {
    const char* nome;
    const char* digitado;
    // Backspaces pressed after all the digits are in.
    int apagados;
    const char* exibido;
};

class TelefoneDigitadoTest : public TelaPropostaNaJanelaTest, public ::testing::WithParamInterface<CasoFone> {};

TEST_P(TelefoneDigitadoTest, DezOuOnzeDigitos)
{
    const auto& c = GetParam();
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_CadDados")), Qt::LeftButton);
    auto* fone = tela->findChild<CampoMascarado*>(QStringLiteral("Msk_FaxFrn"));
    ASSERT_NE(fone, nullptr);
    fone->setFocus();
    // Typing starts at the mask's first place, so the first two digits become the area code.
    fone->setCursorPosition(0);
    QTest::keyClicks(fone, QString::fromLatin1(c.digitado));
    for (int i = 0; i < c.apagados; ++i) QTest::keyClick(fone, Qt::Key_Backspace);
    EXPECT_EQ(fone->TextoExibido(), QString::fromLatin1(c.exibido));
    EXPECT_EQ(tela->Tela().Texto(ControleProposta::Msk_FaxFrn), QString::fromLatin1(c.exibido));
}

// Ten digits split 4-4 after the area code and eleven split 5-4; a twelfth is ignored. Erasing the
// last digit of 11999998888 leaves 1199999888, which regroups as (11) 9999-9888.
INSTANTIATE_TEST_SUITE_P(Casos, TelefoneDigitadoTest,
                         ::testing::Values(CasoFone{"Fixo", "1132345678", 0, "(11) 3234-5678"},
                                           CasoFone{"Celular", "11999998888", 0, "(11) 99999-8888"},
                                           CasoFone{"DozeDigitosFicamEmOnze", "119999988887", 0, "(11) 99999-8888"},
                                           CasoFone{"CelularApagadoVoltaAoFixo", "11999998888", 1, "(11) 9999-9888"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TelaPropostaNaJanelaTest, TelefoneCelularSaiNaPaginaComoDigitado)
{
    Abre(kItens);
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_CadDados")), Qt::LeftButton);
    auto* fone = tela->findChild<CampoMascarado*>(QStringLiteral("Msk_TelFrn"));
    fone->setFocus();
    fone->setCursorPosition(0);
    QTest::keyClicks(fone, QStringLiteral("11999998888"));
    tela->Tela().Imprimir();
    QFile pagina(programa.filePath(QStringLiteral("PROPOSTA.HTML")));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(pagina.readAll()).contains(QStringLiteral("(11) 99999-8888")));
}

TEST_F(TelaPropostaNaJanelaTest, AreaDeTrabalhoRolaEATelaSegueAJanelaPrincipal)
{
    // 1024 pixels are narrower than the screen's design width: it is drawn smaller to fit.
    QMdiArea* area = principal->Area();
    EXPECT_LE(janela->width(), area->viewport()->width());
    EXPECT_LT(Twips::Escala(tela), 1.0);

    // Too small even for the smallest drawing: the area scrolls to all of it.
    principal->resize(500, 400);
    QCoreApplication::processEvents();
    ASSERT_GT(janela->width(), area->viewport()->width());
    // The scroll range must cover the overhang: a child 800 wide in a viewport of 500 needs at
    // least 300.
    EXPECT_GE(area->horizontalScrollBar()->maximum(), janela->width() - area->viewport()->width());

    // A taller and wider main window: the resize rule again, for the new area.
    principal->resize(2200, 1300);
    QCoreApplication::processEvents();
    // The expected size comes from the screen's own rule, fed with the area in twips at the
    // screen's current scale.
    const auto d = TelaProposta::CalculaDimensoes(Twips::DePixels(area->width(), tela),
                                                  Twips::DePixels(area->height(), tela));
    // Guards the checks below: at 18885, the width the small window also gives, they would not
    // show that the screen grew.
    ASSERT_GT(d.larguraTela, 18885);
    EXPECT_EQ(tela->size(), QSize(Twips::Pixels(d.larguraTela, tela), Twips::Pixels(d.alturaTela, tela)));
    EXPECT_EQ(tela->findChild<QWidget*>(QStringLiteral("Frame6"))->height(), Twips::Pixels(d.alturaFrame6, tela));
    EXPECT_GE(janela->width(), tela->width());
    EXPECT_LE(janela->width(), area->viewport()->width());

    // And back: the drawn size again.
    principal->resize(1024, 740);
    QCoreApplication::processEvents();
    EXPECT_EQ(tela->width(), Twips::Pixels(18885, tela));
}

TEST_F(TelaPropostaNaJanelaTest, BotoesNaoCobremOTituloDosQuadros)
{
    for (const auto& [quadro, botao] :
         {std::pair{"Frame11", "Cmd_CadastroFornecedor"}, std::pair{"Frame7", "Cmd_CadDados"}}) {
        auto* q = tela->findChild<QGroupBox*>(QString::fromLatin1(quadro));
        auto* b = tela->findChild<QPushButton*>(QString::fromLatin1(botao));
        ASSERT_TRUE(q && b) << quadro;
        // The title takes about one line of text at the top of the frame, so the button must start
        // below that height, end within the frame and be tall enough for its own caption.
        EXPECT_GE(b->y(), q->fontMetrics().height()) << quadro;
        EXPECT_LE(b->geometry().bottom(), q->height()) << quadro;
        EXPECT_GE(b->height(), q->fontMetrics().height()) << quadro;
    }
}

} // namespace
