// The preview window headless: its two buttons, pressed as a person presses them.
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPdf.h"

#include "document/GeracaoDocumento.h"
#include "document/TextosImpressao.h"
#include "proposal/JanelaVisualizacao.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(JanelaVisualizacao, SalvarPdfEImprimir)
{
    QTemporaryDir paginas, destino;
    ASSERT_TRUE(paginas.isValid() && destino.isValid());
    auto itens = AmostraProposta::GradeItens();
    auto oculta = AmostraProposta::GradeOculta();
    for (int i = 1; i <= 12; ++i) AmostraProposta::AcrescentaItem(*itens, i, QString::number(i) + u",0000"_s);
    InteracaoRoteirizada pessoa;
    const TotaisDocumento t
        = GeraDocumentoProposta(*itens, *oculta, false, AmostraProposta::Dados(), paginas.path(), pessoa, false);
    ASSERT_EQ(t.paginas.size(), 1);

    JanelaVisualizacao janela({t.paginas, t.totalGeral, u"Proposta_12345678000195_2024_000123.pdf"_s, destino.path()},
                              pessoa);
    ASSERT_TRUE(janela.Abre()) << pessoa.Textos().join('|').toStdString();
    janela.show();
    auto* salvar = janela.findChild<QPushButton*>(u"Cmd_SalvarPdf"_s);
    auto* imprimir = janela.findChild<QPushButton*>(u"Cmd_Imprimir"_s);
    ASSERT_TRUE(salvar && imprimir);
    EXPECT_EQ(salvar->text(), TextosImpressao::BotaoSalvarPdf);
    EXPECT_EQ(imprimir->text(), TextosImpressao::BotaoImprimir);

    // "Salvar PDF...": the save dialog starts in the target folder with the default name; a
    // name typed without its extension gets it.
    pessoa.arquivosSalvar = {destino.filePath(u"minha proposta"_s)};
    QTest::mouseClick(salvar, Qt::LeftButton);
    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, TextosImpressao::TituloSalvarPdf);
    EXPECT_EQ(pessoa.pedidos[0].pastaInicial, destino.path());
    EXPECT_EQ(pessoa.pedidos[0].nomeSugerido, u"Proposta_12345678000195_2024_000123.pdf"_s);
    const QString salvo = destino.filePath(u"minha proposta.pdf"_s);
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::PdfGravado.arg(QDir::toNativeSeparators(salvo))});
    const int folhas = LeituraPdf::Paginas(salvo);
    EXPECT_GE(folhas, 1);
    const QString texto = LeituraPdf::Texto(salvo);
    EXPECT_TRUE(texto.contains(u"PREFEITURA MUNICIPAL DE EXEMPLO"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"IT12"_s));
    // Cancelled: nothing written, nothing said.
    pessoa.Limpa();
    pessoa.arquivosSalvar = {QString()};
    QTest::mouseClick(salvar, Qt::LeftButton);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // "Imprimir...": the printer chosen in the dialog gets the proposal; here the printer
    // is a PDF file, so what it got can be read back.
    const QString impresso = destino.filePath(u"impresso.pdf"_s);
    int dialogos = 0;
    janela.DefineEscolhaImpressora([&](QPrinter& impressora) {
        ++dialogos;
        EXPECT_EQ(impressora.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Portrait);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        return true;
    });
    QSignalSpy terminou(&janela, &JanelaVisualizacao::impressaoTerminada);
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(dialogos, 1);
    EXPECT_FALSE(imprimir->isEnabled()) << "one print at a time";
    ASSERT_TRUE(terminou.wait(120000));
    EXPECT_TRUE(terminou.at(0).at(0).toBool());
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    // The printer gets the same sheets the PDF holds.
    EXPECT_EQ(LeituraPdf::Paginas(impresso), folhas);

    // The dialog cancelled: nothing printed.
    janela.DefineEscolhaImpressora([](QPrinter&) { return false; });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_EQ(terminou.size(), 1);
}

} // namespace
