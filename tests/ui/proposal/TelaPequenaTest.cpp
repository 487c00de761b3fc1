#include "../ControlesNaJanela.h"
#include "InteracaoRoteirizada.h"
#include "JanelaProposta.h"
#include "ui/app/MDIPrincipal.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TextosProposta.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace T = TextosProposta;

// Screens of 1024×768, 1366×768 and 1920×1080, less the title bar a window manager puts
// above the main window.
constexpr QSize k1024{1024, 740};
constexpr QSize k1366{1366, 740};
constexpr QSize k1920{1920, 1050};

QString Exemplo(const char* nome) { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(QString::fromLatin1(nome)); }

using ControlesNaJanela::EsperaTudoNaJanela;

// The proposal screen brought to one of its views, in a main window of a given size.
enum class Vista { Vazia, Itens, DadosPessoais, Descricao, Lotes, LoteAberto, LoteAbertoComDados };

struct CasoTela {
    const char* nome;
    QSize tamanho;
    Vista vista;
};

class TelaPropostaCabeTest : public ::testing::TestWithParam<CasoTela> {
protected:
    void SetUp() override
    {
        id = JanelaProposta::Papelaria();
        principal = std::make_unique<MDIPrincipal>(id, pessoa, programa.path());
    }
    void TearDown() override { principal.reset(); }

    void AbreTela(QSize tamanho)
    {
        ASSERT_NO_FATAL_FAILURE(JanelaProposta::Abre(*principal, tamanho, janela, tela));
        itens = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_DadosArq"));
        lotes = tela->findChild<GradeFlexivel*>(QStringLiteral("Grid_Atualizacao"));
        ASSERT_TRUE(itens && lotes);
    }
    void Carrega(const char* exemplo)
    {
        tela->CarregaArquivo(Exemplo(exemplo));
        QCoreApplication::processEvents();
        ASSERT_GT(itens->model()->rowCount() + lotes->model()->rowCount(), 0)
            << pessoa.Textos().join(u'|').toStdString();
        pessoa.Limpa();
    }
    QWidget* W(const char* nome) const { return tela->findChild<QWidget*>(QString::fromLatin1(nome)); }
    void DuploClique(GradeFlexivel* grade, int linha, int coluna)
    {
        const QModelIndex i = grade->model()->index(linha - 1, coluna);
        grade->scrollTo(i);
        const QPoint p = grade->visualRect(i).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, p);
    }
    void Leva(Vista vista)
    {
        switch (vista) {
        case Vista::Vazia:
            return;
        case Vista::Itens:
            return Carrega("COTACAO_SEM_LOTES.LCT");
        case Vista::DadosPessoais:
            ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_SEM_LOTES.LCT"));
            QTest::mouseClick(W("Cmd_CadDados"), Qt::LeftButton);
            ASSERT_TRUE(W("Frame_Dados")->isVisible());
            return;
        case Vista::Descricao:
            ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_SEM_LOTES.LCT"));
            DuploClique(itens, 1, ColItens::Descricao);
            ASSERT_TRUE(W("FrameDescricao")->isVisible());
            return;
        case Vista::Lotes:
            ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_COM_LOTES.LCT"));
            ASSERT_TRUE(W("Frm_lote")->isVisible());
            return;
        case Vista::LoteAberto:
        case Vista::LoteAbertoComDados:
            ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_COM_LOTES.LCT"));
            DuploClique(lotes, 1, ColLotes::Numero);
            ASSERT_EQ(tela->Tela().Vista(), VistaProposta::LoteAberto);
            ASSERT_TRUE(W("Cmd_Voltar")->isVisible());
            if (vista == Vista::LoteAbertoComDados) {
                QTest::mouseClick(W("Cmd_CadDados"), Qt::LeftButton);
                ASSERT_TRUE(W("Frame_Dados")->isVisible());
            }
            return;
        }
    }

    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    std::unique_ptr<MDIPrincipal> principal;
    QMdiSubWindow* janela = nullptr;
    FrmRecebimentoProposta* tela = nullptr;
    GradeFlexivel* itens = nullptr;
    GradeFlexivel* lotes = nullptr;
};

TEST_P(TelaPropostaCabeTest, TodoControleMostradoEstaNaJanela)
{
    ASSERT_NO_FATAL_FAILURE(AbreTela(GetParam().tamanho));
    ASSERT_NO_FATAL_FAILURE(Leva(GetParam().vista));
    QCoreApplication::processEvents();
    EsperaTudoNaJanela(*principal, *janela);
    // The child window, its title bar and close box with it, inside the area.
    EXPECT_TRUE(principal->Area()->viewport()->rect().contains(janela->geometry()));

    // Whatever the width, the two columns the supplier types in show whole once a file is in.
    if (GetParam().vista == Vista::Vazia || GetParam().vista == Vista::Lotes) return;
    const QHeaderView* cabecalho = itens->horizontalHeader();
    EXPECT_EQ(itens->horizontalScrollBar()->value(), 0);
    for (int coluna : {int(ColItens::Sequencia), int(ColItens::Valor), int(ColItens::Marca)}) {
        EXPECT_GE(cabecalho->sectionViewportPosition(coluna), 0) << coluna;
        EXPECT_LE(cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna),
                  itens->viewport()->width())
            << coluna;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vistas, TelaPropostaCabeTest,
    ::testing::Values(CasoTela{"Vazia1024", k1024, Vista::Vazia}, CasoTela{"Itens1024", k1024, Vista::Itens},
                      CasoTela{"DadosPessoais1024", k1024, Vista::DadosPessoais},
                      CasoTela{"Descricao1024", k1024, Vista::Descricao}, CasoTela{"Lotes1024", k1024, Vista::Lotes},
                      CasoTela{"LoteAberto1024", k1024, Vista::LoteAberto},
                      CasoTela{"LoteAbertoComDados1024", k1024, Vista::LoteAbertoComDados},
                      CasoTela{"Itens1366", k1366, Vista::Itens}, CasoTela{"LoteAberto1366", k1366, Vista::LoteAberto},
                      CasoTela{"LoteAberto1920", k1920, Vista::LoteAberto}),
    [](const ::testing::TestParamInfo<CasoTela>& info) { return std::string(info.param.nome); });

class TelaPropostaTamanhoTest : public TelaPropostaCabeTest {};

// Smaller than designed, the screen is the design drawn smaller: every place and the grid's
// columns by one factor, and the font with them.
TEST_F(TelaPropostaTamanhoTest, TelaPequenaEODesenhoReduzidoEAGrandeODesenho)
{
    ASSERT_NO_FATAL_FAILURE(AbreTela(k1024));
    const double escala = Twips::Escala(tela);
    EXPECT_LT(escala, 0.9);
    EXPECT_GT(escala, 0.7);
    const QRect frame1 = W("Frame1")->geometry();
    EXPECT_EQ(frame1, Twips::Retangulo(8145, 0, 3000, 1485, W("Frame1")));
    EXPECT_NEAR(frame1.width(), Twips::Pixels(3000) * escala, 1.0);
    EXPECT_NEAR(itens->columnWidth(ColItens::Descricao), Twips::Pixels(5000) * escala, 1.0);
    EXPECT_LT(W("Txt_Nome")->font().pointSizeF(), QApplication::font().pointSizeF());
    // The grid takes the screen's width, as on a wide screen.
    EXPECT_EQ(W("Frame6")->width(), tela->width() - Twips::Pixels(300, tela));

    // On a large screen it is as designed: the resize rule gives the rest to the grid.
    principal->resize(k1920);
    QCoreApplication::processEvents();
    EXPECT_EQ(Twips::Escala(tela), 1.0);
    EXPECT_EQ(W("Frame1")->geometry(), Twips::Retangulo(8145, 0, 3000, 1485));
    EXPECT_EQ(itens->columnWidth(ColItens::Descricao), Twips::Pixels(5000));
    EXPECT_EQ(W("Txt_Nome")->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(tela->width(), Twips::Pixels(Twips::DePixels(principal->Area()->width()) - 400));
    EXPECT_LE(janela->width(), principal->Area()->viewport()->width());

    // And back to the small screen: the same drawing as when it opened there.
    principal->resize(k1024);
    QCoreApplication::processEvents();
    EXPECT_EQ(Twips::Escala(tela), escala);
    EXPECT_EQ(W("Frame1")->geometry(), frame1);
    EsperaTudoNaJanela(*principal, *janela);
}

TEST_F(TelaPropostaTamanhoTest, CadaCargaMostraAGradeDesdeAPrimeiraColuna)
{
    ASSERT_NO_FATAL_FAILURE(AbreTela(k1024));
    ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_SEM_LOTES.LCT"));
    QScrollBar* barra = itens->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    ASSERT_GT(barra->value(), 0);

    ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_LAYOUT_ANTIGO.LCT"));
    EXPECT_EQ(barra->value(), 0);
}

// "Voltar" sits among the upper frames; the menu and F6 confirm the lot from anywhere.
TEST_F(TelaPropostaTamanhoTest, ConfirmarLotePeloMenuEPelaTecla)
{
    ASSERT_NO_FATAL_FAILURE(AbreTela(k1024));
    auto* confirmar = tela->findChild<QAction*>(QStringLiteral("mnu_ConfirmarLote"));
    ASSERT_NE(confirmar, nullptr);
    EXPECT_TRUE(tela->MenuDaTela()->actions().contains(confirmar));
    EXPECT_EQ(confirmar->text(), QStringLiteral("Confirmar &lote"));
    EXPECT_EQ(confirmar->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_FALSE(confirmar->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Carrega("COTACAO_COM_LOTES.LCT"));
    EXPECT_FALSE(confirmar->isEnabled()); // the lot list: no lot is open
    DuploClique(lotes, 1, ColLotes::Numero);
    ASSERT_EQ(tela->Tela().Vista(), VistaProposta::LoteAberto);
    EXPECT_TRUE(confirmar->isEnabled());

    // A value typed in the lot, then F6 in the grid asks what "Voltar" asks; Cancelar keeps
    // the lot open.
    const QModelIndex valor = itens->model()->index(0, ColItens::Valor);
    itens->scrollTo(valor);
    QTest::mouseClick(itens->viewport(), Qt::LeftButton, {}, itens->visualRect(valor).center());
    QTest::keyClicks(itens, QStringLiteral("7"));
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Cancelar};
    QTest::keyClick(itens, Qt::Key_F6);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].pergunta);
    // The value still in its cell counts, as when the button takes the focus from the grid.
    ASSERT_TRUE(pessoa.mensagens[0].texto.startsWith(T::ConfirmaValorLote)) << pessoa.mensagens[0].texto.toStdString();
    const QString total = pessoa.mensagens[0].texto.mid(T::ConfirmaValorLote.size());
    EXPECT_FALSE(NumeroTexto::LeDinheiroOuZero(total).EhZero()) << total.toStdString();
    EXPECT_EQ(tela->Tela().Vista(), VistaProposta::LoteAberto);

    // The menu entry, answered Yes: back to the lot list, where it is disabled again.
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    confirmar->trigger();
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(T::ConfirmaValorLote));
    EXPECT_EQ(tela->Tela().Vista(), VistaProposta::ListaLotes);
    EXPECT_EQ(lotes->model()->index(0, ColLotes::Valor).data().toString(), total);
    EXPECT_FALSE(confirmar->isEnabled());
}

} // namespace
