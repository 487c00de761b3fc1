/*
 * Checks the message boxes, file dialogs and text shortening of InteracaoQt against real Qt
 * widgets. A modal call blocks its caller, so a test that opens one first arms a timer, then makes
 * the call; the timer's action reads the window and answers it from inside the nested event loop,
 * and the checks run once the call returns. The remaining tests call static helpers or a supplied
 * callback and open no window.
 */
#include "ui/app/Traducao.h"
#include "ui/platform/InteracaoQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The box is real, so it is answered from inside its own event loop, as a person would.
struct CaixaVista {
    // Values are copied while the box is open, so the checks do not depend on the box outliving
    // the call. They stay empty if no message box was seen.
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    // Empty when the box has no default button.
    QString padrao;
};

// Runs `acao` on the modal window as soon as it shows, from inside its own event loop.
void QuandoModal(std::function<void(QWidget*)> acao)
{
    // Polls every 5 ms until a modal window exists. Call this before the blocking call, and only
    // when one follows, because the timer goes on waiting until it finds a window.
    auto* relogio = new QTimer(qApp);
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, acao] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, so one window is answered once even if the action
            // processes events. The deletion is deferred because this lambda belongs to the
            // timer's own connection.
            relogio->stop();
            relogio->deleteLater();
            acao(modal);
        }
    });
    relogio->start();
}

class InteracaoQtTest : public testing::Test {
protected:
    // The button texts expected below, such as "&Não", come from this translation, so it must be
    // installed before a box is built.
    static void SetUpTestSuite() { ASSERT_TRUE(InstalaTraducaoPortugues(*qApp, QString())); }

    // Arms the answer for the next modal window and returns the record it will fill. The record is
    // shared with the timer's action, so a caller may ignore the result, as the second question of
    // the yes/no test does.
    std::shared_ptr<CaixaVista> Prepara(QMessageBox::StandardButton botao)
    {
        auto vista = std::make_shared<CaixaVista>();
        QuandoModal([vista, botao](QWidget* modal) {
            auto* caixa = qobject_cast<QMessageBox*>(modal);
            if (!caixa) {
                // Some other window is closed unread; the blocked call then returns and the test
                // fails on its checks instead of hanging.
                modal->close();
                return;
            }
            vista->titulo = caixa->windowTitle();
            vista->texto = caixa->text();
            vista->icone = caixa->icon();
            for (QAbstractButton* b : caixa->buttons()) vista->botoes.append(b->text());
            // Button order varies with the platform's style, so the texts are sorted. "&" sorts
            // before letters, which puts "&Não" and "&Sim" ahead of "Cancelar".
            vista->botoes.sort();
            if (caixa->defaultButton()) vista->padrao = caixa->defaultButton()->text();
            // If the box lacks the wanted button it is rejected, again so that the call can
            // return.
            if (QAbstractButton* b = caixa->button(botao))
                b->click();
            else
                caixa->reject();
        });
        return vista;
    }

    InteracaoQt m_pessoa;
};

TEST_F(InteracaoQtTest, MensagemTemIconeTituloEOk)
{
    const auto vista = Prepara(QMessageBox::Ok);
    // Returns only after the prepared click, so the record is complete on the next line.
    m_pessoa.Mensagem(QStringLiteral("Partição inválida."), QStringLiteral("Atenção"), Icone::Informacao);
    EXPECT_EQ(vista->titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(vista->texto, QStringLiteral("Partição inválida."));
    EXPECT_EQ(vista->icone, QMessageBox::Information);
    EXPECT_EQ(vista->botoes, QStringList{"OK"});
}

TEST_F(InteracaoQtTest, SimNaoEmPortuguesComNaoComoPadrao)
{
    const auto vista = Prepara(QMessageBox::Yes);
    EXPECT_EQ(m_pessoa.Pergunta(QStringLiteral("Deseja alterar?"), QStringLiteral("Atenção"), Botoes::SimNao),
              Resposta::Sim);
    EXPECT_EQ(vista->botoes, (QStringList{"&Não", "&Sim"}));
    EXPECT_EQ(vista->padrao, QStringLiteral("&Não"));
    // No icon was passed, and a question then shows the question icon; the next test passes
    // Icone::Alerta and gets the warning one.
    EXPECT_EQ(vista->icone, QMessageBox::Question);

    // Each box needs its own preparation, since a timer answers once. The earlier record is not
    // touched.
    Prepara(QMessageBox::No);
    EXPECT_EQ(m_pessoa.Pergunta(QStringLiteral("?"), QStringLiteral("Atenção"), Botoes::SimNao), Resposta::Nao);
}

TEST_F(InteracaoQtTest, SimNaoCancelarComCancelarComoPadrao)
{
    const auto vista = Prepara(QMessageBox::Cancel);
    EXPECT_EQ(m_pessoa.Pergunta(QStringLiteral("?"), QStringLiteral("Atenção"), Botoes::SimNaoCancelar,
                                Icone::Alerta),
              Resposta::Cancelar);
    EXPECT_EQ(vista->botoes, (QStringList{"&Não", "&Sim", "Cancelar"}));
    EXPECT_EQ(vista->padrao, QStringLiteral("Cancelar"));
    EXPECT_EQ(vista->icone, QMessageBox::Warning);
}

// A window frame sets the title in its own (often bold) type beside its icon and buttons; Qt
// alone sized a box for its text and gave the title its regular width and 50 pixels, so a
// short text cut the title to "A...ão". The box must hold the title in bold and, beside it,
// at least four lines' height for the frame's icon and close button.
struct CasoTitulo {
    // Becomes the test's name, so it may hold only letters, digits and underscores.
    const char* nome;
    QString titulo;
    QString texto;
    // Chooses Pergunta with yes and no when true, Mensagem when false.
    bool pergunta;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const CasoTitulo& caso, std::ostream* saida) { *saida << caso.nome; }

// The base is already a testing::Test, so only the parameter interface is added, not
// TestWithParam.
class TituloInteiroTest : public InteracaoQtTest, public testing::WithParamInterface<CasoTitulo> {};

TEST_P(TituloInteiroTest, CaixaTemLarguraParaOTituloInteiro)
{
    const CasoTitulo& caso = GetParam();
    auto largura = std::make_shared<int>(0);
    // The width is read while the box is shown, and then the box is dismissed by its default
    // button or, lacking one, closed.
    QuandoModal([largura](QWidget* modal) {
        *largura = modal->width();
        if (auto* caixa = qobject_cast<QMessageBox*>(modal); caixa && caixa->defaultButton())
            caixa->defaultButton()->click();
        else
            modal->close();
    });
    if (caso.pergunta)
        m_pessoa.Pergunta(caso.texto, caso.titulo, Botoes::SimNao);
    else
        m_pessoa.Mensagem(caso.texto, caso.titulo, Icone::Informacao);

    // The font Qt registers for its MDI title bar, or the application's font if there is none,
    // stands in for the frame's title type.
    QFont negrito = QApplication::font("QMdiSubWindowTitleBar");
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    // A title 180 pixels wide in a font 20 high needs a box of at least 180 + 4 * 20 = 260.
    const int minimo = medida.horizontalAdvance(caso.titulo) + 4 * medida.height();
    EXPECT_GE(*largura, minimo) << "título de " << medida.horizontalAdvance(caso.titulo) << " px";
}

INSTANTIATE_TEST_SUITE_P(
    Caixas, TituloInteiroTest,
    testing::Values(CasoTitulo{"AtencaoComTextoCurto", QStringLiteral("Atenção"), QStringLiteral("CNPJ Inválido."), false},
                    CasoTitulo{"DataComTextoDoMesmoTamanho", QStringLiteral("Informe a Data Corretamente!"),
                               QStringLiteral("A data deve ser informada!"), false},
                    CasoTitulo{"PerguntaComTextoCurto", QStringLiteral("Importar planilha de preços"),
                               QStringLiteral("Continuar?"), true}),
    [](const testing::TestParamInfo<CasoTitulo>& info) { return std::string(info.param.nome); });

TEST_F(InteracaoQtTest, FiltrosNoFormatoDoQt)
{
    PedidoArquivo pedido;
    // One case for each rule: a name that already shows its pattern stays as it is, a pattern list
    // is appended in parentheses with spaces for semicolons, and an empty pattern leaves the name
    // alone.
    pedido.filtros = {{QStringLiteral("Arqs. Textos(*.LCT)"), QStringLiteral("*.LCT")},
                      {QStringLiteral("Todos"), QStringLiteral("*.lct;*.LCT")},
                      {QStringLiteral("Qualquer"), QString()}};
    EXPECT_EQ(InteracaoQt::FiltrosQt(pedido),
              (QStringList{"Arqs. Textos(*.LCT)", "Todos (*.lct *.LCT)", "Qualquer"}));
}

TEST_F(InteracaoQtTest, DialogoDoQtComTituloPastaEPrimeiroFiltro)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    PedidoArquivo pedido;
    pedido.titulo = QStringLiteral("Localizar Arquivo");
    pedido.pastaInicial = pasta.path();
    pedido.filtros = {{QStringLiteral("Arqs. Textos(*.LCT)"), QStringLiteral("*.LCT")},
                      {QStringLiteral("Todos os arquivos"), QStringLiteral("*.*")}};
    QFileDialog dialogo;
    // Only sets the dialog up, without running it, so no timer is needed.
    InteracaoQt::PreparaDialogo(dialogo, pedido);

    EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Localizar Arquivo"));
    // Both paths go through QDir, so a difference in notation does not count.
    EXPECT_EQ(dialogo.directory().absolutePath(), QDir(pasta.path()).absolutePath());
    EXPECT_EQ(dialogo.selectedNameFilter(), QStringLiteral("Arqs. Textos(*.LCT)"));
    EXPECT_EQ(dialogo.nameFilters().size(), 2);
}

TEST_F(InteracaoQtTest, DialogoCanceladoDaNomeVazio)
{
    QString titulo;
    QuandoModal([&titulo](QWidget* modal) {
        titulo = modal->windowTitle();
        modal->close();
    });
    PedidoArquivo pedido;
    pedido.titulo = QStringLiteral("Abrir");
    // An empty name is how a cancelled dialog is reported; a null QString compares equal to an
    // empty one.
    EXPECT_EQ(m_pessoa.EscolheArquivoAbrir(pedido), QString());
    EXPECT_EQ(titulo, QStringLiteral("Abrir"));
}

// The sources of earlier prices are chosen in the dialog the application hands in, over the
// window and with the folder memory of the other dialogs; without one the person gives up.
TEST_F(InteracaoQtTest, FontesDePrecosNoDialogoEntregue)
{
    InteracaoQt pessoa;
    PedidoFontesPrecos pedido;
    pedido.titulo = QStringLiteral("Reaproveitar preços");
    pedido.pastaPropostas = QStringLiteral("/propostas");
    // No chooser has been set on this new object, so the result is empty, just as when the person
    // gives up.
    EXPECT_FALSE(pessoa.EscolheFontesPrecos(pedido).has_value());

    QWidget janela;
    pessoa.DefineJanela(&janela);
    QString pedida;
    QWidget* sobre = nullptr;
    // The chooser records what it was handed: the request and the window to open over. Capturing
    // by reference is fine, as it runs inside the call below.
    pessoa.DefineEscolhaFontesPrecos([&](const PedidoFontesPrecos& p, QWidget* w, Preferencias*) {
        pedida = p.pastaPropostas;
        sobre = w;
        return std::optional<EscolhaFontesPrecos>(EscolhaFontesPrecos{{QStringLiteral("/propostas")}, QStringLiteral("/lista.csv")});
    });
    const std::optional<EscolhaFontesPrecos> escolha = pessoa.EscolheFontesPrecos(pedido);
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->caminhos, QStringList{QStringLiteral("/propostas")});
    EXPECT_EQ(escolha->listaPrecos, QStringLiteral("/lista.csv"));
    EXPECT_EQ(pedida, pedido.pastaPropostas);
    EXPECT_EQ(sobre, &janela);
}

struct CasoTextoQueCabe {
    const char* nome;
    int linhasTexto, linhasMax;
    QStringList esperado; // empty: the text as it was
};

class TextoQueCabeTest : public testing::TestWithParam<CasoTextoQueCabe> {};

// Exactly n numbered lines with no final line break, which would count as one more.
QString Linhas(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l.append(QStringLiteral("linha %1").arg(i));
    return l.join(u'\n');
}

TEST_P(TextoQueCabeTest, InicioEFimEmVoltaDeReticencias)
{
    const CasoTextoQueCabe& c = GetParam();
    const QString texto = Linhas(c.linhasTexto);
    const QString visto = InteracaoQt::TextoQueCabe(texto, c.linhasMax);
    EXPECT_EQ(visto, c.esperado.isEmpty() ? texto : c.esperado.join(u'\n'));
}

// The ellipsis takes one of the allowed lines and the end gets the larger half of the rest. With 5
// allowed, 4 remain, 2 and 2; with 4 allowed, 3 remain, 1 and 2. A limit of 2 leaves the text
// whole.
INSTANTIATE_TEST_SUITE_P(
    , TextoQueCabeTest,
    testing::Values(CasoTextoQueCabe{"Cabe", 5, 5, {}}, CasoTextoQueCabe{"UmaLinha", 1, 3, {}},
                    CasoTextoQueCabe{"UmaAMais", 6, 5, {"linha 1", "linha 2", "\u2026", "linha 5", "linha 6"}},
                    CasoTextoQueCabe{"Muitas", 100, 4, {"linha 1", "\u2026", "linha 99", "linha 100"}},
                    CasoTextoQueCabe{"LimiteSemSentido", 10, 2, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A message of hundreds of lines (a summary of every file in a folder) keeps the box on the
// screen, and the whole text a click away.
TEST_F(InteracaoQtTest, MensagemLongaCabeNaTelaComOTextoInteiroNosDetalhes)
{
    const QString texto = Linhas(400);
    QString detalhes;
    int altura = 0, disponivel = 0;
    QuandoModal([&](QWidget* modal) {
        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            detalhes = caixa->detailedText();
            // The frame is included, and the height available leaves out the desktop's panels.
            altura = caixa->frameGeometry().height();
            disponivel = caixa->screen()->availableGeometry().height();
        }
        modal->close();
    });
    m_pessoa.Mensagem(texto, QStringLiteral("Atenção"), Icone::Informacao);
    EXPECT_EQ(detalhes, texto);
    // Both heights start at 0, so without this the comparison below would pass even if no box had
    // appeared.
    EXPECT_GT(altura, 0);
    EXPECT_LE(altura, disponivel);
}

} // namespace
