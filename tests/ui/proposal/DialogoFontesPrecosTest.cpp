// The dialog where the person chooses the earlier proposals and the price list.
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "ui/platform/InteracaoQt.h"
#include "ui/platform/Preferencias.h"
#include "ui/proposal/DialogoFontesPrecos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

namespace R = TextosReaproveitamento;

// Runs `acao` on the modal window as soon as it shows, from inside its own event loop.
void QuandoModal(std::function<void(QWidget*)> acao)
{
    // Call this just before the step that opens the window, because that step blocks until the
    // window closes. The timer belongs to qApp, so it outlives this function, and the lambda holds
    // its own copy of `acao`.
    auto* relogio = new QTimer(qApp);
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, acao] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before `acao` runs, since events processed inside it could bring another
            // timeout and run it twice. deleteLater keeps the timer, and this lambda with it,
            // alive until the call is over.
            relogio->stop();
            relogio->deleteLater();
            acao(modal);
        }
    });
    relogio->start();
}

// Each test starts from a request whose proposals folder exists on disk. A dialog takes its first
// source from the request when it is built, so changes to pedido must come before that.
class DialogoFontesPrecosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        propostas = QDir(raiz.path()).filePath(QStringLiteral("Arquivos"));
        ASSERT_TRUE(QDir().mkpath(propostas));
        pedido.titulo = R::Titulo;
        pedido.pastaPropostas = propostas;
        pedido.filtrosPropostas = {{R::FiltroPropostas, TextosProposta::PadraoLct}};
        pedido.filtrosLista = {{R::FiltroTodos, TextosProposta::PadraoTodos}};
    }

    // Searches by object name at any depth. It uses EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    template <typename W = QWidget> static W* Filho(QWidget& pai, const char* nome)
    {
        auto* w = pai.findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // These are the texts the person sees, with native separators; Escolha() gives the paths
    // themselves.
    static QStringList Linhas(DialogoFontesPrecos& d)
    {
        QStringList r;
        auto* lista = Filho<QListWidget>(d, "Lst_FontesPrecos");
        for (int i = 0; i < lista->count(); ++i) r.append(lista->item(i)->text());
        return r;
    }
    // Only builds the path and creates nothing: a.LCT or precos.csv need not exist, and a folder
    // that must exist takes its own mkpath.
    QString Em(const char* nome) const { return QDir(raiz.path()).filePath(QString::fromLatin1(nome)); }

    QTemporaryDir raiz;
    QString propostas;
    PedidoFontesPrecos pedido;
};

TEST_F(DialogoFontesPrecosTest, AbreComAPastaDasPropostas)
{
    DialogoFontesPrecos d(pedido, nullptr);
    EXPECT_EQ(d.windowTitle(), R::Titulo);
    EXPECT_EQ(Linhas(d), QStringList{R::ItemPasta.arg(QDir::toNativeSeparators(propostas))});
    EXPECT_EQ(d.Escolha().caminhos, QStringList{propostas});
    EXPECT_TRUE(d.Escolha().listaPrecos.isEmpty());
    // One source is enough to go ahead, but removing needs a selected line and there is none yet.
    EXPECT_TRUE(Filho<QPushButton>(d, "Cmd_Reaproveitar")->isEnabled());
    EXPECT_FALSE(Filho<QPushButton>(d, "Cmd_RemoverFonte")->isEnabled());

    // A folder that is not there is not offered: nothing to take prices from yet.
    pedido.pastaPropostas = Em("nao-existe");
    DialogoFontesPrecos vazio(pedido, nullptr);
    EXPECT_TRUE(Linhas(vazio).isEmpty());
    EXPECT_FALSE(Filho<QPushButton>(vazio, "Cmd_Reaproveitar")->isEnabled());
}

TEST_F(DialogoFontesPrecosTest, DevolveOQueFoiEscolhidoSemRepetir)
{
    DialogoFontesPrecos d(pedido, nullptr);
    // The request has already put the proposals folder in row 0. Two of these three files are new,
    // so they take rows 1 and 2, and the price list ends up in row 3: four lines in all.
    d.AcrescentaArquivos({Em("a.LCT"), Em("b.LCT"), Em("a.LCT")});
    d.AcrescentaPasta(propostas + QStringLiteral("/")); // the same folder, however written
    d.DefineListaPrecos(Em("velha.csv"));
    d.DefineListaPrecos(Em("precos.xlsx")); // one list: the second takes the first's place
    EXPECT_EQ(d.Escolha().caminhos, (QStringList{propostas, Em("a.LCT"), Em("b.LCT")}));
    EXPECT_EQ(d.Escolha().listaPrecos, Em("precos.xlsx"));
    EXPECT_EQ(Linhas(d).size(), 4);
    EXPECT_EQ(Linhas(d).back(), R::ItemLista.arg(QDir::toNativeSeparators(Em("precos.xlsx"))));

    // The folder and the list taken out.
    auto* lista = Filho<QListWidget>(d, "Lst_FontesPrecos");
    lista->item(0)->setSelected(true);
    // Both rows stay selected only because the list allows multiple selection; with single
    // selection this call would clear row 0. One click then has to remove a folder and the price
    // list together.
    lista->item(3)->setSelected(true);
    auto* remover = Filho<QPushButton>(d, "Cmd_RemoverFonte");
    ASSERT_TRUE(remover->isEnabled());
    d.show();
    QTest::mouseClick(remover, Qt::LeftButton);
    EXPECT_EQ(d.Escolha().caminhos, (QStringList{Em("a.LCT"), Em("b.LCT")}));
    EXPECT_TRUE(d.Escolha().listaPrecos.isEmpty());
    // The selected lines are gone, and the button is disabled again with them.
    EXPECT_FALSE(remover->isEnabled());

    // Delete in the list does what the button does.
    lista->setFocus();
    // The rows have moved up: a.LCT is now 0 and b.LCT is 1.
    lista->item(1)->setSelected(true);
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(d.Escolha().caminhos, QStringList{Em("a.LCT")});
}

struct CasoBotao {
    const char* nome;
    const char* botao;
    bool escolheu;
};

// Takes WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the fixture's.
class BotaoFontesPrecosTest : public DialogoFontesPrecosTest, public ::testing::WithParamInterface<CasoBotao> {};

// Through the modal dialog the window opens: the list as the person left it, or nothing.
TEST_P(BotaoFontesPrecosTest, EscolheDevolveALista)
{
    const CasoBotao& c = GetParam();
    const QString lista = Em("precos.csv");
    bool viu = false;
    // Set up before Escolhe, which returns only after the dialog closes. The locals captured by
    // reference are therefore still alive when this runs.
    QuandoModal([&](QWidget* modal) {
        auto* d = qobject_cast<DialogoFontesPrecos*>(modal);
        // Some other modal window is closed so that the test does not hang, and viu stays false to
        // report it.
        if (!d) {
            modal->close();
            return;
        }
        viu = true;
        d->DefineListaPrecos(lista);
        QTest::mouseClick(Filho<QPushButton>(*d, c.botao), Qt::LeftButton);
    });
    const std::optional<EscolhaFontesPrecos> e = DialogoFontesPrecos::Escolhe(pedido, nullptr, nullptr);
    // Without this check the cancel case could pass with no dialog ever seen, since it expects an
    // empty result anyway.
    EXPECT_TRUE(viu);
    ASSERT_EQ(e.has_value(), c.escolheu);
    if (!c.escolheu) return;
    EXPECT_EQ(e->caminhos, QStringList{propostas});
    EXPECT_EQ(e->listaPrecos, lista);
}

INSTANTIATE_TEST_SUITE_P(, BotaoFontesPrecosTest,
                         ::testing::Values(CasoBotao{"Reaproveitar", "Cmd_Reaproveitar", true},
                                           CasoBotao{"Cancelar", "Cmd_CancelarReaproveitar", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The folder dialog starts in the proposals' folder, and next time where the person left it.
TEST_F(DialogoFontesPrecosTest, PastaLembradaDeUmaVezParaAOutra)
{
    // Kept in a file under the temporary folder, and the one thing the two dialogs below share
    // besides the request.
    Preferencias preferencias(Em("preferencias.ini"));
    const QString outra = Em("Enviadas/2025");
    ASSERT_TRUE(QDir().mkpath(outra));
    QStringList inicio;
    // Arms the helper and then clicks, because the click does not return until the folder dialog
    // has closed.
    const auto escolhePasta = [&](DialogoFontesPrecos& d, const QString& pasta) {
        QuandoModal([&, pasta](QWidget* modal) {
            auto* f = qobject_cast<QFileDialog*>(modal);
            if (!f) {
                modal->close();
                return;
            }
            // Noted before setDirectory replaces it, so inicio holds where each dialog started, in
            // the order they opened.
            inicio.append(f->directory().absolutePath());
            f->setDirectory(pasta);
            // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still
            // runs the file dialog's own version through the cast.
            static_cast<QDialog*>(f)->accept();
        });
        QTest::mouseClick(Filho<QPushButton>(d, "Cmd_AdicionarPasta"), Qt::LeftButton);
    };
    {
        DialogoFontesPrecos d(pedido, &preferencias);
        d.show();
        escolhePasta(d, outra);
        EXPECT_EQ(d.Escolha().caminhos, (QStringList{propostas, outra}));
    }
    {
        // A new dialog starts again from the request, so a different start folder can only come
        // from the settings.
        DialogoFontesPrecos d(pedido, &preferencias);
        d.show();
        escolhePasta(d, propostas);
    }
    // Choosing Enviadas/2025 makes the next dialog start in Enviadas, the folder that contains the
    // choice, not in the chosen folder itself.
    EXPECT_EQ(inicio, (QStringList{QDir(propostas).absolutePath(), QDir(Em("Enviadas")).absolutePath()}));
}

} // namespace
