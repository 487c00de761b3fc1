/*
 * Drives a GradeFlexivel and the TabelaTexto behind it through Qt's model, selection, clipboard
 * and event interfaces, and checks that each side follows the other. The tests share one fixture:
 * a three-row table already attached to a grid that is shown, active and focused, because key and
 * focus events depend on that. Changes enter through the table and are read from the view's model,
 * or enter as keys and clicks and are read from the table and from signal spies. A spy records
 * only what is emitted after its creation, so it must come before the action it watches.
 */
#include "core/common/TabelaTexto.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/ModeloGrade.h"
#include "ui/platform/Twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class GradeFlexivelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Width 0 hides this column, yet it stays in the model and keeps its index. It holds the
        // row keys, and visible columns therefore start at 1.
        m_tabela.DefineColuna(0, QString(), 0, Alinhamento::Esquerda);
        m_tabela.DefineColuna(1, QStringLiteral("Sequência"), 1200, Alinhamento::Centro);
        m_tabela.DefineColuna(2, QStringLiteral("Descrição"), 5000, Alinhamento::Esquerda);
        m_tabela.DefineColuna(3, QStringLiteral("Valor"), 2400, Alinhamento::Direita);
        m_tabela.AdicionaLinha({QStringLiteral("k1"), QStringLiteral("1"), QStringLiteral("Caneta"), QStringLiteral("1,5000")});
        m_tabela.AdicionaLinha({QStringLiteral("k2"), QStringLiteral("2"), QStringLiteral("Lápis"), QStringLiteral("0,2500")});
        // The empty last cell matters to the copy test, where this row must still end in a tab.
        m_tabela.AdicionaLinha({QStringLiteral("k3"), QStringLiteral("3"), QStringLiteral("Borracha"), QString()});
        // The table is filled before it is attached, so the grid must take over existing rows and
        // not just later changes.
        m_grade.DefineTabela(&m_tabela);
        m_grade.resize(800, 300);
        m_grade.show();
        QApplication::setActiveWindow(&m_grade);
        // Focus takes effect only in the active window; without this wait the checks on
        // focusWidget could fail on timing alone.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grade));
        m_grade.setFocus();
    }

    // Table rows count from 1 below the header, model rows from 0: table row 2 is model row 1.
    // Passing 0 asks for model row -1, which gives an invalid index.
    QModelIndex Indice(int linhaTabela, int coluna) const { return m_grade.model()->index(linhaTabela - 1, coluna); }

    // Declared before the grid, which is given its address, so that the grid is destroyed first.
    TabelaTexto m_tabela{4};
    GradeFlexivel m_grade;
};

TEST_F(GradeFlexivelTest, LinhaZeroEhOCabecalhoEAsDemaisSaoAsLinhasDaGrade)
{
    const QAbstractItemModel* modelo = m_grade.model();
    // The header is row 0 of the table but no row of the model, hence 3 and not 4.
    EXPECT_EQ(modelo->rowCount(), 3);
    EXPECT_EQ(modelo->columnCount(), 4);
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sequência"));
    EXPECT_EQ(modelo->data(Indice(1, 2)).toString(), QStringLiteral("Caneta"));
    EXPECT_EQ(modelo->data(Indice(2, 2)).toString(), QStringLiteral("Lápis"));
    EXPECT_FALSE(modelo->flags(Indice(1, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m_grade.verticalHeader()->isVisible());
}

TEST_F(GradeFlexivelTest, LarguraEmTwipsZeroEscondeEAlinhamentoCentradoNaVertical)
{
    EXPECT_TRUE(m_grade.isColumnHidden(0));
    // The expected width goes through the same conversion for the same widget, so no pixel count
    // is fixed here.
    EXPECT_EQ(m_grade.columnWidth(1), Twips::Pixels(1200, &m_grade));
    EXPECT_EQ(m_grade.columnWidth(2), Twips::Pixels(5000, &m_grade));
    // The role carries the flags as an integer; they are turned back into Qt::Alignment to be
    // compared as flags.
    const auto alinhamento = [&](int coluna) {
        return Qt::Alignment(m_grade.model()->data(Indice(1, coluna), Qt::TextAlignmentRole).toInt());
    };
    EXPECT_EQ(alinhamento(1), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(alinhamento(2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alinhamento(3), Qt::AlignRight | Qt::AlignVCenter);

    // Widths come back after a reset, as when the screen formats the grid again.
    m_tabela.DefineColuna(1, QStringLiteral("Seq"), 0, Alinhamento::Centro);
    EXPECT_TRUE(m_grade.isColumnHidden(1));
    // A width other than the first 1200, so a column that merely reappeared at its old size would
    // fail.
    m_tabela.DefineColuna(1, QStringLiteral("Seq"), 1500, Alinhamento::Centro);
    EXPECT_FALSE(m_grade.isColumnHidden(1));
    EXPECT_EQ(m_grade.columnWidth(1), Twips::Pixels(1500, &m_grade));
}

TEST_F(GradeFlexivelTest, TeclasChegamComoSinaisENaoEditam)
{
    QSignalSpy digitadas(&m_grade, &GradeFlexivel::teclaDigitada);
    QSignalSpy abaixadas(&m_grade, &GradeFlexivel::teclaAbaixada);

    QTest::keyClick(&m_grade, Qt::Key_5);
    QTest::keyClick(&m_grade, Qt::Key_Comma);
    QTest::keyClick(&m_grade, Qt::Key_Backspace);
    QTest::keyClick(&m_grade, Qt::Key_Return);
    QTest::keyClick(&m_grade, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&m_grade, Qt::Key_Delete);

    QList<int> codigos;
    for (const auto& s : digitadas) codigos.append(s.at(0).toInt());
    // Six clicks but five codes, since Delete types no character. Backspace is 8, Return 13, and
    // Ctrl+V gives 22 because V is the 22nd letter.
    EXPECT_EQ(codigos, (QList<int>{'5', ',', 8, 13, 22}));
    // Every key goes down, Ctrl itself included; only characters are typed.
    ASSERT_EQ(abaixadas.size(), 7);
    // The first four keys take positions 0 to 3, so Control is at 4, V at 5 and Delete at 6.
    EXPECT_EQ(abaixadas.at(4).at(0).toInt(), int(Qt::Key_Control));
    EXPECT_EQ(abaixadas.last().at(0).toInt(), int(Qt::Key_Delete));
    EXPECT_EQ(m_tabela.Texto(1, 0), QStringLiteral("k1"));
    EXPECT_EQ(m_grade.findChild<QLineEdit*>(), nullptr); // no editor was opened
    EXPECT_EQ(QApplication::focusWidget(), &m_grade);
}

TEST_F(GradeFlexivelTest, CelulaAtualSegueATabelaENoSentidoContrario)
{
    QSignalSpy mudancas(&m_grade, &GradeFlexivel::celulaAtualMudou);

    m_tabela.DefineCelulaAtual(2, 3);
    EXPECT_EQ(m_grade.currentIndex(), Indice(2, 3));
    ASSERT_EQ(mudancas.size(), 1);
    // The signal carries table coordinates, row first, and not the model's zero-based row.
    EXPECT_EQ(mudancas.last(), (QList<QVariant>{2, 3}));

    QTest::keyClick(&m_grade, Qt::Key_Down);
    EXPECT_EQ(m_tabela.LinhaAtual(), 3);
    EXPECT_EQ(m_tabela.ColunaAtual(), 3);
    QTest::keyClick(&m_grade, Qt::Key_Left);
    EXPECT_EQ(m_tabela.ColunaAtual(), 2);
    // One signal for each move so far: the table's own to (2, 3), Down to (3, 3) and Left to (3,
    // 2).
    EXPECT_EQ(mudancas.size(), 3);
    EXPECT_EQ(mudancas.last(), (QList<QVariant>{3, 2}));

    // Mouse events of a scroll area belong to its viewport, and visualRect is in viewport
    // coordinates.
    QTest::mouseClick(m_grade.viewport(), Qt::LeftButton, {}, m_grade.visualRect(Indice(1, 1)).center());
    EXPECT_EQ(m_tabela.LinhaAtual(), 1);
    EXPECT_EQ(m_tabela.ColunaAtual(), 1);

    // Back to the header row only: the current cell is the header and the view has none.
    m_tabela.LimpaItens();
    EXPECT_EQ(m_grade.model()->rowCount(), 0);
    EXPECT_FALSE(m_grade.currentIndex().isValid());
}

TEST_F(GradeFlexivelTest, DuploCliqueSelecaoEFocoPerdido)
{
    QSignalSpy duplos(&m_grade, &GradeFlexivel::duploClique);
    QSignalSpy selecoes(&m_grade, &GradeFlexivel::selecaoMudou);
    QSignalSpy focos(&m_grade, &GradeFlexivel::focoPerdido);

    const QPoint ponto = m_grade.visualRect(Indice(2, 2)).center();
    QTest::mouseClick(m_grade.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(m_grade.viewport(), Qt::LeftButton, {}, ponto);
    ASSERT_EQ(duplos.size(), 1);
    EXPECT_EQ(duplos.last(), (QList<QVariant>{2, 2}));
    // Only a minimum, as the number of selection changes during the clicks is not part of the
    // rule.
    EXPECT_GE(selecoes.size(), 1);
    EXPECT_EQ(m_grade.findChild<QLineEdit*>(), nullptr); // no editor was opened
    EXPECT_EQ(QApplication::focusWidget(), &m_grade);

    // A message box taking the activation is not a move to another control.
    QFocusEvent paraOutraJanela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Sent by hand, the event leaves the real focus on the grid, so the clearFocus below still
    // causes a genuine loss with another reason.
    QApplication::sendEvent(&m_grade, &paraOutraJanela);
    EXPECT_EQ(focos.size(), 0);
    m_grade.clearFocus();
    EXPECT_EQ(focos.size(), 1);
}

TEST_F(GradeFlexivelTest, MudancasChegamAViewNaMedidaCerta)
{
    QSignalSpy celulas(m_grade.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inseridas(m_grade.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(m_grade.model(), &QAbstractItemModel::modelReset);

    m_tabela.DefineTexto(2, 3, QStringLiteral("9,0000"));
    ASSERT_EQ(celulas.size(), 1);
    // Both corners of the changed range are the same cell, so the view repaints no more than that.
    EXPECT_EQ(celulas.last().at(0).toModelIndex(), Indice(2, 3));
    EXPECT_EQ(celulas.last().at(1).toModelIndex(), Indice(2, 3));
    EXPECT_EQ(m_grade.model()->data(Indice(2, 3)).toString(), QStringLiteral("9,0000"));

    // Two values for four columns: a short row is accepted.
    m_tabela.AdicionaLinha({QStringLiteral("k4"), QStringLiteral("4")});
    ASSERT_EQ(inseridas.size(), 1);
    // Argument 1 is the first inserted model row; 3 is table row 4.
    EXPECT_EQ(inseridas.last().at(1).toInt(), 3);
    EXPECT_EQ(m_grade.model()->rowCount(), 4);
    EXPECT_EQ(resets.size(), 0);

    // A load of 10,000 rows is one reset, and the view holds no item per cell.
    m_tabela.ComecaAlteracao();
    // Between ComecaAlteracao and TerminaAlteracao the single changes are not announced; closing
    // the pair sends the one reset.
    m_tabela.LimpaItens();
    m_tabela.ReservaLinhas(10000);
    for (int i = 1; i <= 10000; ++i) m_tabela.AdicionaLinha({QString(), QString::number(i)});
    m_tabela.TerminaAlteracao();
    EXPECT_EQ(resets.size(), 1);
    // Still the insertion from the earlier append: the 10,000 rows added none.
    EXPECT_EQ(inseridas.size(), 1);
    EXPECT_EQ(m_grade.model()->rowCount(), 10000);
    EXPECT_EQ(m_grade.model()->data(Indice(10000, 1)).toString(), QStringLiteral("10000"));
    // The link between the table's current cell and the view's must survive the reset.
    m_tabela.DefineCelulaAtual(10000, 1);
    EXPECT_EQ(m_grade.currentIndex(), Indice(10000, 1));
}

TEST_F(GradeFlexivelTest, CorDoTextoENegrito)
{
    m_grade.DefineCorTexto(2, 3, Qt::red);
    EXPECT_EQ(m_grade.model()->data(Indice(2, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // An invalid value leaves the view to its default text colour.
    EXPECT_FALSE(m_grade.model()->data(Indice(1, 3), Qt::ForegroundRole).isValid());

    // A colour dies with its row, so new rows never inherit it.
    m_tabela.LimpaItens();
    // Two rows are needed so that table row 2, the one that was red, exists again.
    m_tabela.AdicionaLinha({});
    m_tabela.AdicionaLinha({});
    EXPECT_FALSE(m_grade.model()->data(Indice(2, 3), Qt::ForegroundRole).isValid());

    m_grade.DefineNegrito(true);
    EXPECT_TRUE(m_grade.font().bold());
    EXPECT_TRUE(m_grade.horizontalHeader()->font().bold());
}

// The block as a spreadsheet pastes it: what each cell shows, the hidden key column left
// out, and a cell's own tabs and line breaks unable to split it.
TEST_F(GradeFlexivelTest, CtrlCCopiaOBlocoSelecionado)
{
    m_grade.DefineSelecaoEmBloco(true);
    QSignalSpy digitadas(&m_grade, &GradeFlexivel::teclaDigitada);
    // Known text beforehand, so a copy that does nothing cannot pass on an older clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

    // The range starts at hidden column 0 on purpose; the copied lines must still begin at column
    // 1.
    m_grade.selectionModel()->select(QItemSelection(Indice(1, 0), Indice(2, 3)), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&m_grade, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\tCaneta\t1,5000\n2\tLápis\t0,2500"));
    // Copying types nothing into the cell.
    EXPECT_EQ(digitadas.count(), 0);

    // Shift and the arrows pick the block from the current cell.
    m_tabela.DefineTexto(3, 2, QStringLiteral("Borracha\tbranca\r\nmacia  "));
    m_tabela.DefineCelulaAtual(2, 2);
    QTest::keyClick(&m_grade, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&m_grade, Qt::Key_Right, Qt::ShiftModifier);
    // The block runs from (2, 2) to (3, 3). The inner tab becomes one space, the carriage return
    // and line feed one each, and the trailing spaces go. The last tab stands before the empty
    // value cell.
    EXPECT_EQ(m_grade.TextoSelecionado(), QStringLiteral("Lápis\t0,2500\nBorracha branca  macia\t"));

    // Nothing selected: the current cell.
    m_tabela.DefineCelulaAtual(1, 2);
    // Clearing the selection keeps the current index, which the fallback relies on.
    m_grade.selectionModel()->clearSelection();
    EXPECT_EQ(m_grade.TextoSelecionado(), QStringLiteral("Caneta"));
}

TEST_F(GradeFlexivelTest, DesceUmaLinhaComoASetaParaBaixo)
{
    QSignalSpy mudou(&m_grade, &GradeFlexivel::celulaAtualMudou);
    m_tabela.DefineCelulaAtual(2, 3);
    // Drops the signal of the positioning above, so the count below covers DesceUmaLinha alone.
    mudou.clear();
    EXPECT_TRUE(m_grade.DesceUmaLinha());
    EXPECT_EQ(m_tabela.LinhaAtual(), 3);
    EXPECT_EQ(m_tabela.ColunaAtual(), 3);
    ASSERT_EQ(mudou.count(), 1);
    EXPECT_EQ(mudou.at(0), (QVariantList{3, 3}));
    // The last row has no row below: nothing moves.
    EXPECT_FALSE(m_grade.DesceUmaLinha());
    EXPECT_EQ(m_tabela.LinhaAtual(), 3);
    EXPECT_EQ(mudou.count(), 1);

    // VaiPara takes table coordinates, and both the table and the view must end up there.
    m_grade.VaiPara(1, 2);
    EXPECT_EQ(m_tabela.LinhaAtual(), 1);
    EXPECT_EQ(m_tabela.ColunaAtual(), 2);
    EXPECT_EQ(m_grade.currentIndex(), Indice(1, 2));
}

} // namespace
