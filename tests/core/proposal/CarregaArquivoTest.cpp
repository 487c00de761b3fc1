#include "TelaPropostaTeste.h"

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

class CarregaArquivoTest : public TelaPropostaTeste {};

TEST_F(CarregaArquivoTest, SemLotesMostraItemAItem)
{
    Carrega({{.codigo = "A-1", .unidade = "UNIDADE", .quantidade = "3", .valor = "12,5"},
             {.codigo = "A-2", .unidade = "M", .quantidade = "2", .valor = "abc"},
             {.codigo = "A-3", .unidade = "CX", .quantidade = "1.000", .valor = "", .marca = "Bic"},
             {.codigo = "A-4", .unidade = "", .quantidade = "", .valor = "7"}});

    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 4);
    EXPECT_EQ(Item(1, ColItens::Chave), CotacaoProposta::Prefixo);
    EXPECT_EQ(Item(1, ColItens::Sequencia), "101");
    EXPECT_EQ(Item(1, ColItens::Codigo), "A-1");
    EXPECT_EQ(Item(1, ColItens::Unidade), "DE");
    EXPECT_EQ(Item(2, ColItens::Unidade), " M");
    EXPECT_EQ(Item(3, ColItens::Unidade), "CX");
    EXPECT_EQ(Item(4, ColItens::Unidade), "");
    EXPECT_EQ(Item(1, ColItens::Valor), "12,5000");
    EXPECT_EQ(Item(1, ColItens::Total), "37,5000");
    EXPECT_EQ(Item(2, ColItens::Valor), "0,0000");  // letters show as zero
    EXPECT_EQ(Item(2, ColItens::Total), "0,0000");
    EXPECT_EQ(Item(3, ColItens::Valor), "0,0000");  // blank, then zero after the closing sum
    EXPECT_EQ(Item(3, ColItens::Total), "");
    EXPECT_EQ(Item(3, ColItens::Marca), "Bic");
    EXPECT_EQ(Item(4, ColItens::Total), "");        // no quantity
    EXPECT_EQ(Item(4, ColItens::Lote), "");
    EXPECT_EQ(Item(4, ColItens::Seq), "4");

    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjCliente), "12.345.678/0001-95");
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000123/2019");
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), CotacaoProposta::NomeCliente);
    EXPECT_EQ(Texto(ControleProposta::Msk_DatMovimento), "21/12/2026");
    EXPECT_EQ(Texto(ControleProposta::Label3), RotuloTotalProposta);
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "37,5000");
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, TituloProcurar);
    EXPECT_EQ(pessoa.pedidos[0].pastaInicial, programa.filePath("Arquivos"));
    EXPECT_EQ(pessoa.pedidos[0].filtros.first().first, FiltroLct);
}

TEST_F(CarregaArquivoTest, ComLotesMostraListaDeLotesComSeusValores)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .valor = "10", .total = "20", .lote = 1},
             {.codigo = "L2-a", .quantidade = "1", .valor = "", .lote = 2},
             {.codigo = "L1-b", .quantidade = "4", .valor = "0", .total = "1,5", .lote = 1},
             {.codigo = "L2-b", .quantidade = "3", .valor = "xyz", .total = "abc", .lote = 2}});

    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_EQ(Texto(ControleProposta::Label3), RotuloTotalLote);
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 2);
    EXPECT_EQ(Lote(1, ColLotes::Numero), "0001");
    EXPECT_EQ(Lote(1, ColLotes::Valor), "21,500"); // items of lot 1 apart in the file still count
    EXPECT_EQ(Lote(2, ColLotes::Numero), "0002");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "0,000");

    ASSERT_EQ(tela->Gasparzinho().LinhasItens(), 4);
    EXPECT_EQ(Copia(1, ColCopia::Codigo), "L1-a");
    EXPECT_EQ(Copia(1, ColCopia::Valor), "10,000");
    EXPECT_EQ(Copia(1, ColCopia::Total), "20,000");
    EXPECT_EQ(Copia(2, ColCopia::Total), "");       // no unit value
    EXPECT_EQ(Copia(3, ColCopia::Valor), "0,000");  // zero rewritten by the lot values
    EXPECT_EQ(Copia(4, ColCopia::Valor), "0,000");
    EXPECT_EQ(Copia(4, ColCopia::Total), "0,000");  // stored total is no number
    EXPECT_EQ(Copia(4, ColCopia::Lote), "2");
    EXPECT_EQ(Copia(4, ColCopia::Seq), "4");
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), "");               // filled when a lot is opened
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000123/2019");
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
    EXPECT_EQ(tela->LoteSelecionado(), 0);
    EXPECT_EQ(pessoa.Textos(), QStringList{EscolhaLote});
}

TEST_F(CarregaArquivoTest, LotesForaDeOrdemOuSemLoteUm)
{
    Carrega({{.codigo = "a", .lote = 1}, {.codigo = "b", .lote = 3}, {.codigo = "c", .lote = 2}});
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 2);
    EXPECT_EQ(Lote(2, ColLotes::Numero), "0002");
    EXPECT_EQ(tela->Gasparzinho().LinhasItens(), 3);

    // Lots that start at 2 are no lots at all: item by item.
    Carrega({{.codigo = "a", .lote = 2}, {.codigo = "b", .lote = 3}});
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(tela->Grid_Atualizacao().LinhasItens(), 0);
}

TEST_F(CarregaArquivoTest, LayoutAntigoMostraNumeroDoRegistroComoSequencia)
{
    Carrega({{.codigo = "X", .valor = "1,5"}, {.codigo = "Y"}}, LayoutItem::Antigo);
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(Item(1, ColItens::Sequencia), "1");
    EXPECT_EQ(Item(2, ColItens::Sequencia), "2");
    EXPECT_EQ(Item(2, ColItens::Codigo), "Y");
    EXPECT_EQ(Item(1, ColItens::Total), "15,0000");
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

// No record length fits a file with a damaged marker: none of it is loaded, not even the
// rows before the damaged record, which would make a proposal without the items after it.
TEST_F(CarregaArquivoTest, MarcadorDanificadoNoLayoutAntigoComLotesRecusaOArquivo)
{
    Carrega({{.codigo = "a", .lote = 1}, {.codigo = "b", .lote = 1, .marcador = " "}, {.codigo = "c", .lote = 2}},
            LayoutItem::Antigo);
    EXPECT_EQ(pessoa.Textos(), QStringList{VersaoIncompativel});
    EXPECT_EQ(pessoa.mensagens[0].titulo, Importante);
    EXPECT_EQ(tela->Gasparzinho().LinhasItens(), 0);
    EXPECT_EQ(tela->Grid_Atualizacao().LinhasItens(), 0);
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
    EXPECT_TRUE(tela->CaminhoArquivo().isEmpty());
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "");
}

// The key plays no part in the layout: a current-layout quotation whose key starts with a
// number below 100000 is read with its fields where they are.
TEST_F(CarregaArquivoTest, ChaveAbaixoDeCemMilEhLidaNoLayoutAtual)
{
    Carrega({{.codigo = "A-1", .quantidade = "3", .valor = "2", .chave = "12345"},
             {.codigo = "A-2", .quantidade = "4", .chave = "12345"}});
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(tela->TamRegistroLido(), TamRegistroAtual);
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(Item(1, ColItens::Codigo), "A-1");
    EXPECT_EQ(Item(2, ColItens::Codigo), "A-2");
    EXPECT_EQ(Item(1, ColItens::Sequencia), "101");
    EXPECT_EQ(Item(1, ColItens::Descricao), "Caneta esferográfica azul");
    EXPECT_EQ(Item(1, ColItens::Total), "6,0000");
    EXPECT_EQ(Item(2, ColItens::Quantidade), "4");
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), CotacaoProposta::NomeCliente);
}

TEST_F(CarregaArquivoTest, CancelarODialogoNaoCarregaNadaEArquivoRuimAvisa)
{
    Carrega({{.codigo = "A"}});
    const QString caminho = tela->CaminhoArquivo();
    pessoa.Limpa();

    pessoa.arquivosAbrir = {QString()};
    tela->ClicaCmd_LocalizarArq();
    EXPECT_EQ(Texto(ControleProposta::Msk_DatMovimento), "21/12/2026"); // the loaded quotation keeps its date
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // A name typed in the dialog that does not exist, a folder, an empty file: a message,
    // and the screen keeps what it showed.
    const QString vazio = GravaCotacao(QByteArray(), "VAZIO.LCT");
    for (const QString& ruim : {programa.filePath("NAO_EXISTE.LCT"), programa.path(), vazio}) {
        pessoa.Limpa();
        tela->DefineTextoCampo(ControleProposta::Msk_DatMovimento, "20/12/2026");
        pessoa.arquivosAbrir = {ruim};
        tela->ClicaCmd_LocalizarArq();
        ASSERT_EQ(pessoa.mensagens.size(), 1) << ruim.toStdString();
        EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
        EXPECT_EQ(tela->CaminhoArquivo(), caminho);
        EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
        EXPECT_EQ(Texto(ControleProposta::Msk_DatMovimento), "20/12/2026");
    }
}

TEST_F(CarregaArquivoTest, PropostaComLotesReabertaRestauraFornecedorDaChave)
{
    Abre(CpfFornecedor, "2");
    Carrega({{.codigo = "a", .lote = 1, .chave = CotacaoProposta::Prefixo + "052998224725   "}});
    EXPECT_TRUE(tela->Controles().Marcado(ControleProposta::Opt_Cpf));
    EXPECT_EQ(Texto(ControleProposta::Msk_CpfFrn), "529.982.247-25");
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), "__.___.___/____-__");
    EXPECT_EQ(pessoa.Textos(), QStringList{EscolhaLote}); // one's own proposal: nothing to say
}

// The box shows a CNPJ's letters in capitals; the screen keeps the text the box shows.
TEST_F(CarregaArquivoTest, CnpjDaChaveEmMinusculasFicaComoACaixaMostra)
{
    Abre("12.ABC.345/01DE-35", "1");
    Carrega({{.codigo = "a", .lote = 1, .chave = CotacaoProposta::Prefixo + "112abc34501de35"}});
    EXPECT_TRUE(tela->Controles().Marcado(ControleProposta::Opt_Cnpj));
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), "12.ABC.345/01DE-35");
}

TEST(CarregaArquivoDadosRuinsTest, BytesQuaisquerNuncaDerrubam)
{
    // Random bytes of several sizes, NULs and a file of one partial record: each either
    // loads something or says so, and the screen stays usable.
    QTemporaryDir programa;
    IdentificacaoFornecedor id{"X", "1", "11.222.333/0001-81"};
    InteracaoRoteirizada pessoa;
    TelaProposta tela(id, pessoa, programa.path());
    tela.Carrega();
    quint32 semente = 12345;
    for (int tamanho : {1, 100, 9619, 9620, 9640, 9641, 30000, 100000}) {
        for (int tipo = 0; tipo < 2; ++tipo) {
            QByteArray bytes(tamanho, '\0');
            if (tipo == 1)
                for (char& b : bytes) b = char((semente = semente * 1103515245u + 12345u) >> 16);
            QFile f(programa.filePath("R.LCT"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            pessoa.arquivosAbrir = {f.fileName()};
            tela.ClicaCmd_LocalizarArq();
            tela.SomaTotal();
            tela.RecalculaTotais();
            tela.AbreLote(1);
            tela.ConfirmaLote();
        }
    }
    // Still usable: a good quotation loads as ever.
    QFile f(programa.filePath("BOA.LCT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CotacaoProposta::Monta({{.codigo = "A", .valor = "2"}, {.codigo = "B"}}));
    f.close();
    pessoa.Limpa();
    pessoa.arquivosAbrir = {f.fileName()};
    tela.ClicaCmd_LocalizarArq();
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    ASSERT_EQ(tela.Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(tela.Grid_DadosArq().Texto(1, ColItens::Total), "20,0000");
    EXPECT_TRUE(tela.Visivel(ControleProposta::Frame6));
}

} // namespace
