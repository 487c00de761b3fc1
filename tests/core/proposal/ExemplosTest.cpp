/*
 * Loads three sample quotations one after another into the same screen and checks row counts,
 * client data and messages, so rows left over from an earlier file would show up in the counts.
 */
#include "TelaPropostaTeste.h"

#include "core/common/DigitosVerificadores.h"
#include "core/common/Mascaras.h"

#include <QDir>

namespace {

// The samples a newcomer opens first must load as the README says.
class ExemplosTest : public TelaPropostaTeste {
protected:
    // Hides the Abre of the base fixture; messages are cleared first so that each check sees only
    // those of the latest load.
    void Abre(const char* nome)
    {
        pessoa.Limpa();
        tela->CarregaArquivoDe(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(nome));
    }
};

TEST_F(ExemplosTest, AmostrasCarregam)
{
    Abre("COTACAO_SEM_LOTES.LCT");
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 10);
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), "PREFEITURA MUNICIPAL DE VILA NOVA");
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000457/2026");
    EXPECT_TRUE(CheckCGC(Mascaras::Digitos(Texto(ControleProposta::Msk_CnpjCliente))));

    Abre("COTACAO_COM_LOTES.LCT");
    // With lots, the person is asked to choose one: 3 lots are listed, and the 9 items are held in
    // another grid.
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosProposta::EscolhaLote});
    EXPECT_EQ(tela->Grid_Atualizacao().LinhasItens(), 3);
    EXPECT_EQ(tela->Gasparzinho().LinhasItens(), 9);
    EXPECT_TRUE(CheckCGC(Mascaras::Digitos(Texto(ControleProposta::Msk_CnpjCliente))));

    Abre("COTACAO_LAYOUT_ANTIGO.LCT");
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 4);
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), "CÂMARA MUNICIPAL DE SANTA RITA");
    EXPECT_TRUE(CheckCGC(Mascaras::Digitos(Texto(ControleProposta::Msk_CnpjCliente))));
}

} // namespace
