/*
 * Checks that FormaCotacao::TemMarcadorDeRegistro tells quotation files from others by their
 * bytes. Each case builds its content, the parameterised test writes it under the same name,
 * F.LCT, so that the name cannot decide the answer, and the result is compared with the case's
 * flag.
 */
#include "CotacaoTeste.h"
#include "exchange/FormaCotacao.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A quotation is a file in which some record, of either length, ends in the marker "#".
struct CasoForma {
    const char* nome;
    // A function and not the bytes themselves, so the content is built when its test runs and not
    // while the cases are registered.
    std::function<QByteArray()> bytes;
    bool cotacao;
};

QByteArray SemMarcador(qsizetype tamanho)
{
    // Text with every character but "#", as a document or a PDF would hold.
    QByteArray b;
    while (b.size() < tamanho) b += "%PDF-1.4 obj << /Type /Page /Length 42 >> stream x\xe7\xe3o endstream\n";
    b.truncate(tamanho);
    return b;
}

QByteArray Com(QByteArray b, qsizetype posicao, char c)
{
    b[posicao] = c;
    return b;
}

class FormaCotacaoTest : public ::testing::TestWithParam<CasoForma> {};

TEST_P(FormaCotacaoTest, ReconheceArquivoDeCotacao)
{
    QTemporaryDir pasta;
    const QString caminho = CotacaoTeste::Grava(pasta, "F.LCT", GetParam().bytes());
    ASSERT_FALSE(caminho.isEmpty());
    EXPECT_EQ(FormaCotacao::TemMarcadorDeRegistro(caminho), GetParam().cotacao);
}

// The lone markers fit one length at a time: 4 * 9620 - 1 = 38479 ends the fourth 9620-byte record
// but no 9640-byte one, and 3 * 9640 - 1 = 28919 the reverse. In the negative cases a "#" is
// absent, cut off, in a text shorter than one record, or one byte early (9638 instead of 9639).
INSTANTIATE_TEST_SUITE_P(
    Arquivos, FormaCotacaoTest,
    ::testing::Values(
        CasoForma{"RegistroAtual", [] { return CotacaoTeste::Arquivo(LayoutItem::Atual, 1); }, true},
        CasoForma{"RegistroAntigo", [] { return CotacaoTeste::Arquivo(LayoutItem::Antigo, 1); }, true},
        CasoForma{"MarcadorSoNoTerceiroRegistro",
                  [] { return Com(SemMarcador(3 * 9640), 3 * 9640 - 1, '#'); }, true},
        CasoForma{"MarcadorSoNoFimDeUmRegistroAntigo",
                  [] { return Com(SemMarcador(4 * 9620 + 50), 4 * 9620 - 1, '#'); }, true},
        CasoForma{"RegistroCortadoComMarcadorAntes",
                  [] { return CotacaoTeste::Arquivo(LayoutItem::Atual, 2).left(9640 + 4000); }, true},
        CasoForma{"Pdf", [] { return SemMarcador(150000); }, false},
        CasoForma{"TextoCurto", [] { return QByteArray("Lista de materiais\r\ncaneta;10\r\n#fim\r\n"); }, false},
        CasoForma{"RegistroSemOUltimoByte", [] { return CotacaoTeste::Arquivo(LayoutItem::Atual, 1).chopped(1); }, false},
        CasoForma{"MarcadorForaDoFimDoRegistro", [] { return Com(SemMarcador(9640), 9638, '#'); }, false},
        CasoForma{"SoBrancos", [] { return QByteArray(2 * 9640, ' '); }, false}),
    [](const ::testing::TestParamInfo<CasoForma>& i) { return std::string(i.param.nome); });

// A missing file and a folder both give a plain false.
TEST(FormaCotacaoFalhaTest, ArquivoQueNaoSeLeNaoECotacao)
{
    QTemporaryDir pasta;
    EXPECT_FALSE(FormaCotacao::TemMarcadorDeRegistro(pasta.filePath("NAO_EXISTE.LCT")));
    EXPECT_FALSE(FormaCotacao::TemMarcadorDeRegistro(pasta.path()));
}

} // namespace
