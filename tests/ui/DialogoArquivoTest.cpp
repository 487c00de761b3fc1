/*
 * Checks the open-file dialog on a temporary folder: Brazilian sizes, dates and titles, columns
 * wide enough for their text, and the path handed back for a chosen file. The fixture writes the
 * folder and a request with its filters. Most dialog cases then prepare and show a dialog, wait
 * until the folder is read and look at it through the tree view's own model, while the last one
 * goes through the blocking call the program uses. The size formatter is also checked alone,
 * without a dialog.
 */
#include "app/Traducao.h"
#include "platform/InteracaoQt.h"
#include "platform/ModeloArquivosBrasil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// The open dialog as the proposal screen shows it, on a folder with one quotation and one
// folder. ctest also runs these cases under LANG=C.UTF-8 (tests/CMakeLists.txt), where Qt's
// own dialog would write "05 Mar 2026" and "1.50 KiB".
class DialogoArquivoTest : public testing::Test {
protected:
    // The translation goes into the application object once, before the first case of the suite,
    // so it is in place when the dialogs build their texts.
    static void SetUpTestSuite() { ASSERT_TRUE(InstalaTraducaoPortugues(*qApp, QString())); }

    void SetUp() override
    {
        // In the run marked by this variable, a system language of Portuguese would let the cases
        // pass without proving anything, so the set-up fails instead.
        if (qgetenv("MERO_TESTE_LOCALE_C") == "1") {
            ASSERT_NE(QLocale::system().language(), QLocale::Portuguese) << "the run meant to be under C is not";
        }
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_TRUE(QDir(m_pasta.path()).mkdir(QStringLiteral("Propostas")));
        QFile f(m_pasta.filePath(QStringLiteral("COTACAO_DE_MARCO.LCT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1536 bytes is one and a half times 1024, which gives a size with a decimal and so shows
        // whether the comma is used.
        f.write(QByteArray(1536, ' '));
        ASSERT_TRUE(f.flush()); // a write at close would set the time again
        ASSERT_TRUE(f.setFileTime(m_quando, QFileDevice::FileModificationTime));
        f.close();

        m_pedido.titulo = QStringLiteral("Localizar Arquivo");
        m_pedido.pastaInicial = m_pasta.path();
        m_pedido.filtros = {{QStringLiteral("Arqs. Textos(*.LCT)"), QStringLiteral("*.LCT")},
                            {QStringLiteral("Todos (*.*)"), QStringLiteral("*.*")}};
    }

    // Shown, with the folder read (Qt reads it in a thread of its own).
    void Mostra(QFileDialog& dialogo)
    {
        InteracaoQt::PreparaDialogo(dialogo, m_pedido);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        m_arvore = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(m_arvore, nullptr);
        // Two rows are the quotation and the folder, so the filter must leave folders listed.
        QTRY_COMPARE_WITH_TIMEOUT(m_arvore->model()->rowCount(m_arvore->rootIndex()), 2, 10000);
        // A row can be there before its details are. Linha is asked again on each try, so the row
        // may move while the folder is still being sorted.
        QTRY_VERIFY_WITH_TIMEOUT(!Texto(Linha(QStringLiteral("COTACAO_DE_MARCO.LCT")), 1).isEmpty(), 10000);
        QCoreApplication::processEvents();
    }

    // Rows are found by name because their order depends on the dialog's sorting. The result is a
    // row under the root shown, or -1 when the name is not listed.
    int Linha(const QString& nome) const
    {
        const QAbstractItemModel* m = m_arvore->model();
        for (int l = 0; l < m->rowCount(m_arvore->rootIndex()); ++l)
            if (m->index(l, 0, m_arvore->rootIndex()).data().toString() == nome) return l;
        return -1;
    }
    // Reads through the model the view holds, so the text is the one displayed, after any
    // conversion on the way.
    QString Texto(int linha, int coluna) const
    {
        return m_arvore->model()->index(linha, coluna, m_arvore->rootIndex()).data().toString();
    }

    QTemporaryDir m_pasta;
    const QDateTime m_quando{QDate(2026, 3, 5), QTime(14, 7)};
    PedidoArquivo m_pedido;
    // Belongs to the dialog given to Mostra and is valid while that dialog lives. Each case calls
    // Mostra before using it or the two helpers above.
    QTreeView* m_arvore = nullptr;
};

TEST_F(DialogoArquivoTest, TamanhosEDatasNaFormaBrasileira)
{
    QFileDialog dialogo;
    Mostra(dialogo);
    const int arquivo = Linha(QStringLiteral("COTACAO_DE_MARCO.LCT"));
    const int pasta = Linha(QStringLiteral("Propostas"));
    ASSERT_GE(arquivo, 0);
    ASSERT_GE(pasta, 0);
    EXPECT_EQ(Texto(arquivo, 1).toStdString(), "1,5 kB");
    EXPECT_EQ(Texto(arquivo, 3).toStdString(), "05/03/2026 14:07");
    EXPECT_EQ(Texto(pasta, 1), QString()); // a folder has no size
    const QHeaderView* cabecalho = m_arvore->header();
    QStringList titulos;
    for (int c = 0; c < cabecalho->count(); ++c)
        titulos.append(m_arvore->model()->headerData(c, Qt::Horizontal).toString());
    // The order matters as much as the words: the other checks read the size in column 1 and the
    // date in column 3.
    EXPECT_EQ(titulos, (QStringList{"Nome", "Tamanho", "Tipo", "Data de modificação"}));
}

struct CasoTamanho {
    qint64 bytes;
    const char* texto;
};

void PrintTo(const CasoTamanho& c, std::ostream* os) { *os << c.bytes; }

class TextoTamanhoTest : public testing::TestWithParam<CasoTamanho> {};

TEST_P(TextoTamanhoTest, VirgulaDecimal)
{
    EXPECT_EQ(ModeloArquivosBrasil::TextoTamanho(GetParam().bytes).toStdString(), GetParam().texto);
}

// Below 1024 the count is in bytes with a point for thousands; from there each unit is 1024 of the
// one before, rounded to one decimal. 96400 / 1024 is 94.14, shown as 94,1 kB; 96000000 / 1048576
// is 91.55, shown as 91,6 MB. The last case does not fit in 32 bits, hence qint64.
INSTANTIATE_TEST_SUITE_P(Casos, TextoTamanhoTest,
                         testing::Values(CasoTamanho{0, "0 bytes"}, CasoTamanho{1023, "1.023 bytes"},
                                         CasoTamanho{96400, "94,1 kB"}, CasoTamanho{96'000'000, "91,6 MB"},
                                         CasoTamanho{5'000'000'000LL, "4,7 GB"}));

// Nothing is cut: the side panel shows its widest place, every column its widest text and
// its title, and the dialog fits on the screen.
TEST_F(DialogoArquivoTest, PainelEColunasSemCorte)
{
    QFileDialog dialogo;
    Mostra(dialogo);
    const QHeaderView* cabecalho = m_arvore->header();
    const QFontMetrics medida(m_arvore->font());
    // Item views pad the text of a cell on both sides by the style's focus margin plus one pixel,
    // so the text alone fitting the column is not enough.
    const int margem = 2 * (m_arvore->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // Starts at 1 because the name column also holds an icon, which is added to its width
    // separately below.
    for (int c = 1; c < cabecalho->count(); ++c) {
        const QString titulo = m_arvore->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(QFontMetrics(cabecalho->font()).horizontalAdvance(titulo), cabecalho->sectionSize(c)) << c;
        for (int l = 0; l < m_arvore->model()->rowCount(m_arvore->rootIndex()); ++l)
            EXPECT_LE(medida.horizontalAdvance(Texto(l, c)) + margem, cabecalho->sectionSize(c))
                << "coluna " << c << ": " << Texto(l, c).toStdString();
    }
    const int nome = medida.horizontalAdvance(QStringLiteral("COTACAO_DE_MARCO.LCT")) + m_arvore->iconSize().width();
    EXPECT_LE(nome + margem, cabecalho->sectionSize(0));

    auto* painel = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(painel, nullptr);
    ASSERT_GT(painel->model()->rowCount(), 0);
    // The hint is the width of the widest place, and the viewport is what is left for it inside
    // the panel's frame.
    EXPECT_LE(painel->sizeHintForColumn(0), painel->viewport()->width());
    EXPECT_TRUE(dialogo.screen()->availableGeometry().size().expandedTo(dialogo.size())
                == dialogo.screen()->availableGeometry().size());

    // Growing the dialog gives the room to the files, not to the side panel.
    const int larguraPainel = painel->width();
    // The new width has to be laid out before the panel is measured again, so the events are
    // processed first.
    dialogo.resize(dialogo.width() + 200, dialogo.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(painel->width(), larguraPainel);
}

// Sizes and dates are shown through a model of ours: choosing a file must still give its path.
TEST_F(DialogoArquivoTest, EscolherUmArquivoDaOCaminhoDele)
{
    InteracaoQt pessoa;
    const QString esperado = QDir(m_pasta.path()).filePath(QStringLiteral("COTACAO_DE_MARCO.LCT"));
    QString vistaNoModal;
    auto* relogio = new QTimer(qApp);
    relogio->setInterval(5);
    // The call that opens the dialog blocks until it closes, so the timer works from inside the
    // dialog's event loop. Until a file dialog is the active modal widget each tick returns and
    // the next one tries again. The locals captured by reference are still alive then, because the
    // test is waiting in that call.
    QObject::connect(relogio, &QTimer::timeout, relogio, [&, relogio] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        relogio->stop();
        relogio->deleteLater();
        auto* arvore = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        vistaNoModal = arvore ? QString::number(arvore->model()->rowCount(arvore->rootIndex())) : QString();
        dialogo->selectFile(esperado);
        // accept is protected in QFileDialog but public in QDialog; being virtual, the call
        // through the base still runs the file dialog's version.
        static_cast<QDialog*>(dialogo)->accept(); // QFileDialog's own, as the Abrir button does
    });
    relogio->start();
    // Both sides are made absolute paths so that they compare in the same form. The text checked
    // next is empty if the tree was not found or the timer did not reach the dialog.
    EXPECT_EQ(QFileInfo(pessoa.EscolheArquivoAbrir(m_pedido)).absoluteFilePath(), QFileInfo(esperado).absoluteFilePath());
    EXPECT_FALSE(vistaNoModal.isEmpty());
}

} // namespace
