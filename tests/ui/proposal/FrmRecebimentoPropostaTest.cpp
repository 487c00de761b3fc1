/*
 * Exercises the proposal screen through its real widgets: clicks, keys and menu commands go in,
 * and the tests read back grids, labels, masked fields, messages and files on disk. A fixture
 * builds a main window over a temporary folder and opens the screen in it. Most tests then write a
 * small quotation into that folder and load it with the open button. File choices and answers come
 * from a script that also records what was said, so that script has to be filled before the click
 * or key that uses it. The widget pointers in the fixture belong to the current main window, and a
 * test that rebuilds the window has to look up again those it uses.
 */
#include "../../core/proposal/CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "JanelaProposta.h"
#include "ui/app/MDIPrincipal.h"
#include "core/app/MeroLct.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/document/TextosImpressao.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/PainelDiretorio.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "ui/proposal/JanelaVisualizacao.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Readable failures: texts printed as text.
void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

using CotacaoProposta::Item;
namespace T = TextosProposta;

// The scripted person; when `abreJanela` is set, every message also takes the activation
// away to a window of its own for as long as it is "shown", as a real message box does.
class PessoaComJanela final : public Interacao {
public:
    explicit PessoaComJanela(InteracaoRoteirizada& roteiro) : m_roteiro(roteiro) {}

    // The order matters: the window comes and goes first, then the callback looks at the screen,
    // and last the script records the text. The callback therefore runs before this message
    // appears in the recorded list.
    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override
    {
        if (abreJanela) {
            // Lives until the end of this block, so by the time the message is recorded the window
            // is gone again.
            QWidget caixa;
            caixa.setWindowTitle(titulo);
            caixa.show();
            caixa.activateWindow();
            // Kept for the test to assert on. If the platform never activated the window, a check
            // that nothing happened on losing the activation would prove nothing.
            janelaAtivou = QTest::qWaitForWindowActive(&caixa);
        }
        if (aoFalar) aoFalar();
        m_roteiro.Mensagem(texto, titulo, icone);
    }
    // Questions and the choosers below go straight to the script: they open no window and do not
    // run the callback, whatever the flags say.
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override
    {
        return m_roteiro.Pergunta(texto, titulo, botoes, icone);
    }
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override { return m_roteiro.EscolheArquivoAbrir(pedido); }
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override
    {
        return m_roteiro.EscolheArquivoSalvar(pedido);
    }
    bool AbreNavegador(const QString& caminho) override { return m_roteiro.AbreNavegador(caminho); }
    std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override
    {
        return m_roteiro.EscolheFontesPrecos(pedido);
    }

    bool abreJanela = false;
    bool janelaAtivou = false;
    std::function<void()> aoFalar; // looks at the screen while the message is up

private:
    // Held by reference, so the tests script and inspect the same object directly; it has to
    // outlive this one.
    InteracaoRoteirizada& m_roteiro;
};

// The main window over a program folder of its own, with the proposal screen opened by
// its menu command, as the identification opens it.
class FrmRecebimentoPropostaTest : public ::testing::Test {
protected:
    // Runs before each test. The identification has to be complete before the main window is
    // built, because the constructor receives it; a test that needs another supplier builds the
    // window again.
    void SetUp() override
    {
        id = JanelaProposta::Papelaria();
        principal = std::make_unique<MDIPrincipal>(id, caixa, programa.path());
        // Supplies the subwindow and the screen that the lookups below depend on; a fatal failure
        // in it ends the setup here, before a null screen is searched.
        ASSERT_NO_FATAL_FAILURE(JanelaProposta::Abre(*principal, {1000, 760}, janela, tela));
        // Looked up once, since nearly all tests use the grids. Both pointers hold just as long as
        // this screen exists.
        itens = W<GradeFlexivel>("Grid_DadosArq");
        lotes = W<GradeFlexivel>("Grid_Atualizacao");
    }

    // Destroys the window, and the screen in it, while the scripted person, the identification and
    // the folder are still there.
    void TearDown() override { principal.reset(); }

    // Finds a control by object name and widget type, at any depth under the screen. A miss, or a
    // screen already set to null, records a failure with the name and returns null, so callers
    // that use the result at once must name a control that exists with that type.
    template <typename Widget = QWidget> Widget* W(const char* nome) const
    {
        auto* w = tela ? tela->findChild<Widget*>(QString::fromLatin1(nome)) : nullptr;
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QString Rotulo(const char* nome) const { return W<QLabel>(nome)->text(); }
    // The text as displayed, with the mask's placeholders: an empty date reads "__/__/____", not
    // an empty string.
    QString Mascara(const char* nome) const { return W<CampoMascarado>(nome)->TextoExibido(); }
    // True only when the control and its parents are all shown, so a control inside a hidden frame
    // counts as hidden.
    bool Mostrado(const char* nome) const { return W(nome)->isVisible(); }

    void Clica(const char* nome) { QTest::mouseClick(W(nome), Qt::LeftButton); }

    // Opens a quotation through the open dialog, as the person does with the button.
    void Abre(const std::vector<Item>& itensCotacao)
    {
        // The name is the same at each call, so a second quotation in one test overwrites the
        // first on disk.
        const QString caminho = programa.filePath(QStringLiteral("COTACAO.LCT"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(itensCotacao));
        // Closed before the click, so that the whole content is on disk when the screen reads it.
        f.close();
        // Replaces the scripted choices with this single path, which the open dialog then returns.
        pessoa.arquivosAbrir = {caminho};
        Clica("Cmd_LocalizarArq");
    }

    QPoint Centro(GradeFlexivel* grade, int linha, int coluna)
    {
        // Rows are counted as in the table, with the header as 0, while the Qt model starts at its
        // first item: table row 1 is model row 0.
        const QModelIndex i = grade->model()->index(linha - 1, coluna);
        // Has to come before the rectangle is taken: the position is relative to the viewport, and
        // a cell scrolled out of sight could not be hit.
        grade->scrollTo(i);
        return grade->visualRect(i).center();
    }
    void ClicaCelula(GradeFlexivel* grade, int linha, int coluna)
    {
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, Centro(grade, linha, coluna));
    }
    void DuploCliqueCelula(GradeFlexivel* grade, int linha, int coluna)
    {
        // Computed once, so both clicks land on the same point even if the first one changes the
        // grid.
        const QPoint p = Centro(grade, linha, coluna);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, p);
    }
    // What the grid widget shows in a cell (table rows, the first item row is 1).
    static QString Celula(GradeFlexivel* grade, int linha, int coluna)
    {
        return grade->model()->index(linha - 1, coluna).data().toString();
    }
    // Sends the key to whatever has the focus, as a keyboard does, so the test also covers the way
    // from that widget to the screen or menu. The assertion leaves this helper only; the calling
    // test goes on with its failure recorded.
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = {})
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mods);
    }

    // The order of these fields is part of the design: members are built from top to bottom and
    // destroyed in reverse, so the folder, the identification and the person exist before the main
    // window and outlast it.
    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    // Bound to the field above, which therefore has to be declared first.
    PessoaComJanela caixa{pessoa};
    std::unique_ptr<MDIPrincipal> principal;
    // This and the pointers below own nothing. They refer to objects inside the main window and
    // are invalid once it or the subwindow is destroyed.
    QMdiSubWindow* janela = nullptr;
    FrmRecebimentoProposta* tela = nullptr;
    GradeFlexivel* itens = nullptr;
    GradeFlexivel* lotes = nullptr;
};

// One quotation without lots. The quantities 10, 3 and 4 give the totals expected further down,
// such as 10 × 12,5 = 125 and 3 × 2,5 = 7,5.
const std::vector<Item> kSemLotes = {
    {.codigo = QStringLiteral("101"), .descricao = QStringLiteral("Caneta esferográfica azul, corpo sextavado"),
     .quantidade = QStringLiteral("10")},
    {.codigo = QStringLiteral("102"), .descricao = QStringLiteral("Lápis preto nº 2"), .quantidade = QStringLiteral("3")},
    {.codigo = QStringLiteral("103"), .descricao = QStringLiteral("Borracha branca"), .quantidade = QStringLiteral("4")},
};

// Two lots: the first has items 201 and 202 with quantities 10 and 2, the second has item 301
// alone. The lot list therefore has two rows, and opening lot 1 gives two item rows.
const std::vector<Item> kComLotes = {
    {.codigo = QStringLiteral("201"), .quantidade = QStringLiteral("10"), .lote = 1},
    {.codigo = QStringLiteral("202"), .quantidade = QStringLiteral("2"), .lote = 1},
    {.codigo = QStringLiteral("301"), .quantidade = QStringLiteral("5"), .lote = 2},
};

// Checks the starting state before any quotation is loaded: size, supplier data, which frames are
// shown and how the item grid is set up.
TEST_F(FrmRecebimentoPropostaTest, AbreComOFornecedorIdentificadoEOsQuadrosDoInicio)
{
    EXPECT_EQ(tela->windowTitle(), T::Titulo);
    EXPECT_EQ(janela->windowTitle(), T::Titulo);
    // The main window's area here is narrower than the screen: the screen is drawn smaller,
    // at its design width, with the item frame across it; and taller: the screen and its
    // item frame grow by the height left.
    ASSERT_LT(Twips::Escala(tela), 1.0);
    // Works in twips so the sums do not depend on the scale. With an area 10000 twips high, the
    // screen gets 10000 - 1300 = 8700; that is 810 more than 7890, and the item frame grows from
    // 5175 to 5985.
    const int alturaArea = Twips::DePixels(principal->Area()->height(), tela);
    // A precondition for the sizes below: without spare height there would be no growth to
    // measure.
    ASSERT_GT(alturaArea, 7890 + 1300);
    EXPECT_EQ(tela->size(), QSize(Twips::Pixels(18885, tela), Twips::Pixels(alturaArea - 1300, tela)));
    EXPECT_EQ(W("Frame6")->height(), Twips::Pixels(5175 + alturaArea - 1300 - 7890, tela));
    EXPECT_EQ(W("Frame6")->width(), Twips::Pixels(18885 - 300, tela));
    EXPECT_EQ(janela->pos(), QPoint(0, 0));

    EXPECT_EQ(Rotulo("Label_RazaoSocial"), id.NomeFornecedor);
    EXPECT_TRUE(W<QRadioButton>("Opt_Cnpj")->isChecked());
    EXPECT_FALSE(W<QRadioButton>("Opt_Cpf")->isChecked());
    EXPECT_EQ(Mascara("Msk_CnpjFrn"), id.DocumentoFormatado);
    // The frame is disabled as a whole, yet it is among the shown ones below: the supplier's
    // document can be read but not changed.
    EXPECT_FALSE(W("Frame3")->isEnabled());
    EXPECT_FALSE(W("Msk_CpfFrn")->isEnabled());
    EXPECT_FALSE(W("Txt_PrsLct")->isEnabled());
    // Exactly the length of a process such as "000123/2019": six digits, the slash and four
    // digits.
    EXPECT_EQ(W<QLineEdit>("Txt_PrsLct")->maxLength(), 11);

    for (const char* mostrado : {"Frame4", "Frame1", "Frame11", "Frame7", "Frame_Diretorio", "Frame3", "Frame_Nome",
                                 "Frame6", "Grid_DadosArq", "Label3"})
        EXPECT_TRUE(Mostrado(mostrado)) << mostrado;
    // These belong to the lot views, the panels and the busy indicator. One of them showing at the
    // start would cover or contradict the item view.
    for (const char* escondido : {"Frm_lote", "Frame8", "Frame9", "Frame10", "Frame_Dados", "FrameDescricao", "Label28",
                                  "Label29"})
        EXPECT_FALSE(Mostrado(escondido)) << escondido;
    EXPECT_EQ(Rotulo("Label3"), T::RotuloTotalProposta);

    // The item grid shows the model's columns: hidden key and record number, bold.
    EXPECT_TRUE(itens->Negrito());
    EXPECT_TRUE(itens->isColumnHidden(ColItens::Chave));
    EXPECT_TRUE(itens->isColumnHidden(ColItens::Seq));
    EXPECT_EQ(itens->columnWidth(ColItens::Descricao), Twips::Pixels(5000, itens));
    EXPECT_EQ(itens->model()->headerData(ColItens::Valor, Qt::Horizontal).toString(), T::ColValor);

    // The folder list starts at the model's folder for the proposal files.
    EXPECT_EQ(QDir(tela->Tela().PastaDestino()).dirName(), QStringLiteral("Arquivos"));
    EXPECT_TRUE(QDir(tela->Tela().PastaDestino()).exists());
}

// The same opening with document type "2", which has to select the CPF option and fill the CPF box
// in place of the CNPJ one.
TEST_F(FrmRecebimentoPropostaTest, FornecedorPorCpfVeOTipoEODocumentoTravados)
{
    // The old window goes first, since the identification is changed and then handed to a new one.
    // The grid and subwindow pointers still refer to the old window, so this test uses the screen
    // pointer alone, once it is assigned again.
    principal.reset();
    id.TipoDocumento = QStringLiteral("2");
    id.DocumentoFormatado = QStringLiteral("529.982.247-25");
    principal = std::make_unique<MDIPrincipal>(id, caixa, programa.path());
    principal->show();
    principal->AbreTelaProposta();
    tela = qobject_cast<FrmRecebimentoProposta*>(
        principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->widget());
    ASSERT_NE(tela, nullptr);

    EXPECT_TRUE(W<QRadioButton>("Opt_Cpf")->isChecked());
    EXPECT_FALSE(W<QRadioButton>("Opt_Cnpj")->isChecked());
    EXPECT_EQ(Mascara("Msk_CpfFrn"), id.DocumentoFormatado);
    // The box of the other document type stays empty and shows the bare mask.
    EXPECT_EQ(Mascara("Msk_CnpjFrn"), QStringLiteral("__.___.___/____-__"));
    EXPECT_FALSE(W("Msk_CnpjFrn")->isEnabled());
    EXPECT_FALSE(W("Frame3")->isEnabled());
}

// A file that no record length fits is refused: the window still shows the quotation it
// had, with what was typed in it.
TEST_F(FrmRecebimentoPropostaTest, ArquivoDanificadoDeixaAJanelaComoEstava)
{
    // Gives the window something to lose: a loaded quotation and one typed price, which Down
    // formats by leaving the row.
    Abre(kSemLotes);
    ClicaCelula(itens, 1, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("12,5"));
    QTest::keyClick(itens, Qt::Key_Down);
    ASSERT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("12,5000"));
    const QString danificado = programa.filePath(QStringLiteral("DANIFICADO.LCT"));
    QFile f(danificado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte short at the end. The content comes from the quotation with lots, so anything of it
    // that reached the window would show as lot rows or as the lot view.
    f.write(CotacaoProposta::Monta(kComLotes).chopped(1));
    f.close();

    // Drops what was recorded while the first file was opened, so the list compared below holds
    // just the messages of this second attempt.
    pessoa.Limpa();
    pessoa.arquivosAbrir = {danificado};
    // Agrees to open over the typed price. The question comes before the refusal, as the order of
    // the two texts below shows, so agreeing must not yet discard anything.
    pessoa.respostas = {Resposta::Sim};
    Clica("Cmd_LocalizarArq");
    EXPECT_EQ(pessoa.Textos(), (QStringList{T::AbrirSobreValoresNaoGravados, T::VersaoIncompativel}));
    EXPECT_EQ(itens->model()->rowCount(), 3);
    EXPECT_EQ(Celula(itens, 1, ColItens::Codigo), QStringLiteral("101"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("12,5000"));
    // No lot of the refused file got into the lot list, and the item view is still the one on
    // show.
    EXPECT_EQ(lotes->model()->rowCount(), 0);
    EXPECT_TRUE(Mostrado("Frame6"));
    EXPECT_FALSE(Mostrado("Frm_lote"));
    EXPECT_EQ(Mascara("Msk_CnpjCliente"), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(Mascara("Msk_DatMovimento"), QStringLiteral("21/12/2026"));
    // The path too still names the accepted file, not the one chosen last.
    EXPECT_EQ(tela->Tela().CaminhoArquivo(), programa.filePath(QStringLiteral("COTACAO.LCT")));
}

// Follows one price from the keys to the total: plain text while it is typed, formatted and
// multiplied once the row is left.
TEST_F(FrmRecebimentoPropostaTest, ValorDigitadoSeFormataAoDescerEOTotalAcompanha)
{
    Abre(kSemLotes);
    // The open button asked for a file exactly once.
    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, T::TituloProcurar);
    EXPECT_EQ(itens->model()->rowCount(), 3);
    EXPECT_EQ(Mascara("Msk_CnpjCliente"), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(W<QLineEdit>("Txt_PrsLct")->text(), QStringLiteral("000123/2019"));
    EXPECT_EQ(Mascara("Msk_DatMovimento"), QStringLiteral("21/12/2026"));
    EXPECT_EQ(W<QLineEdit>("Txt_Nome")->text(), CotacaoProposta::NomeCliente);
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("0,0000"));

    ClicaCelula(itens, 1, ColItens::Valor);
    ASSERT_EQ(QApplication::focusWidget(), itens);
    // The price column refuses letters: the final "x" is dropped and "12,5" stays.
    QTest::keyClicks(itens, QStringLiteral("12,5x"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("12,5"));
    // Still zero: a value being typed does not count in the total until the row is left.
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("0,0000"));

    // Leaving the row is what commits it. The price gets four decimals, and with quantity 10 the
    // row total is 10 × 12,5 = 125, which is also the proposal total.
    QTest::keyClick(itens, Qt::Key_Down);
    EXPECT_EQ(tela->Tela().Grid_DadosArq().LinhaAtual(), 2);
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("12,5000"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Total), QStringLiteral("125,0000"));
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("125,0000"));

    // The brand takes any character; Delete empties the cell; a value just entered is replaced.
    QTest::keyClick(itens, Qt::Key_Right);
    // The cursor is in row 2 by now, since Down left the first row and Right moved from the price
    // to the brand.
    QTest::keyClicks(itens, QStringLiteral("Bic 2"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Marca), QStringLiteral("Bic 2"));
    QTest::keyClick(itens, Qt::Key_Delete);
    EXPECT_EQ(Celula(itens, 2, ColItens::Marca), QString());
    ClicaCelula(itens, 1, ColItens::Valor);
    // The cell held "12,5000"; the first key after coming back starts a new value rather than
    // adding to the old one.
    QTest::keyClicks(itens, QStringLiteral("2"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2"));
}

// The public body's CNPJ, process and name come from the quotation and the file takes them
// from its key: Tab from the grid passes them by and typing cannot change them; the date,
// which "Gerar" checks, stays open to typing.
TEST_F(FrmRecebimentoPropostaTest, CabecalhoDaCotacaoNaoSeEdita)
{
    // Both kinds of quotation are tried in the same window, the second opened over the first,
    // because a different grid is on show in each.
    for (const bool comLotes : {false, true}) {
        SCOPED_TRACE(comLotes ? "com lotes" : "sem lotes");
        Abre(comLotes ? kComLotes : kSemLotes);
        const QString cnpj = Mascara("Msk_CnpjCliente");
        const QString nome = W<QLineEdit>("Txt_Nome")->text();
        ASSERT_EQ(cnpj, QStringLiteral("12.345.678/0001-95"));

        // Tab has to start from the grid that is visible: the lot list when there are lots, the
        // item grid otherwise.
        GradeFlexivel* grade = comLotes ? lotes : itens;
        ClicaCelula(grade, 1, 0);
        ASSERT_EQ(QApplication::focusWidget(), grade);
        // Twelve steps, each one checked, so a header field anywhere along that stretch of the tab
        // order is caught and the message says at which step.
        for (int i = 0; i < 12; ++i) {
            Tecla(Qt::Key_Tab);
            const QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            for (ControleProposta daCotacao : ControlesProposta::DaCotacao)
                EXPECT_NE(foco->objectName().toStdString(), ControlesProposta::Nome(daCotacao).toStdString())
                    << "Tab " << i + 1;
        }

        for (const char* nomeCampo : {"Msk_CnpjCliente", "Txt_PrsLct", "Txt_Nome"}) {
            QWidget* campo = W(nomeCampo);
            EXPECT_FALSE(campo->isEnabled()) << nomeCampo;
            // A disabled widget does not take the focus, so the keys are also sent to the field
            // directly; the test does not rest on the focus alone.
            campo->setFocus();
            QTest::keyClicks(campo, QStringLiteral("99"));
        }
        EXPECT_EQ(Mascara("Msk_CnpjCliente").toStdString(), cnpj.toStdString());
        // The displayed text and the model's text are compared separately, since either could
        // change without the other.
        EXPECT_EQ(tela->Tela().Texto(ControlesProposta::Msk_CnpjCliente).toStdString(), cnpj.toStdString());
        EXPECT_EQ(W<QLineEdit>("Txt_PrsLct")->text().toStdString(), "000123/2019");
        EXPECT_EQ(W<QLineEdit>("Txt_Nome")->text().toStdString(), nome.toStdString());
        EXPECT_EQ(tela->Tela().Texto(ControlesProposta::Txt_Nome).toStdString(), nome.toStdString());

        EXPECT_TRUE(W("Msk_DatMovimento")->isEnabled());
        EXPECT_TRUE(W("Msk_DatMovimento")->isVisibleTo(tela));
    }
}

// Tells two ways of losing the focus apart: to a message window, which must leave the rows alone,
// and to another control, which recomputes all of them.
TEST_F(FrmRecebimentoPropostaTest, DecimoDigitoAvisaOLimiteSemRecalcularComoSeAGradeTivesseSidoDeixada)
{
    Abre(kSemLotes);
    ClicaCelula(itens, 1, ColItens::Valor);
    // The marker for this test. Row 2 has no price, so its total is empty until a full
    // recalculation writes "0,0000" there.
    ASSERT_EQ(Celula(itens, 2, ColItens::Total), QString());

    // The message box takes the activation: that is no loss of focus to another control.
    caixa.abreJanela = true;
    // Nine digits fit. The tenth raises the warning and is not kept, which leaves "123456789" in
    // the cell.
    QTest::keyClicks(itens, QStringLiteral("1234567890"));
    // Makes sure the activation really moved to the message window; otherwise the unchanged row 2
    // below would say nothing.
    ASSERT_TRUE(caixa.janelaAtivou);
    ASSERT_EQ(pessoa.Textos(), QStringList{T::TamanhoExcedido});
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("123456789"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Total), QString());
    caixa.abreJanela = false;

    // Going to another control is: every row is recomputed.
    principal->activateWindow();
    // The message window had taken the activation, and the click on another control has to happen
    // in an active main window to move the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    QTest::mouseClick(W("Msk_VldProp"), Qt::LeftButton);
    // Row 2 was never touched, so its zero total proves that the whole grid was recomputed. Row 1
    // gives 123456789 × 10, written with the thousands separators.
    EXPECT_EQ(Celula(itens, 2, ColItens::Total), QStringLiteral("0,0000"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Total), QStringLiteral("1.234.567.890,0000"));
}

// The description panel is for reading: it opens with the item's full text, ignores typing and
// returns the focus to the grid when it closes.
TEST_F(FrmRecebimentoPropostaTest, DuploCliqueMostraADescricaoQueTeclasNaoMudamEEscFecha)
{
    Abre(kSemLotes);
    DuploCliqueCelula(itens, 1, ColItens::Descricao);

    ASSERT_TRUE(Mostrado("FrameDescricao"));
    auto* texto = W<QPlainTextEdit>("TextDescricao");
    EXPECT_EQ(texto->toPlainText(), kSemLotes[0].descricao);
    EXPECT_EQ(Rotulo("Label6"), T::TituloDescricao + QStringLiteral("101"));
    EXPECT_EQ(QApplication::focusWidget(), W("Cmd_FecharDescricao"));
    // Over the whole screen: 100 twips narrower and 500 lower, the text box again inside it.
    const QWidget* visor = W("FrameDescricao");
    // Same sum as at the opening. For an area of 10000 twips the screen is 8700 high, the panel
    // 8200 and the text box inside it 7700.
    const int alturaTela = Twips::DePixels(principal->Area()->height(), tela) - 1300;
    EXPECT_EQ(visor->geometry(), Twips::Retangulo(5, 0, 18885 - 100, alturaTela - 500, visor));
    EXPECT_EQ(texto->size(), QSize(Twips::Pixels(18885 - 200, texto), Twips::Pixels(alturaTela - 1000, texto)));
    EXPECT_TRUE(texto->isReadOnly());

    // The text box gets the focus on purpose, so the keys reach the one place where they could
    // alter the text, and Esc is then pressed from inside it.
    texto->setFocus();
    QTest::keyClicks(texto, QStringLiteral("abc"));
    QTest::keyClick(texto, Qt::Key_Backspace);
    EXPECT_EQ(texto->toPlainText(), kSemLotes[0].descricao);

    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Mostrado("FrameDescricao"));
    // Back in the grid where the double click was made, so the person can go on typing.
    EXPECT_EQ(QApplication::focusWidget(), itens);
}

// Covers the personal-data panel: where it opens, how its fields limit typing, and that closing it
// by Esc or by its button hides it without losing the text.
TEST_F(FrmRecebimentoPropostaTest, DadosPessoaisRecebemOsCamposDigitadosNosSeusLimites)
{
    Clica("Cmd_CadDados");
    ASSERT_TRUE(Mostrado("Frame_Dados"));
    EXPECT_EQ(W("Frame_Dados")->pos(), W("Frame4")->pos());
    ASSERT_EQ(QApplication::focusWidget(), W("Txt_IncEstadual"));

    // Thirty digits are typed and the field keeps twenty-five; the model has to hold the same
    // shortened text.
    QTest::keyClicks(W("Txt_IncEstadual"), QString(30, u'9'));
    EXPECT_EQ(tela->Tela().Texto(ControleProposta::Txt_IncEstadual), QString(25, u'9'));
    auto* telefone = W<CampoMascarado>("Msk_TelFrn");
    telefone->setFocus();
    // The mask already shows its literals and blanks, so the cursor is put at the start for the
    // first digit to land in the first blank.
    telefone->setCursorPosition(0);
    // Digits alone are typed and the mask supplies the rest: "1123456789" becomes "(11)
    // 2345-6789".
    QTest::keyClicks(telefone, QStringLiteral("1123456789"));
    EXPECT_EQ(tela->Tela().Texto(ControleProposta::Msk_TelFrn), QStringLiteral("(11) 2345-6789"));

    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Mostrado("Frame_Dados"));
    Clica("Cmd_CadDados");
    // The panel was hidden and not rebuilt from scratch: the text typed before Esc is still there.
    EXPECT_EQ(W<QLineEdit>("Txt_IncEstadual")->text(), QString(25, u'9'));
    Clica("Command2");
    EXPECT_FALSE(Mostrado("Frame_Dados"));
}

// Pins the whole menu, with order, texts, shortcuts and visibility, then runs two of its entries
// and closes the screen by key.
TEST_F(FrmRecebimentoPropostaTest, MenuComSuasTeclasNaBarraDaJanelaPrincipal)
{
    QMenu* menu = tela->MenuDaTela();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnu_Arquivo"));
    EXPECT_EQ(menu->title(), QStringLiteral("&Arquivos"));
    EXPECT_TRUE(principal->menuBar()->actions().contains(menu->menuAction()));

    struct Esperado {
        QString texto;
        QKeySequence atalho;
        bool visivel;
    };
    // In menu order, with an empty text standing for a separator. The checks further down pick
    // entries by position, so inserting or moving one changes those indexes too.
    const QList<Esperado> esperados = {
        {QStringLiteral("&Localizar Arquivo..."), QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {QStringLiteral("&Salvar"), QKeySequence(Qt::Key_F2), true},
        {QStringLiteral("&Excluir"), QKeySequence(Qt::Key_F3), false},
        {QStringLiteral("&Cancelar"), QKeySequence(Qt::Key_F4), true},
        {QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {TextosImpressao::MenuVisualizar, QKeySequence(), true},
        {T::MenuExportar, QKeySequence(), true},
        {T::MenuImportar, QKeySequence(), true},
        {TextosReaproveitamento::Menu, QKeySequence(), true},
        {QStringLiteral("Confirmar &lote"), QKeySequence(Qt::Key_F6), true},
        {QString(), QKeySequence(), true},
        {QStringLiteral("&Desfazer"), QKeySequence(Qt::CTRL | Qt::Key_Z), true},
        {QStringLiteral("&Refazer"), QKeySequence(Qt::CTRL | Qt::Key_Y), true},
        {QStringLiteral("C&opiar"), QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {QStringLiteral("&Localizar item..."), QKeySequence(Qt::CTRL | Qt::Key_F), true},
        {QStringLiteral("Localizar &próximo"), QKeySequence(Qt::CTRL | Qt::Key_G), true},
        {QStringLiteral("Próximo item sem &valor"), QKeySequence(Qt::CTRL | Qt::Key_E), true},
        {QString(), QKeySequence(), true},
        {QStringLiteral("Sai&r"), QKeySequence(Qt::Key_F5), true},
    };
    const QList<QAction*> acoes = menu->actions();
    // Fatal on purpose: the loop below uses one index for both lists.
    ASSERT_EQ(acoes.size(), esperados.size());
    for (int i = 0; i < acoes.size(); ++i) {
        EXPECT_EQ(acoes[i]->text(), esperados[i].texto) << i;
        EXPECT_EQ(acoes[i]->shortcut(), esperados[i].atalho) << i;
        EXPECT_EQ(acoes[i]->isVisible(), esperados[i].visivel) << i;
    }
    EXPECT_TRUE(acoes[10]->isSeparator());
    EXPECT_TRUE(acoes[17]->isSeparator());
    // The delete entry is both hidden and disabled. A hidden entry is checked for this as well, so
    // the command cannot be run through it.
    EXPECT_FALSE(acoes[2]->isEnabled());

    // The spreadsheet and preview entries reach the model: with nothing loaded it says so.
    acoes[6]->trigger();
    // Export is run first and reports that no quotation is loaded; the preview entry after it has
    // its own text for the same situation.
    EXPECT_EQ(pessoa.Textos(), QStringList{T::SemCotacao});
    pessoa.Limpa();
    acoes[5]->trigger();
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::SemProposta});

    // F5 closes the screen, which gives the main window its menu back.
    EXPECT_FALSE(principal->MnuMov()->isEnabled());
    // Becomes null by itself when the subwindow is destroyed, which is how the test can see the
    // deletion without touching a dead object.
    QPointer<QMdiSubWindow> fechada = janela;
    // The key helper needs a focused widget, and F5 has to start from inside the screen for its
    // menu shortcut to apply.
    QTest::mouseClick(W("Msk_VldProp"), Qt::LeftButton);
    Tecla(Qt::Key_F5);
    QTest::qWait(0);
    // Objects released with deleteLater are not destroyed by ordinary event processing at this
    // level, so their deletion is delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fechada.isNull());
    EXPECT_TRUE(principal->MnuMov()->isEnabled());
    EXPECT_TRUE(principal->menuBar()->actions().contains(principal->MnuMov()->menuAction()));
    // The screen no longer exists. With null here a later lookup reports a failure instead of
    // searching a destroyed window.
    tela = nullptr;
}

// Goes through the whole proposal by keyboard: print, a refused generation, the missing date, the
// chosen folder and the generated file.
TEST_F(FrmRecebimentoPropostaTest, TeclasDoMenuFuncionamDaGradeEGeramAProposta)
{
    Abre(kSemLotes);
    ClicaCelula(itens, 1, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("2"));

    // Ctrl+P prints: the page is written and the preview of its sheets opens; no outside
    // browser is asked.
    Tecla(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(QDir(programa.path()).filePath(QStringLiteral("PROPOSTA.HTML"))));
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    // Watched through a guarded pointer because this preview is expected to survive the refused F2
    // and to be destroyed by the successful one.
    QPointer<JanelaVisualizacao> impressa = tela->findChild<JanelaVisualizacao*>();
    ASSERT_FALSE(impressa.isNull());
    EXPECT_TRUE(impressa->isVisible());
    EXPECT_GE(impressa->Folhas(), 1);

    // F2 without a validity date stops there and puts the focus on it; no preview opens.
    pessoa.Limpa();
    Tecla(Qt::Key_F2);
    ASSERT_EQ(pessoa.Textos(), QStringList{T::ValidadeObrigatoria});
    // Still the same preview object: the refused generation neither opened a new one nor closed
    // this one.
    EXPECT_EQ(tela->findChild<JanelaVisualizacao*>(), impressa.data());
    ASSERT_EQ(QApplication::focusWidget(), W("Msk_VldProp"));
    W<CampoMascarado>("Msk_VldProp")->setCursorPosition(0);
    // The focus is already on the date. The digits fill the mask from its start, "31012099" giving
    // "31/01/2099".
    QTest::keyClicks(W("Msk_VldProp"), QStringLiteral("31012099"));
    EXPECT_EQ(tela->Tela().Texto(ControleProposta::Msk_VldProp), QStringLiteral("31/01/2099"));

    // The folder chosen in the folder panel is where the file goes.
    const QString destino = programa.filePath(QStringLiteral("Enviar"));
    // The folder is created before it is selected, and it differs from the default one, so a file
    // found in it proves that the choice was followed.
    ASSERT_TRUE(QDir().mkpath(destino));
    W<PainelDiretorio>("PainelDiretorio")->DefinePasta(destino);
    EXPECT_EQ(tela->Tela().PastaDestino(), destino);

    pessoa.Limpa();
    Tecla(Qt::Key_F2);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(T::Gerado)) << pessoa.mensagens[0].texto.toStdString();
    // After the first fourteen digits, which are not the client's CNPJ, the name carries the
    // process turned round: "000123/2019" becomes "2019" followed by "000123".
    EXPECT_TRUE(QFile::exists(QDir(destino).filePath(QStringLiteral("112223330001812019000123.LCT"))));
    // The files written, the preview of the proposal just sent replaces the last one.
    EXPECT_TRUE(impressa.isNull());
    // The earlier preview is already gone, so the search can find no other than the new one.
    auto* gerada = tela->findChild<JanelaVisualizacao*>();
    ASSERT_NE(gerada, nullptr);
    EXPECT_TRUE(gerada->isVisible());
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    // The screen is reset for the next quotation.
    EXPECT_EQ(itens->model()->rowCount(), 0);
    EXPECT_EQ(Mascara("Msk_CnpjCliente"), QStringLiteral("__.___.___/____-__"));
}

// Round trip through a file: export the sheet, fill in one row as a person would, import it and
// look at the grid.
TEST_F(FrmRecebimentoPropostaTest, PlanilhaExportadaPreenchidaEImportadaPeloMenu)
{
    Abre(kSemLotes);
    auto* exportar = tela->MenuDaTela()->findChild<QAction*>(QStringLiteral("mnu_ExportarPlanilha"));
    auto* importar = tela->MenuDaTela()->findChild<QAction*>(QStringLiteral("mnu_ImportarPlanilha"));
    ASSERT_TRUE(exportar && importar);
    const QString csv = programa.filePath(QStringLiteral("precos.csv"));
    pessoa.Limpa();
    pessoa.arquivosSalvar = {csv};
    exportar->trigger();
    // The message names the path with the platform's own separators, so the expected text has to
    // convert it as well.
    ASSERT_EQ(pessoa.Textos(), QStringList{T::PlanilhaGravada.arg(QDir::toNativeSeparators(csv))});

    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto lida = LePlanilha(f.readAll());
    // Closed here because the same file object is opened again below for writing.
    f.close();
    ASSERT_EQ(lida.linhas.size(), 3);
    // Fills one row alone, the second one, which is item 102 with quantity 3. The total to expect
    // after the import is 3 × 2,5 = 7,5.
    lida.linhas[1].valorUnitario = QStringLiteral("2,5");
    lida.linhas[1].marca = QStringLiteral("Faber");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EscrevePlanilha(lida.linhas));
    f.close();

    pessoa.Limpa();
    pessoa.arquivosAbrir = {csv};
    importar->trigger();
    // One item is counted: the rows left without a price are not reported as imported.
    ASSERT_EQ(pessoa.Textos(), QStringList{T::PlanilhaImportada.arg(1)});
    // What the grid on the screen shows, formatted and totalled.
    EXPECT_EQ(Celula(itens, 2, ColItens::Valor), QStringLiteral("2,5000"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Marca), QStringLiteral("Faber"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Total), QStringLiteral("7,5000"));
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("7,5000"));
}

// The menu's spreadsheet and mero-lct's come from one quotation with the same columns: the
// unit in full ("RESMA", not the grid's "MA"), with and without lots, as CSV and workbook.
TEST_F(FrmRecebimentoPropostaTest, PlanilhaDoMenuIgualADoMeroLct)
{
    for (const bool comLotes : {false, true}) {
        std::vector<Item> itensCotacao = comLotes ? kComLotes : kSemLotes;
        // Changes a copy, not the shared constant, which the other tests need as it is.
        itensCotacao[0].unidade = QStringLiteral("RESMA");
        itensCotacao[1].unidade = QStringLiteral("CX");
        Abre(itensCotacao);
        const QString cotacao = programa.filePath(QStringLiteral("COTACAO.LCT"));
        // The extension alone differs between the two rounds; both the screen and the command are
        // given it in the file name.
        for (const char* extensao : {".csv", ".xlsx"}) {
            SCOPED_TRACE(std::string(comLotes ? "com lotes " : "sem lotes ") + extensao);
            const QString daTela = programa.filePath(QStringLiteral("tela") + QLatin1String(extensao));
            const QString doLct = programa.filePath(QStringLiteral("lct") + QLatin1String(extensao));
            pessoa.Limpa();
            pessoa.arquivosSalvar = {daTela};
            tela->MenuDaTela()->findChild<QAction*>(QStringLiteral("mnu_ExportarPlanilha"))->trigger();
            ASSERT_EQ(pessoa.Textos(), QStringList{T::PlanilhaGravada.arg(QDir::toNativeSeparators(daTela))});
            QString saida, erro;
            QTextStream out(&saida), err(&erro);
            // Runs the command inside this process on the very file the screen has open, with its
            // output kept in strings, so a failure can print the command's own error text.
            ASSERT_EQ(MeroLct::Executa({QStringLiteral("planilha"), cotacao, QStringLiteral("-o"), doLct}, out, err,
                                       programa.path()),
                      MeroLct::Sucesso)
                << erro.toStdString();

            const auto le = [](const QString& caminho) {
                QFile f(caminho);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
                return LeArquivoPlanilha(f.readAll());
            };
            // From here to the end of the block this name means the rows exported by the screen
            // and hides the fixture's pointer of the same name, which was used above.
            const ResultadoPlanilha tela = le(daTela), lct = le(doLct);
            ASSERT_TRUE(tela.Ok());
            ASSERT_TRUE(lct.Ok());
            ASSERT_EQ(tela.linhas.size(), 3);
            EXPECT_EQ(tela.linhas[0].unidade, QStringLiteral("RESMA"));
            EXPECT_EQ(tela.linhas[1].unidade, QStringLiteral("CX"));
            // Compares all the rows, whatever the format. The two workbooks are compared by this
            // content alone, while the CSV files also have to match byte for byte.
            EXPECT_EQ(tela.linhas, lct.linhas);
            if (QLatin1String(extensao) == QLatin1String(".csv")) {
                QFile a(daTela), b(doLct);
                ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                EXPECT_EQ(a.readAll(), b.readAll());
            }
        }
    }
}

// The quotation replaced or deleted on disk after it was opened (what the message about a
// changed quotation then advises is exporting the sheet): the sheet still has the units of
// the quotation on the screen, in full, and says nothing but that it was written.
TEST_F(FrmRecebimentoPropostaTest, PlanilhaTemAsUnidadesDaCotacaoAberta)
{
    // Two things can happen to the file behind the screen's back, and the exported sheet has to
    // come out the same in both.
    for (const bool apagada : {false, true}) {
        SCOPED_TRACE(apagada ? "cotação apagada" : "cotação trocada");
        std::vector<Item> itensCotacao = kSemLotes;
        itensCotacao[0].unidade = QStringLiteral("RESMA");
        itensCotacao[1].unidade = QStringLiteral("CX");
        Abre(itensCotacao);
        const QString cotacao = programa.filePath(QStringLiteral("COTACAO.LCT"));
        if (apagada) {
            ASSERT_TRUE(QFile::remove(cotacao));
        } else {
            // A unit that none of the opened items has: if the export went back to the disk for
            // its units, this word would turn up in the sheet.
            for (Item& i : itensCotacao) i.unidade = QStringLiteral("LITRO");
            QFile f(cotacao);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(CotacaoProposta::Monta(itensCotacao));
        }
        const QString csv = programa.filePath(QStringLiteral("precos.csv"));
        pessoa.Limpa();
        pessoa.arquivosSalvar = {csv};
        tela->MenuDaTela()->findChild<QAction*>(QStringLiteral("mnu_ExportarPlanilha"))->trigger();
        EXPECT_EQ(pessoa.Textos(), QStringList{T::PlanilhaGravada.arg(QDir::toNativeSeparators(csv))});
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const ResultadoPlanilha lida = LePlanilha(f.readAll());
        ASSERT_EQ(lida.linhas.size(), 3);
        EXPECT_EQ(lida.linhas[0].unidade, QStringLiteral("RESMA"));
        EXPECT_EQ(lida.linhas[1].unidade, QStringLiteral("CX"));
        // The third item was given no unit, so it carries the one that the quotation builder puts
        // in by default.
        EXPECT_EQ(lida.linhas[2].unidade, QStringLiteral("UNIDADE"));
    }
}

// While the registration window is open the proposal screen and its menu are both blocked, since a
// menu shortcut could otherwise still act on the screen.
TEST_F(FrmRecebimentoPropostaTest, CompletarCadastroDeixaATelaEsperandoAteOCadastroFechar)
{
    Clica("Cmd_CadastroFornecedor");
    QPointer<QMdiSubWindow> cadastro = principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
    ASSERT_FALSE(cadastro.isNull());
    EXPECT_FALSE(tela->isEnabled());
    EXPECT_FALSE(tela->MenuDaTela()->menuAction()->isEnabled());

    cadastro->close();
    // Delivers the pending deletion at once, so that the window is really destroyed before the
    // screen is expected to be usable again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(cadastro.isNull());
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_TRUE(tela->MenuDaTela()->menuAction()->isEnabled());
}

// Clears from the lot view, the one that differs most from the starting state: it has to empty
// both grids and also return to the item view.
TEST_F(FrmRecebimentoPropostaTest, F4LimpaATelaQualquerQueSejaAVistaAberta)
{
    Abre(kComLotes);
    ASSERT_TRUE(Mostrado("Frm_lote"));
    // Puts the focus on the lot list, so the key starts from there.
    ClicaCelula(lotes, 1, ColLotes::Numero);
    Tecla(Qt::Key_F4);

    EXPECT_FALSE(Mostrado("Frm_lote"));
    EXPECT_TRUE(Mostrado("Frame6"));
    EXPECT_EQ(lotes->model()->rowCount(), 0);
    EXPECT_EQ(itens->model()->rowCount(), 0);
    EXPECT_EQ(Mascara("Msk_CnpjCliente"), QStringLiteral("__.___.___/____-__"));
    EXPECT_EQ(W<QLineEdit>("Txt_PrsLct")->text(), QString());
    EXPECT_EQ(Mascara("Msk_DatMovimento"), QStringLiteral("__/__/____"));
    // Clearing removes the quotation's data only; the identified supplier stays.
    EXPECT_EQ(Mascara("Msk_CnpjFrn"), id.DocumentoFormatado);
}

// Follows one lot all the way: listed, opened, priced, confirmed and opened again with its value.
TEST_F(FrmRecebimentoPropostaTest, LoteAbertoPrecificadoEConfirmadoNaListaDeLotes)
{
    // "Choose a lot" shows over the lot list already loaded.
    QStringList vistoAoFalar;
    // Captures a local variable by reference while the object holding the callback outlives this
    // test's body, so it is removed again right after the file is opened.
    caixa.aoFalar = [&] {
        vistoAoFalar.append(QStringLiteral("%1 %2 %3")
                                .arg(Mostrado("Frm_lote"))
                                .arg(lotes->model()->rowCount())
                                .arg(Mascara("Msk_CnpjCliente")));
    };
    Abre(kComLotes);
    caixa.aoFalar = nullptr;
    EXPECT_EQ(pessoa.Textos(), QStringList{T::EscolhaLote});
    // Read as: list visible (1), two lots in it, and the client's CNPJ already filled in when the
    // message came up.
    EXPECT_EQ(vistoAoFalar, QStringList{QStringLiteral("1 2 12.345.678/0001-95")});
    ASSERT_TRUE(Mostrado("Frm_lote"));
    EXPECT_FALSE(Mostrado("Frame6"));
    EXPECT_EQ(Rotulo("Label3"), T::RotuloTotalLote);
    ASSERT_EQ(lotes->model()->rowCount(), 2);
    EXPECT_EQ(Celula(lotes, 1, ColLotes::Numero), QStringLiteral("0001"));

    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    ASSERT_TRUE(Mostrado("Frame6"));
    EXPECT_FALSE(Mostrado("Frm_lote"));
    EXPECT_TRUE(Mostrado("Frame8"));
    EXPECT_TRUE(Mostrado("Label28"));
    EXPECT_EQ(Rotulo("Label29"), QStringLiteral("0001"));
    // Just the two items of lot 1; item 301 belongs to the other lot and must not appear.
    ASSERT_EQ(itens->model()->rowCount(), 2);
    EXPECT_EQ(Celula(itens, 2, ColItens::Codigo), QStringLiteral("202"));
    // Tabbing into the item grid: Qt's picking a first cell there is no move of the
    // person's, so no row is formatted.
    itens->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), itens);
    // Row 1 is current already, yet its price and total are still empty, not "0,0000".
    EXPECT_EQ(tela->Tela().Grid_DadosArq().LinhaAtual(), 1);
    EXPECT_EQ(Celula(itens, 1, ColItens::Total), QString());
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QString());

    ClicaCelula(itens, 1, ColItens::Valor);
    // Left in the cell without leaving the row, so going back has to count a value that is still
    // being typed: 7 × 10 = 70.
    QTest::keyClicks(itens, QStringLiteral("7"));

    // The busy indicator is on the screen while the lot's values are copied.
    QList<bool> ocupadoMostrado;
    // Records a true only when the signal says busy and the frame is really visible at that
    // moment, so showing the frame too late would be caught. The final false cannot tell the two
    // apart, hence the separate check that the frame is hidden.
    QObject::connect(&tela->Tela(), &TelaProposta::ocupado, tela,
                     [&](bool mostrar) { ocupadoMostrado.append(mostrar && W("Frame10")->isVisible()); });
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    Clica("Cmd_Voltar");

    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].pergunta);
    EXPECT_EQ(pessoa.mensagens[0].texto, T::ConfirmaValorLote + QStringLiteral("70,0000"));
    EXPECT_EQ(ocupadoMostrado, (QList<bool>{true, false}));
    EXPECT_FALSE(Mostrado("Frame10"));
    EXPECT_TRUE(Mostrado("Frm_lote"));
    EXPECT_FALSE(Mostrado("Frame6"));
    EXPECT_FALSE(Mostrado("Frame8"));
    EXPECT_EQ(Celula(lotes, 1, ColLotes::Valor), QStringLiteral("70,0000"));

    // Reopened, the lot shows the confirmed value again.
    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    // The value comes back from what was confirmed, now formatted, and the total label is filled
    // again with it.
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("7,0000"));
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("70,0000"));
}

// A lot keeps three decimals: the value typed in the window's grid is rounded once, and the
// question, the lot list and the reopened lot all show what follows from it.
TEST_F(FrmRecebimentoPropostaTest, ValorDoLoteDigitadoNaGradeArredondaParaTresCasas)
{
    // Uses lot 1, whose quantities 10 and 2 turn a rounding difference in the price into a visible
    // one in the total.
    Abre(kComLotes);
    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    ASSERT_TRUE(Mostrado("Frame8"));
    ClicaCelula(itens, 1, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("3,14159"));
    QTest::keyClick(itens, Qt::Key_Down);
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("3,1420"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Total), QStringLiteral("31,4200")); // 10 units, not 31,4159
    QTest::keyClicks(itens, QStringLiteral("0,0004")); // still in its cell when the button is clicked

    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    Clica("Cmd_Voltar");
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    // The second price rounds to zero at three decimals and adds nothing. Left as typed it would
    // add 2 × 0,0004 and the question would show 31,4208.
    EXPECT_EQ(pessoa.mensagens[0].texto, T::ConfirmaValorLote + QStringLiteral("31,4200"));
    EXPECT_EQ(Celula(lotes, 1, ColLotes::Valor), QStringLiteral("31,4200"));

    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("3,1420"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Valor), QStringLiteral("0,0000"));
}

// Esc in an open lot goes back as the back button does, asking about its values; with the
// personal-data panel over it, Esc closes the panel first and the lot stays.
TEST_F(FrmRecebimentoPropostaTest, EscNoLoteAbertoPerguntaComoVoltar)
{
    // Opens the lot and then the personal data over it, so that two things on the screen could
    // answer the same key.
    Abre(kComLotes);
    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    ASSERT_TRUE(Mostrado("Frame8"));
    Clica("Cmd_CadDados");
    ASSERT_TRUE(Mostrado("Frame_Dados"));
    pessoa.Limpa();
    Tecla(Qt::Key_Escape);
    // No question yet: the first Esc was used up by the panel, and the lot below it is untouched.
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_FALSE(Mostrado("Frame_Dados"));
    EXPECT_TRUE(Mostrado("Frame8"));

    ClicaCelula(itens, 1, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("2"));
    // Commits the price, 2 × 10 = 20 for the lot, before the second Esc asks for confirmation.
    QTest::keyClick(itens, Qt::Key_Down);
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(T::ConfirmaValorLote));
    EXPECT_TRUE(Mostrado("Frm_lote"));
    EXPECT_FALSE(Mostrado("Frame8"));
    EXPECT_FALSE(Celula(lotes, 1, ColLotes::Valor).startsWith(QStringLiteral("0,0000")));
}

// A CNPJ may contain letters, so both boxes have to show them, whether the number comes from the
// identification or from the quotation's key.
TEST_F(FrmRecebimentoPropostaTest, CaixasDeCnpjMostramOCnpjAlfanumerico)
{
    principal.reset();
    id.DocumentoFormatado = QStringLiteral("12.ABC.345/01DE-35");
    principal = std::make_unique<MDIPrincipal>(id, caixa, programa.path());
    principal->show();
    principal->AbreTelaProposta();
    tela = qobject_cast<FrmRecebimentoProposta*>(
        principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->widget());
    ASSERT_NE(tela, nullptr);
    // The window was rebuilt, so the grid pointer from the setup is replaced before it is used.
    itens = W<GradeFlexivel>("Grid_DadosArq");
    EXPECT_EQ(Mascara("Msk_CnpjFrn"), QStringLiteral("12.ABC.345/01DE-35"));

    // The key is the CNPJ, the process number and the year joined together: fourteen characters,
    // six and four. The two fields below show it taken apart, as "AB.CDE.FGH/IJKL-80" and
    // "000457/2026".
    Abre({{.codigo = "A", .chave = QStringLiteral("ABCDEFGHIJKL80" "000457" "2026")}});
    EXPECT_EQ(Mascara("Msk_CnpjCliente"), QStringLiteral("AB.CDE.FGH/IJKL-80"));
    EXPECT_EQ(W<QLineEdit>("Txt_PrsLct")->text(), QStringLiteral("000457/2026"));
    EXPECT_EQ(itens->model()->rowCount(), 1);
}

// Every control of the list is a widget of the window under its own object name: a control
// the window forgot would leave the model's state for it unshown.
TEST_F(FrmRecebimentoPropostaTest, CadaControleDoModeloEUmWidgetDaJanela)
{
    for (int i = 0; i < ControlesProposta::Quantos; ++i) {
        const QString nome = ControlesProposta::Nome(ControleProposta(i));
        // Exactly one: a missing control fails, and so does a name used twice, since a lookup by
        // name could then return the wrong widget.
        EXPECT_EQ(tela->findChildren<QWidget*>(nome).size(), 1) << nome.toStdString();
    }
}

// "Reaproveitar preços..." where it has items to fill: the item grid of a loaded quotation
// and the lot list, never an open lot; from the menu it fills the grid as one step to undo.
TEST_F(FrmRecebimentoPropostaTest, ReaproveitarPrecosNasVistasQueOTemEDesfeitoComCtrlZ)
{
    // One action object is followed through all the views; its enabled state has to change with
    // each of them.
    auto* reaproveitar = tela->MenuDaTela()->findChild<QAction*>(QStringLiteral("mnu_ReaproveitarPrecos"));
    ASSERT_NE(reaproveitar, nullptr);
    EXPECT_FALSE(reaproveitar->isEnabled());

    Abre(kComLotes);
    ASSERT_TRUE(Mostrado("Frm_lote"));
    EXPECT_TRUE(reaproveitar->isEnabled());
    DuploCliqueCelula(lotes, 1, ColLotes::Numero);
    ASSERT_TRUE(Mostrado("Frame8"));
    EXPECT_FALSE(reaproveitar->isEnabled());
    // Refusing the confirmation still returns to the lot list, where the command becomes available
    // again.
    pessoa.respostas = {Resposta::Nao};
    Clica("Cmd_Voltar");
    ASSERT_TRUE(Mostrado("Frm_lote"));
    EXPECT_TRUE(reaproveitar->isEnabled());
    Tecla(Qt::Key_F4);
    EXPECT_FALSE(reaproveitar->isEnabled());

    Abre(kSemLotes);
    ASSERT_TRUE(reaproveitar->isEnabled());
    const QString lista = programa.filePath(QStringLiteral("precos.csv"));
    QFile f(lista);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A price list for items 101 and 103 that leaves 102 out on purpose, to have one row that
    // stays without a price.
    f.write(QStringLiteral("Código;Unidade;Valor Unitário;Marca\n101;UNIDADE;2,5;Bic\n103;UNIDADE;1;Mercur\n").toUtf8());
    f.close();
    // Places the cursor away from the row without a price, so that finding it there afterwards is
    // the command's doing.
    ClicaCelula(itens, 3, ColItens::Marca);
    pessoa.Limpa();
    // The scripted choice names no earlier files, just the price list, so all the prices come from
    // it.
    pessoa.fontesPrecos = {{.caminhos = {}, .listaPrecos = lista}};
    reaproveitar->trigger();
    ASSERT_EQ(pessoa.pedidosFontes.size(), 1);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].titulo, TextosReaproveitamento::Titulo);
    // Two of the three items were filled. Only the beginning of the text is compared, as more may
    // follow it.
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(TextosReaproveitamento::Preenchidos.arg(2)));
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2,5000"));
    EXPECT_EQ(Celula(itens, 1, ColItens::Marca), QStringLiteral("Bic"));
    EXPECT_EQ(Celula(itens, 3, ColItens::Marca), QStringLiteral("Mercur"));
    EXPECT_EQ(Rotulo("Label_Total"), QStringLiteral("29,0000")); // 10 × 2,5 + 4 × 1
    // The row left without a value is where the grid's cursor waits.
    EXPECT_EQ(QApplication::focusWidget(), itens);
    // Model rows start at 0, so this is the second item, 102, the one missing from the list.
    EXPECT_EQ(itens->currentIndex().row(), 1);
    EXPECT_EQ(itens->currentIndex().column(), int(ColItens::Valor));

    // One Ctrl+Z takes every row back to no price, the total with them.
    Tecla(Qt::Key_Z, Qt::ControlModifier);
    // Row 2 is left out because nothing was ever filled in there.
    for (int linha : {1, 3}) {
        // Compared as an amount and not as text, so the check does not depend on how a cell
        // without a price is written.
        EXPECT_TRUE(NumeroTexto::LeDinheiroOuZero(Celula(itens, linha, ColItens::Valor)).EhZero()) << linha;
        EXPECT_EQ(Celula(itens, linha, ColItens::Marca), QString()) << linha;
    }
    EXPECT_TRUE(NumeroTexto::LeDinheiroOuZero(Rotulo("Label_Total")).EhZero());
    Tecla(Qt::Key_Y, Qt::ControlModifier);
    // A single redo restores both rows, as a single undo had cleared them.
    EXPECT_EQ(Celula(itens, 1, ColItens::Marca), QStringLiteral("Bic"));
    EXPECT_EQ(Celula(itens, 3, ColItens::Marca), QStringLiteral("Mercur"));
}

} // namespace
