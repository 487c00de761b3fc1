// The proposal window's item grid worked from the keyboard as a spreadsheet is: Enter,
// copying a block, finding an item and the next one without a value, in a quotation with
// and without lots.
#include "../../core/proposal/CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "JanelaProposta.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TextosProposta.h"
#include "ui/app/MDIPrincipal.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/proposal/DialogoLocalizar.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/proposal/RotulosTelaProposta.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using CotacaoProposta::Item;
namespace R = RotulosTelaProposta;
namespace T = TextosProposta;

// Each test gets a fresh main window with the proposal screen open, driven by mouse and key events
// as a person would drive it. The usual order is Abre to load a quotation, ClicaCelula to choose a
// cell, keys through Tecla or QTest, then checks on Linha, Celula, Total and Vistos. Rows are
// counted from 1 in every helper, as the screen reports them, while the Qt models count from 0.
class JanelaGrade : public ::testing::Test {
protected:
    // An ASSERT inside a helper only leaves that helper, so the call that opens the window is
    // wrapped to stop SetUp as well; otherwise the lookups below would run on a null tela.
    void SetUp() override
    {
        id = JanelaProposta::Papelaria();
        principal = std::make_unique<MDIPrincipal>(id, pessoa, programa.path());
        ASSERT_NO_FATAL_FAILURE(JanelaProposta::Abre(*principal, {1000, 760}, janela, tela));
        itens = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_DadosArq"));
        lotes = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_Atualizacao"));
        ASSERT_NE(itens, nullptr);
        ASSERT_NE(lotes, nullptr);
    }
    // The window goes first, while the scripted answers and the temporary folder it was built with
    // still exist. The raw pointers to the screen and its grids must not be used after this.
    void TearDown() override { principal.reset(); }

    // Loads a quotation by the same path as a person: the file is written into the temporary
    // folder, its path is queued as the answer to the open dialog, and the button is clicked. Wrap
    // the call in ASSERT_NO_FATAL_FAILURE so that a file that can't be written stops the test.
    void Abre(const std::vector<Item>& cotacao)
    {
        const QString caminho = programa.filePath(QStringLiteral("COTACAO.LCT"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(cotacao));
        // Closed before the click, so that the buffered bytes are on disk when the window reads
        // the file.
        f.close();
        // Queued before the click, because the answer has to be there when the screen asks for a
        // file.
        pessoa.arquivosAbrir = {caminho};
        QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_LocalizarArq")), Qt::LeftButton);
        // Drops whatever was recorded while opening, so a later check of Vistos sees only the
        // messages of the test's own steps.
        pessoa.Limpa();
    }

    // Takes a row counted from 1 and a column passed as it is: row 3 becomes model row 2. With
    // duplo, a plain click comes before the double click, in the same cell.
    void ClicaCelula(GradeFlexivel* grade, int linha, int coluna, bool duplo = false)
    {
        const QModelIndex i = grade->model()->index(linha - 1, coluna);
        // Scrolled into view first, since visualRect of a row outside the viewport gives a point
        // there and the click would miss the cell.
        grade->scrollTo(i);
        const QPoint p = grade->visualRect(i).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, p);
        if (duplo) QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, p);
    }
    // Reads the text the model displays, which includes what is being typed and not yet committed:
    // a typed 7 reads "7" and becomes "7,0000" only once the cell is confirmed.
    static QString Celula(GradeFlexivel* grade, int linha, int coluna)
    {
        return grade->model()->index(linha - 1, coluna).data().toString();
    }
    QString Total() const { return tela->findChild<QLabel*>(QStringLiteral("Label_Total"))->text(); }
    // Sends the key to whichever widget has the focus, not to a fixed one, so the test also covers
    // how the key is routed from the grid, a box or the viewer.
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = {})
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mods);
    }
    static void Digita(const QString& texto)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClicks(foco, texto);
    }
    // Ctrl+F, the text typed into "Localizar item" and Enter, as the person does.
    void Localiza(const QString& texto)
    {
        Tecla(Qt::Key_F, Qt::ControlModifier);
        auto* dialogo = tela->findChild<DialogoLocalizar*>();
        ASSERT_NE(dialogo, nullptr);
        // A dialog left over from an earlier search is found by findChild too, so being visible is
        // what shows that Ctrl+F opened it this time.
        ASSERT_TRUE(dialogo->isVisible());
        // Shown, it takes the activation as a window of its own does.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialogo; }));
        EXPECT_EQ(dialogo->windowTitle(), R::TituloLocalizar);
        auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("Txt_Localizar"));
        ASSERT_NE(campo, nullptr);
        // The box must have the focus without a click, since the person types straight after
        // Ctrl+F.
        ASSERT_TRUE(campo->hasFocus());
        // What was there is selected: typing replaces it.
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_FALSE(dialogo->isVisible());
        // Activation comes back through the event loop. Without this wait the caller's next key
        // could find no focus widget, or one that is not in the main window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == principal.get(); }));
    }
    // The messages shown, as text that a failure prints readably.
    std::string Vistos() const { return pessoa.Textos().join(QStringLiteral(" | ")).toStdString(); }
    static std::string S(const QString& texto) { return texto.toStdString(); }
    // Asks the screen's own grid object for its current row, counted from 1, instead of the Qt
    // view; EnterTest checks that the two agree.
    int Linha() { return tela->Tela().Grid_DadosArq().LinhaAtual(); }
    int Coluna() { return tela->Tela().Grid_DadosArq().ColunaAtual(); }
    int LinhaLote() { return tela->Tela().Grid_Atualizacao().LinhaAtual(); }

    // Declared before principal, like id and pessoa, because the window is built from all three
    // and members are destroyed in reverse order.
    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    // Owns the main window. The pointers below it are borrowed from that window and end with it.
    std::unique_ptr<MDIPrincipal> principal;
    QMdiSubWindow* janela = nullptr;
    FrmRecebimentoProposta* tela = nullptr;
    GradeFlexivel* itens = nullptr;
    GradeFlexivel* lotes = nullptr;
};

// Row order in the grid follows this list, and no item has a value or a lot. Rows 1 and 3 both
// contain "caneta" in different case, and row 2 has an accent, which the search tests rely on; the
// quantities 10, 3, 4 and 5 give the totals expected below.
const std::vector<Item> kItens = {
    {.codigo = QStringLiteral("101"), .descricao = QStringLiteral("Caneta esferográfica azul"),
     .quantidade = QStringLiteral("10")},
    {.codigo = QStringLiteral("102"), .descricao = QStringLiteral("Lápis preto nº 2"), .quantidade = QStringLiteral("3")},
    {.codigo = QStringLiteral("103"), .descricao = QStringLiteral("CANETA marca-texto amarela"),
     .quantidade = QStringLiteral("4")},
    {.codigo = QStringLiteral("104"), .descricao = QStringLiteral("Borracha branca"), .quantidade = QStringLiteral("5")},
};

// One row of the Enter table. Both row numbers count from 1, and the texts are UTF-8, so they are
// read with fromUtf8.
struct CasoEnter {
    const char* nome;
    int coluna;
    int linha;
    const char* digitado;
    int linhaDepois;
    const char* celula;      // the cell typed in, after Enter
    const char* totalLinha;  // that row's total
    const char* totalGrade;  // Label_Total
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping the
// bytes of the struct.
void PrintTo(const CasoEnter& c, std::ostream* saida) { *saida << c.nome; }

// WithParamInterface adds only GetParam; TestWithParam would bring in a second Test base beside
// the one JanelaGrade already has.
class EnterTest : public JanelaGrade, public ::testing::WithParamInterface<CasoEnter> {};

// The key reaches the screen's rules (a brand takes no Enter), the cell is committed as
// going down commits it, and the row below in the same column is current.
TEST_P(EnterTest, ConfirmaACelulaEDesceNaMesmaColuna)
{
    const CasoEnter& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Abre(kItens));
    ClicaCelula(itens, c.linha, c.coluna);
    ASSERT_EQ(QApplication::focusWidget(), itens);
    QTest::keyClicks(itens, QString::fromUtf8(c.digitado));
    QTest::keyClick(itens, Qt::Key_Return);

    EXPECT_EQ(Linha(), c.linhaDepois);
    EXPECT_EQ(Coluna(), c.coluna);
    // The view's current index must match the screen's row and column, or the next key would be
    // typed into another cell than the one the screen believes is current.
    EXPECT_EQ(itens->currentIndex(), itens->model()->index(c.linhaDepois - 1, c.coluna));
    EXPECT_EQ(Celula(itens, c.linha, c.coluna), QString::fromUtf8(c.celula));
    EXPECT_EQ(Celula(itens, c.linha, ColItens::Total), QString::fromUtf8(c.totalLinha));
    EXPECT_EQ(Total(), QString::fromUtf8(c.totalGrade));
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();
}

// For the first case 12,5 times the quantity 10 gives 125,0000, and for the third 2 times 5 gives
// 10,0000 while the row stays at 4, as there is none below. The brand and description cases leave
// every price empty, so their totals stay at 0,0000. The names become part of the test names and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnterTest,
    ::testing::Values(CasoEnter{"ValorFormatadoComOTotal", ColItens::Valor, 1, "12,5", 2, "12,5000", "125,0000", "125,0000"},
                      CasoEnter{"MarcaSemOEnter", ColItens::Marca, 2, "Bic", 3, "Bic", "0,0000", "0,0000"},
                      CasoEnter{"UltimaLinhaFicaEConfirma", ColItens::Valor, 4, "2", 4, "2,0000", "10,0000", "10,0000"},
                      CasoEnter{"ColunaQueNaoSeDigitaSoDesce", ColItens::Descricao, 1, "x", 2,
                                "Caneta esferográfica azul", "0,0000", "0,0000"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A column priced from the keyboard alone: each value replaces the cell Enter lands on.
TEST_F(JanelaGrade, ValoresEmSequenciaComEnter)
{
    ASSERT_NO_FATAL_FAILURE(Abre(kItens));
    ClicaCelula(itens, 1, ColItens::Valor);
    for (const char* valor : {"1", "2", "3"}) {
        QTest::keyClicks(itens, QString::fromLatin1(valor));
        QTest::keyClick(itens, Qt::Key_Enter); // the keypad's Enter, as the other one
    }
    // Three Enters from row 1 end on row 4, which was never typed in and adds nothing to the
    // total.
    EXPECT_EQ(Linha(), 4);
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("1,0000"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Valor), QStringLiteral("2,0000"));
    EXPECT_EQ(Celula(itens, 3, ColItens::Valor), QStringLiteral("3,0000"));
    EXPECT_EQ(Total(), QStringLiteral("28,0000")); // 10 + 6 + 12
}

// Copying is checked in four places where Ctrl+C means different things: a block, a single cell
// being typed in, a text box and the description viewer.
TEST_F(JanelaGrade, CtrlCCopiaOBlocoComoOsCamposOMostram)
{
    ASSERT_NO_FATAL_FAILURE(Abre(kItens));
    // Known text is put in first, so a copy that does nothing can't pass on what the clipboard
    // already held.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    ClicaCelula(itens, 1, ColItens::Codigo);
    // Shift with one Down and two Rights extends the selection from the code cell to two rows by
    // three columns: code, unit and description.
    QTest::keyClick(itens, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(itens, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(itens, Qt::Key_Right, Qt::ShiftModifier);
    Tecla(Qt::Key_C, Qt::ControlModifier);
    // Fields are parted by tabs and rows by a line break, with none after the last row. The unit
    // is read from the grid because kItens doesn't set one.
    const QString esperado = QStringLiteral("101\t%1\tCaneta esferográfica azul\n102\t%2\tLápis preto nº 2")
                                 .arg(Celula(itens, 1, ColItens::Unidade), Celula(itens, 2, ColItens::Unidade));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), esperado);

    // One cell, in the brand column: copied, and no key typed into it.
    ClicaCelula(itens, 3, ColItens::Marca);
    QTest::keyClicks(itens, QStringLiteral("Acme"));
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Acme"));
    EXPECT_EQ(Celula(itens, 3, ColItens::Marca), QStringLiteral("Acme"));

    // A box and the description viewer copy their own selected text.
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_CadDados")), Qt::LeftButton);
    auto* endereco = tela->findChild<QLineEdit*>(QStringLiteral("Txt_Endereco"));
    endereco->setFocus();
    QTest::keyClicks(endereco, QStringLiteral("Rua das Flores, 12"));
    endereco->selectAll();
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rua das Flores, 12"));
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);

    ClicaCelula(itens, 2, ColItens::Descricao, true);
    auto* descricao = tela->findChild<QPlainTextEdit*>(QStringLiteral("TextDescricao"));
    ASSERT_TRUE(descricao->isVisible());
    descricao->setFocus();
    descricao->selectAll();
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Lápis preto nº 2"));
}

// Ctrl+Z and Ctrl+Y from the grid undo and redo the prices through the menu's keys; in a
// box they stay the box's own.
TEST_F(JanelaGrade, CtrlZECtrlYDesfazemERefazemNaGrade)
{
    ASSERT_NO_FATAL_FAILURE(Abre(kItens));
    ClicaCelula(itens, 1, ColItens::Valor);
    // Kept from the grid instead of assumed, so the second undo is compared with what the cell
    // really showed before typing.
    const QString antes = Celula(itens, 1, ColItens::Valor);
    Digita(QStringLiteral("2,5"));
    // Down commits the price, 2,5 times 10 giving 25,0000, and makes row 2 current, which is where
    // the paste then starts.
    QTest::keyClick(itens, Qt::Key_Down);
    ASSERT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2,5000"));
    ASSERT_EQ(Total(), QStringLiteral("25,0000"));
    // Two rows of two fields. Pasted from row 2, the second one reaches row 3, so its brand shows
    // that the whole block went in.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\tAcme\n2\tBeta\n"));
    Tecla(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Celula(itens, 3, ColItens::Marca), QStringLiteral("Beta"));

    Tecla(Qt::Key_Z, Qt::ControlModifier); // the paste, both rows
    EXPECT_EQ(Celula(itens, 2, ColItens::Marca), QString());
    EXPECT_EQ(Celula(itens, 3, ColItens::Marca), QString());
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2,5000"));
    EXPECT_EQ(Total(), QStringLiteral("25,0000"));
    // Undo also brings the current cell back to the price it changed, row 1, although the paste
    // had been made from row 2.
    Tecla(Qt::Key_Z, Qt::ControlModifier); // the value typed
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), antes);
    EXPECT_EQ(Total(), QStringLiteral("0,0000"));
    EXPECT_EQ(Linha(), 1);
    EXPECT_EQ(Coluna(), ColItens::Valor);
    // One redo restores only the typed price, the last step undone; the paste would need another.
    Tecla(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2,5000"));
    EXPECT_EQ(Total(), QStringLiteral("25,0000"));
    EXPECT_EQ(Vistos(), std::string());

    // In a box, Ctrl+Z undoes what was typed there and leaves the grid alone.
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_CadDados")), Qt::LeftButton);
    auto* endereco = tela->findChild<QLineEdit*>(QStringLiteral("Txt_Endereco"));
    endereco->setFocus();
    QTest::keyClicks(endereco, QStringLiteral("Rua"));
    // QLineEdit joins letters typed in a row into one undo step, so a single Ctrl+Z empties the
    // whole word.
    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(endereco->text(), QString());
    EXPECT_EQ(Celula(itens, 1, ColItens::Valor), QStringLiteral("2,5000"));
}

// From the row after the current one, through code and description, without case or
// accents; the row being typed in is committed first, and the person types on where the
// search stopped.
TEST_F(JanelaGrade, LocalizaEProximoDandoAVolta)
{
    ASSERT_NO_FATAL_FAILURE(Abre(kItens));
    ClicaCelula(itens, 2, ColItens::Valor);
    QTest::keyClicks(itens, QStringLiteral("5"));

    // Row 3 comes right after the current row and matches, so there is no turn past the end and no
    // message. The 5 still being typed in row 2 is committed on the way: 5 times 3 is 15,0000.
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("caneta")));
    EXPECT_EQ(Linha(), 3);
    EXPECT_EQ(Coluna(), ColItens::Valor);
    EXPECT_EQ(Celula(itens, 2, ColItens::Valor), QStringLiteral("5,0000"));
    EXPECT_EQ(Celula(itens, 2, ColItens::Total), QStringLiteral("15,0000"));
    EXPECT_EQ(Total(), QStringLiteral("15,0000"));
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();
    ASSERT_EQ(QApplication::focusWidget(), itens);
    QTest::keyClicks(itens, QStringLiteral("7"));
    EXPECT_EQ(Celula(itens, 3, ColItens::Valor), QStringLiteral("7"));

    // Repeats the last search without the dialog. From row 3, row 4 doesn't match, so the search
    // goes round to row 1 and says so; the 7 in row 3 is committed as it leaves.
    Tecla(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Linha(), 1);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
    EXPECT_EQ(Celula(itens, 3, ColItens::Valor), QStringLiteral("7,0000"));
    pessoa.Limpa();
    Tecla(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Linha(), 3);
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();

    // Starting at row 3, the search passes 4 and 1 before reaching row 2, hence the message about
    // going round.
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("LAPIS PRETO")));
    EXPECT_EQ(Linha(), 2);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
    pessoa.Limpa();
    // This text is only in an item's code, which shows that the code column is searched as well as
    // the description.
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("104")));
    EXPECT_EQ(Linha(), 4);
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();

    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("grampo")));
    // When nothing matches, the not-found message stands alone, without the one about going round,
    // and the current row stays.
    EXPECT_EQ(Vistos(), S(R::ItemNaoEncontrado.arg(QStringLiteral("grampo"))));
    EXPECT_EQ(Linha(), 4);

    // Opened again, it offers the last text; Esc gives up without moving.
    pessoa.Limpa();
    Tecla(Qt::Key_F, Qt::ControlModifier);
    auto* dialogo = tela->findChild<DialogoLocalizar*>();
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->Texto(), QStringLiteral("grampo"));
    QTest::keyClick(dialogo->findChild<QLineEdit*>(QStringLiteral("Txt_Localizar")), Qt::Key_Escape);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(Linha(), 4);
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();
}

// Ctrl+E looks for the next row without a value, in the price column whatever the starting column.
// Rows 1 and 4 come priced from the file, which leaves rows 2 and 3 to be found.
TEST_F(JanelaGrade, ProximoItemSemValor)
{
    std::vector<Item> cotacao = kItens;
    cotacao[0].valor = QStringLiteral("1,5");
    cotacao[3].valor = QStringLiteral("2");
    ASSERT_NO_FATAL_FAILURE(Abre(cotacao));
    ClicaCelula(itens, 3, ColItens::Marca);
    // From the description viewer: it closes, so the row found is seen.
    ClicaCelula(itens, 3, ColItens::Descricao, true);
    ASSERT_TRUE(tela->findChild<QWidget*>(QStringLiteral("FrameDescricao"))->isVisible());

    // Past the last row, which has a value, round to the first without one.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(tela->findChild<QWidget*>(QStringLiteral("FrameDescricao"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), itens);
    EXPECT_EQ(Linha(), 2);
    EXPECT_EQ(Coluna(), ColItens::Valor);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
    pessoa.Limpa();
    QTest::keyClicks(itens, QStringLiteral("3"));
    // The 3 is committed before the search moves on, and row 3 lies right below, so no message is
    // added.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Linha(), 3);
    EXPECT_EQ(Celula(itens, 2, ColItens::Valor), QStringLiteral("3,0000"));
    QTest::keyClicks(itens, QStringLiteral("4"));
    // Row 3 is the last one without a price. Its typed 4 must be committed before the search, or
    // the row would still count as empty and be found again.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Vistos(), S(R::TodosItensComValor));
    EXPECT_EQ(Linha(), 3);
    EXPECT_EQ(Celula(itens, 3, ColItens::Valor), QStringLiteral("4,0000"));
}

// With no quotation loaded, both searches answer with the same message. The find dialog still
// opens and takes the text, so the message comes only after Enter.
TEST_F(JanelaGrade, SemCotacaoNadaAProcurar)
{
    // Nothing has been clicked yet, and Tecla needs a widget with the focus to send its key to.
    itens->setFocus();
    Tecla(Qt::Key_E, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("caneta")));
    EXPECT_EQ(Vistos(), S(R::SemItensParaProcurar + QStringLiteral(" | ") + R::SemItensParaProcurar));
}

// In the lot list the search looks through every lot's items and stops on the lot; in an
// open lot, through its items only. The next lot without a value skips a confirmed one.
TEST_F(JanelaGrade, ComLotes)
{
    // Four items in three lots, so the list has three rows; lot 1 holds two items, which lets a
    // search move inside it.
    ASSERT_NO_FATAL_FAILURE(Abre({
        {.codigo = QStringLiteral("201"), .descricao = QStringLiteral("Caneta azul"), .quantidade = QStringLiteral("10"), .lote = 1},
        {.codigo = QStringLiteral("202"), .descricao = QStringLiteral("Régua 30 cm"), .quantidade = QStringLiteral("2"), .lote = 1},
        {.codigo = QStringLiteral("301"), .descricao = QStringLiteral("Caneta vermelha"), .quantidade = QStringLiteral("5"), .lote = 2},
        {.codigo = QStringLiteral("401"), .descricao = QStringLiteral("Borracha"), .quantidade = QStringLiteral("1"), .lote = 3},
    }));
    ASSERT_TRUE(lotes->isVisible());
    ASSERT_EQ(lotes->model()->rowCount(), 3);
    // Starting on the last lot forces the search to go round before it finds "caneta" in lot 1.
    ClicaCelula(lotes, 3, ColLotes::Numero);

    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("caneta")));
    EXPECT_EQ(LinhaLote(), 1);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
    EXPECT_EQ(QApplication::focusWidget(), lotes);
    pessoa.Limpa();
    Tecla(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(LinhaLote(), 2);
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << Vistos();
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("grampo")));
    // From the lot list the message speaks of lots, not of items, and the current lot doesn't
    // change.
    EXPECT_EQ(Vistos(), S(R::LoteNaoEncontrado.arg(QStringLiteral("grampo"))));
    EXPECT_EQ(LinhaLote(), 2);
    pessoa.Limpa();

    // Lot 1 opened: only its items are looked through.
    ClicaCelula(lotes, 1, ColLotes::Numero, true);
    ASSERT_TRUE(itens->isVisible());
    ClicaCelula(itens, 1, ColItens::Valor);
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("REGUA")));
    EXPECT_EQ(Linha(), 2);
    // This text exists, but in lot 2, so not finding it proves that the open lot bounds the
    // search.
    ASSERT_NO_FATAL_FAILURE(Localiza(QStringLiteral("vermelha")));
    EXPECT_EQ(Vistos(), S(R::ItemNaoEncontrado.arg(QStringLiteral("vermelha"))));
    EXPECT_EQ(Linha(), 2);
    pessoa.Limpa();
    // Neither item of the lot has a price yet. From row 2, the last, the search goes round and
    // stops on row 1.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Linha(), 1);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
    pessoa.Limpa();
    QTest::keyClicks(itens, QStringLiteral("7"));
    // The answer is queued before the click, because going back asks a question that the script
    // must be able to answer at once.
    pessoa.respostas = {Resposta::Sim};
    QTest::mouseClick(tela->findChild<QWidget*>(QStringLiteral("Cmd_Voltar")), Qt::LeftButton);
    ASSERT_TRUE(lotes->isVisible());
    // The 7 was never followed by Enter, so going back commits it: 7 times 10 is 70,0000, and the
    // ruler without a price adds nothing.
    ASSERT_EQ(Celula(lotes, 1, ColLotes::Valor), QStringLiteral("70,0000"));
    pessoa.Limpa();

    ClicaCelula(lotes, 2, ColLotes::Numero);
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(LinhaLote(), 3);
    // From lot 3 the search goes round, passes over lot 1, which now has its value, and returns to
    // lot 2. The earlier step from 2 to 3 gave no message, so only one is expected.
    Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(LinhaLote(), 2);
    EXPECT_EQ(Vistos(), S(R::BuscaDeuVolta));
}

// The lot list answers Enter as a double click: the lot of the current row opens, so a
// quotation in lots needs no mouse.
TEST_F(JanelaGrade, EnterNaListaAbreOLote)
{
    ASSERT_NO_FATAL_FAILURE(Abre({
        {.codigo = QStringLiteral("201"), .descricao = QStringLiteral("Caneta azul"), .quantidade = QStringLiteral("10"), .lote = 1},
        {.codigo = QStringLiteral("301"), .descricao = QStringLiteral("Caneta vermelha"), .quantidade = QStringLiteral("5"), .lote = 2},
    }));
    ASSERT_TRUE(lotes->isVisible());
    // The second lot is chosen so that the check on the item code can tell it from the first: 301
    // belongs to lot 2 and 201 to lot 1.
    ClicaCelula(lotes, 2, ColLotes::Numero);
    ASSERT_EQ(QApplication::focusWidget(), lotes);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(tela->Tela().Vista(), VistaProposta::LoteAberto);
    ASSERT_TRUE(itens->isVisible());
    EXPECT_EQ(Celula(itens, 1, ColItens::Codigo), QStringLiteral("301"));
}

} // namespace
