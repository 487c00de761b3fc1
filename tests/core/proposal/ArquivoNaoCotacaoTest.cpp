#include "TelaPropostaTeste.h"

#include <QDir>

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

const std::vector<Item> kTres = {{.codigo = "A", .valor = "1"}, {.codigo = "B", .valor = "2"}, {.codigo = "C", .valor = "3"}};

// What the open dialog may be given: files that are no quotation are refused and leave the
// loaded quotation on the screen; a file whose size is no whole number of records loads and
// then says it seems cut short.
struct CasoArquivo {
    const char* nome;
    std::function<QByteArray()> bytes;
    int itens;    // rows loaded; 0: refused
    bool cortado;
};

QByteArray Pdf()
{
    QByteArray b = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    while (b.size() < 40000) b += "0000000017 00000 n \nstream BT /F1 12 Tf 72 712 Td (Proposta) Tj ET endstream\n";
    return b;
}

class ArquivoNaoCotacaoTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoNaoCotacaoTest, RecusaOuAvisaComoConvem)
{
    const CasoArquivo& c = GetParam();
    Carrega({{.codigo = "ANTERIOR", .valor = "5"}});
    const QString anterior = tela->CaminhoArquivo();
    tela->DefineTextoCampo("Msk_DatMovimento", "20/12/2026");
    pessoa.Limpa();

    const QString caminho = GravaCotacao(c.bytes(), QStringLiteral("ESCOLHIDO.LCT"));
    pessoa.arquivosAbrir = {caminho};
    tela->ClicaCmd_LocalizarArq();

    if (c.itens == 0) {
        ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
        EXPECT_EQ(pessoa.mensagens[0].texto, NaoCotacao.arg(QDir::toNativeSeparators(caminho)));
        EXPECT_EQ(pessoa.mensagens[0].titulo, Atencao);
        EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
        EXPECT_EQ(tela->CaminhoArquivo(), anterior);
        ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
        EXPECT_EQ(Item(1, ColItens::Codigo), "ANTERIOR");
        EXPECT_EQ(Texto("Msk_DatMovimento"), "20/12/2026");
        EXPECT_EQ(Texto("Txt_PrsLct"), "000123/2019");
        return;
    }
    EXPECT_EQ(tela->CaminhoArquivo(), caminho);
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), c.itens);
    EXPECT_EQ(Item(1, ColItens::Codigo), "A");
    if (c.cortado) {
        ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
        EXPECT_EQ(pessoa.mensagens[0].texto, ArquivoCortado.arg(QDir::toNativeSeparators(caminho)));
        EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    } else {
        EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, ArquivoNaoCotacaoTest,
    ::testing::Values(
        CasoArquivo{"Pdf", Pdf, 0, false},
        CasoArquivo{"TextoRenomeado", [] { return QByteArray("Caneta azul;10;UN\r\nLapis;5;CX\r\n"); }, 0, false},
        CasoArquivo{"Inteiro", [] { return CotacaoProposta::Monta(kTres); }, 3, false},
        CasoArquivo{"CortadoNoUltimoRegistro", [] { return CotacaoProposta::Monta(kTres).left(2 * 9640 + 5000); }, 3, true},
        CasoArquivo{"UmByteAMais", [] { return CotacaoProposta::Monta(kTres) + "x"; }, 3, true},
        CasoArquivo{"AntigoCortado",
                    [] { return CotacaoProposta::Monta(kTres, LayoutItem::Antigo).chopped(100); }, 3, true}),
    [](const ::testing::TestParamInfo<CasoArquivo>& i) { return std::string(i.param.nome); });

} // namespace
