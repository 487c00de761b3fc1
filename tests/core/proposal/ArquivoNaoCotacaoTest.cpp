#include "TelaPropostaTeste.h"

#include <QDir>

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

const std::vector<Item> kTres = {{.codigo = "A", .valor = "1"}, {.codigo = "B", .valor = "2"}, {.codigo = "C", .valor = "3"}};

// What the open dialog may be given: files that are no quotation, or that no record length
// fits, are refused and leave the loaded quotation on the screen as it was, typed values
// included; a file with a tail shorter than half a record loads and then says it seems cut
// short.
enum class Recusa { Nenhuma, NaoCotacao, VersaoIncompativel };

struct CasoArquivo {
    const char* nome;
    std::function<QByteArray()> bytes;
    Recusa recusa;
    int itens; // rows loaded when accepted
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
    Preenche(1, "7", "MARCA");
    tela->DefineTextoCampo(ControleProposta::Msk_DatMovimento, "20/12/2026");
    pessoa.Limpa();

    const QString caminho = GravaCotacao(c.bytes(), QStringLiteral("ESCOLHIDO.LCT"));
    pessoa.arquivosAbrir = {caminho};
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_LocalizarArq();
    // A file that can be a quotation is read only after the typed values may go; what its
    // reading then says follows the question.
    if (c.recusa != Recusa::NaoCotacao) {
        ASSERT_FALSE(pessoa.mensagens.isEmpty());
        EXPECT_TRUE(pessoa.mensagens[0].pergunta);
        EXPECT_EQ(pessoa.mensagens[0].texto, AbrirSobreValoresNaoGravados);
        pessoa.mensagens.removeFirst();
    }

    if (c.recusa != Recusa::Nenhuma) {
        ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
        if (c.recusa == Recusa::NaoCotacao) {
            EXPECT_EQ(pessoa.mensagens[0].texto, NaoCotacao.arg(QDir::toNativeSeparators(caminho)));
            EXPECT_EQ(pessoa.mensagens[0].titulo, Atencao);
            EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
        } else {
            EXPECT_EQ(pessoa.mensagens[0].texto, VersaoIncompativel);
            EXPECT_EQ(pessoa.mensagens[0].titulo, Importante);
            EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
        }
        EXPECT_EQ(tela->CaminhoArquivo(), anterior);
        ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
        EXPECT_EQ(Item(1, ColItens::Codigo), "ANTERIOR");
        EXPECT_EQ(Item(1, ColItens::Valor), "7,0000");
        EXPECT_EQ(Item(1, ColItens::Marca), "MARCA");
        EXPECT_EQ(tela->Gasparzinho().LinhasItens(), 0);
        EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
        EXPECT_EQ(Texto(ControleProposta::Msk_DatMovimento), "20/12/2026");
        EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000123/2019");
        EXPECT_EQ(tela->TamRegistroLido(), TamRegistroAtual);
        return;
    }
    EXPECT_EQ(tela->CaminhoArquivo(), caminho);
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), c.itens);
    EXPECT_EQ(Item(1, ColItens::Codigo), "A");
    EXPECT_EQ(Item(c.itens, ColItens::Codigo), "C");
    EXPECT_EQ(Item(c.itens, ColItens::Quantidade), "10");
    if (c.cortado) {
        ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
        EXPECT_EQ(pessoa.mensagens[0].texto, ArquivoCortado.arg(QDir::toNativeSeparators(caminho)));
        EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    } else {
        EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    }
}

QByteArray Tres(LayoutItem layout = LayoutItem::Atual) { return CotacaoProposta::Monta(kTres, layout); }

INSTANTIATE_TEST_SUITE_P(
    Arquivos, ArquivoNaoCotacaoTest,
    ::testing::Values(
        CasoArquivo{"Pdf", Pdf, Recusa::NaoCotacao, 0, false},
        CasoArquivo{"TextoRenomeado", [] { return QByteArray("Caneta azul;10;UN\r\nLapis;5;CX\r\n"); }, Recusa::NaoCotacao, 0, false},
        CasoArquivo{"Inteiro", [] { return Tres(); }, Recusa::Nenhuma, 3, false},
        CasoArquivo{"LayoutAntigo", [] { return Tres(LayoutItem::Antigo); }, Recusa::Nenhuma, 3, false},
        // Read as older records, these would load with shifted codes and a blank header.
        CasoArquivo{"UmByteAMenos", [] { return Tres().chopped(1); }, Recusa::VersaoIncompativel, 0, false},
        CasoArquivo{"RegistroEmBrancoNoFim", [] { return Tres() + QByteArray(9640, ' '); }, Recusa::VersaoIncompativel, 0, false},
        CasoArquivo{"RegistroSemMarcadorNoMeio",
                    [] {
                        return CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B", .marcador = " "}, {.codigo = "C"}});
                    },
                    Recusa::VersaoIncompativel, 0, false},
        CasoArquivo{"AntigoComRegistroSemMarcador",
                    [] {
                        return CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B"}, {.codigo = "C", .marcador = " "}},
                                                      LayoutItem::Antigo);
                    },
                    Recusa::VersaoIncompativel, 0, false},
        // A last record the count keeps but the data cut short has no marker either.
        CasoArquivo{"CortadoNoUltimoRegistro", [] { return Tres().left(2 * 9640 + 5000); }, Recusa::VersaoIncompativel, 0, false},
        CasoArquivo{"AntigoCortado", [] { return Tres(LayoutItem::Antigo).chopped(100); }, Recusa::VersaoIncompativel, 0, false},
        // A tail shorter than half a record is not counted: the records before it load.
        CasoArquivo{"UmByteAMais", [] { return Tres() + "x"; }, Recusa::Nenhuma, 3, true},
        CasoArquivo{"CaudaMenorQueMeioRegistro", [] { return Tres() + QByteArray(4819, 'x'); }, Recusa::Nenhuma, 3, true},
        CasoArquivo{"AntigoComCauda", [] { return Tres(LayoutItem::Antigo) + QByteArray(4809, '#'); }, Recusa::Nenhuma, 3, true}),
    [](const ::testing::TestParamInfo<CasoArquivo>& i) { return std::string(i.param.nome); });

} // namespace
