/*
 * Drives the proposal screen's preview, VisualizarProposta, which writes the proposal as HTML
 * pages and returns their paths, the total and the PDF's name and folder without opening a
 * browser. A filled test goes Carrega, Preenche, LostFocusGrid_DadosArq, then the preview. pessoa
 * records the messages and opened pages, and is cleared just before the call under test so the
 * assertions see that call's effects alone. A refused preview returns an empty optional and leaves
 * one message.
 */
#include "TelaPropostaTeste.h"

#include "core/document/TextosImpressao.h"

#include <QDir>
#include <QFileInfo>

namespace {

class VisualizarPropostaTest : public TelaPropostaTeste { };

TEST_F(VisualizarPropostaTest, GravaAsPaginasSemNavegadorEDaOsNomesParaOPdf)
{
    std::vector<CotacaoProposta::Item> itens;
    // Codes 5001 to 5320; with this many items the proposal runs to the two page files expected
    // below.
    for (int i = 1; i <= 320; ++i) itens.push_back({.codigo = QString::number(5000 + i), .quantidade = "2"});
    Carrega(itens);
    for (int i = 1; i <= 320; ++i) Preenche(i, "1,25", "Marca");
    tela->LostFocusGrid_DadosArq();
    pessoa.Limpa();

    const auto proposta = tela->VisualizarProposta();

    // Has to stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(proposta.has_value()) << pessoa.Textos().join('|').toStdString();
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty()) << "the preview shows the pages, not the browser";
    EXPECT_EQ(proposta->paginas, (QStringList{programa.filePath("PROPOSTA1.HTML"), programa.filePath("PROPOSTA2.HTML")}));
    for (const QString& p : proposta->paginas) EXPECT_TRUE(QFileInfo(p).isFile()) << p.toStdString();
    // 320 × 2 × 1,25.
    EXPECT_EQ(proposta->totalGeral, std::optional<QString>("800,000"));
    EXPECT_EQ(proposta->nomePdf, "Proposta_11222333000181_2019_000123.pdf");
    EXPECT_EQ(proposta->pastaPdf, tela->PastaDestino());
    // Imprimir still opens the pages in the browser.
    tela->Imprimir();
    // The preview left this list empty, so its pages come from Imprimir alone.
    EXPECT_EQ(pessoa.paginasAbertas, proposta->paginas);
    EXPECT_EQ(tela->UltimaProposta()->paginas, proposta->paginas);
}

TEST_F(VisualizarPropostaTest, SemItensAvisaENaoHaProposta)
{
    pessoa.Limpa();
    EXPECT_FALSE(tela->VisualizarProposta().has_value());
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::SemProposta});
    EXPECT_FALSE(tela->UltimaProposta().has_value());
}

TEST_F(VisualizarPropostaTest, PaginaQueNaoPodeSerGravadaNaoViraProposta)
{
    Carrega({{.codigo = "A-1", .quantidade = "1"}});
    Preenche(1, "2", "X");
    tela->LostFocusGrid_DadosArq();
    // Changed only after loading and filling, so the missing folder affects just the writing of
    // the pages.
    tela->DefinePastaDocumentos(programa.filePath("nao-existe"));
    pessoa.Limpa();
    EXPECT_FALSE(tela->VisualizarProposta().has_value());
    // The document step said once what happened (the first file it could not write) and
    // that nothing changed; the preview adds nothing of its own.
    const QString motivo = QStringLiteral("A pasta \"%1\" não existe.").arg(QDir::toNativeSeparators(programa.filePath("nao-existe")));
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::FalhaPaginas.arg(motivo)});
    for (const auto& m : pessoa.mensagens) EXPECT_EQ(m.icone, Icone::Erro);
}

} // namespace
