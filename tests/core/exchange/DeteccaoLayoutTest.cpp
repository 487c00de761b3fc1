#include "CotacaoTeste.h"
#include "InteracaoRoteirizada.h"
#include "common/Avisos.h"
#include "exchange/DeteccaoLayout.h"
#include "exchange/LeitorArquivoItens.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

QByteArray ComChave(QByteArray arquivo, int registro, QByteArrayView chave)
{
    QByteArray campo(39, ' ');
    campo.replace(0, chave.size(), chave.toByteArray());
    arquivo.replace(qsizetype(registro - 1) * TamRegistroAtual, 39, campo);
    return arquivo;
}

// Every record of the file, in its own layout, keyed by a body with an alphanumeric CNPJ.
QByteArray ComCnpjAlfanumerico(LayoutItem layout, int quantos)
{
    QByteArray arquivo = Arquivo(layout, quantos);
    const qsizetype tamanho = layout == LayoutItem::Atual ? TamRegistroAtual : TamRegistroAntigo;
    for (qsizetype n = 0; n < quantos; ++n) arquivo.replace(n * tamanho, 14, "12ABC34501DE35");
    return arquivo;
}

QByteArray SemMarcador(QByteArray arquivo, int registro, char no = ' ')
{
    arquivo[qsizetype(registro) * TamRegistroAtual - 1] = no;
    return arquivo;
}

struct CasoDeteccao {
    const char* nome;
    QByteArray (*bytes)();
    bool antigo;
};

void PrintTo(const CasoDeteccao& c, std::ostream* os) { *os << c.nome; }


class DeteccaoTest : public ::testing::TestWithParam<CasoDeteccao> {};

TEST_P(DeteccaoTest, DizSeOLayoutEhOAntigo)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("cotacao.LCT"), GetParam().bytes());
    InteracaoRoteirizada interacao;
    EXPECT_EQ(DetectaLayoutAntigo(caminho, interacao), GetParam().antigo);
    EXPECT_TRUE(interacao.mensagens.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DeteccaoTest,
    ::testing::Values(
        CasoDeteccao{"Atual", [] { return Arquivo(LayoutItem::Atual, 5); }, false},
        CasoDeteccao{"AtualUmRegistro", [] { return Arquivo(LayoutItem::Atual, 1); }, false},
        CasoDeteccao{"Antigo", [] { return Arquivo(LayoutItem::Antigo, 5); }, true},
        CasoDeteccao{"AntigoUmRegistro", [] { return Arquivo(LayoutItem::Antigo, 1); }, true},
        CasoDeteccao{"UmRegistroComMarcadorEmBranco", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 1), 1); }, true},
        CasoDeteccao{"MarcadorNul", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 2), 2, '\0'); }, true},
        // A bad record in the middle turns the answer even though the last one is fine.
        CasoDeteccao{"MarcadorFaltandoNoMeio", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 4), 2); }, true},
        CasoDeteccao{"ChaveAbaixoDeCemMil", [] { return ComChave(Arquivo(LayoutItem::Atual, 3), 3, "99999"); }, true},
        CasoDeteccao{"ChaveCemMil", [] { return ComChave(Arquivo(LayoutItem::Atual, 3), 3, "100000"); }, false},
        CasoDeteccao{"ChaveComZerosAEsquerda", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "0000012345"); }, true},
        CasoDeteccao{"ChaveEmBranco", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 2, ""); }, true},
        CasoDeteccao{"ChaveDeLetras", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "ABCDEFGHIJ"); }, true},
        // 10^15 is written "1E+15": five characters.
        CasoDeteccao{"ChaveDezElevadoAQuinze", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "1000000000000000"); }, true},
        CasoDeteccao{"ChaveComBrancosNoMeio", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "123 456"); }, false},
        CasoDeteccao{"ChaveDePropostaCpf", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "123456780001950001232019012345678909   "); }, false},
        // An alphanumeric CNPJ's leading number is only the digits before its first letter.
        CasoDeteccao{"ChaveComCnpjAlfanumerico", [] { return ComCnpjAlfanumerico(LayoutItem::Atual, 3); }, false},
        CasoDeteccao{"ChaveComCnpjSoDeLetras", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "ABCDEFGHIJKL800001232019"); }, false},
        CasoDeteccao{"AntigoComCnpjAlfanumerico", [] { return ComCnpjAlfanumerico(LayoutItem::Antigo, 3); }, true},
        CasoDeteccao{"ChaveComCnpjEmMinusculas", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "12abc34501de350001232019"); }, true},
        CasoDeteccao{"ChaveComLetraNosDigitosVerificadores", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "12ABC34501DE3X0001232019"); }, true},
        CasoDeteccao{"Vazio", [] { return QByteArray(); }, true},
        // Two whole records and a half-record tail, counted as two: the tail is not read.
        CasoDeteccao{"DoisEMeio", [] { return Arquivo(LayoutItem::Atual, 3).left(2 * TamRegistroAtual + 4820); }, false},
        // One and a half records count as two; the second is blank from the middle on.
        CasoDeteccao{"UmEMeio", [] { return Arquivo(LayoutItem::Atual, 2).left(TamRegistroAtual + 4820); }, true},
        CasoDeteccao{"SoNul", [] { return QByteArray(2 * TamRegistroAtual, '\0'); }, true},
        CasoDeteccao{"Acima7F", [] { return QByteArray(2 * TamRegistroAtual, '\xFF'); }, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DeteccaoLayoutTest, UltimoLidoEhOUltimoRegistroDoArquivo)
{
    QTemporaryDir pasta;
    // Older layout: the answer turns at record 1 and the reading still goes to the end.
    const QByteArray b = Arquivo(LayoutItem::Antigo, 20);
    const QString caminho = Grava(pasta, QStringLiteral("antigo.LCT"), b);
    InteracaoRoteirizada interacao;
    RegistroItem ultimo(LayoutItem::Antigo);
    EXPECT_TRUE(DetectaLayoutAntigo(caminho, interacao, &ultimo));
    EXPECT_EQ(ultimo.Layout(), LayoutItem::Atual);
    const qint64 total = LeitorArquivoItens::ContaRegistros(b.size(), TamRegistroAtual);
    EXPECT_EQ(total, 20); // 19.96 rounds up
    // The 20th 9640-byte slice is what is left of the data, then blanks.
    const QByteArray resto = b.mid(19 * TamRegistroAtual);
    EXPECT_EQ(ultimo.Dados().first(resto.size()), resto);
    EXPECT_EQ(ultimo.Dados().sliced(resto.size()).count(' '), TamRegistroAtual - resto.size());

    const QString atual = Grava(pasta, QStringLiteral("atual.LCT"), Arquivo(LayoutItem::Atual, 7));
    EXPECT_FALSE(DetectaLayoutAntigo(atual, interacao, &ultimo));
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"7");
    EXPECT_EQ(ultimo.Texto(CampoItem::NomeCliente), u"Prefeitura Municipal de São João");
    EXPECT_TRUE(interacao.mensagens.isEmpty());
}

class FalhaDeteccaoTest : public ::testing::Test {
protected:
    void EsperaAvisoUnico()
    {
        ASSERT_EQ(interacao.mensagens.size(), 1);
        EXPECT_EQ(interacao.mensagens[0].texto, QString::fromUtf16(TextoDadosInconsistentes));
        EXPECT_EQ(interacao.mensagens[0].titulo, QString::fromUtf16(TituloAtencao));
        EXPECT_EQ(interacao.mensagens[0].icone, Icone::Erro);
    }
    QTemporaryDir pasta;
    InteracaoRoteirizada interacao;
};

TEST_F(FalhaDeteccaoTest, ArquivoInexistenteMostraAvisoEFicaNoAtualSemCriarArquivo)
{
    const QString caminho = pasta.filePath(QStringLiteral("sumiu.LCT"));
    RegistroItem ultimo;
    ultimo.Define(CampoItem::CodItem, u"anterior");
    EXPECT_FALSE(DetectaLayoutAntigo(caminho, interacao, &ultimo));
    EsperaAvisoUnico();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(ultimo.Texto(CampoItem::CodItem), u"anterior");
}

TEST_F(FalhaDeteccaoTest, PastaMostraAviso)
{
    EXPECT_FALSE(DetectaLayoutAntigo(pasta.path(), interacao));
    EsperaAvisoUnico();
}

TEST_F(FalhaDeteccaoTest, FalhaDeLeituraDevolveARespostaQueTinha)
{
    // Record 2 has no marker, so the answer has turned when reading fails at record 150.
    const QByteArray b = SemMarcador(Arquivo(LayoutItem::Atual, 200), 2);
    DispositivoFalho antigoAntesDaFalha(b, 149LL * TamRegistroAtual + 10);
    RegistroItem ultimo;
    EXPECT_TRUE(DetectaLayoutAntigo(antigoAntesDaFalha, interacao, &ultimo));
    EsperaAvisoUnico();
    // The last record read whole before the failure.
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"149");

    interacao.Limpa();
    DispositivoFalho atualAntesDaFalha(Arquivo(LayoutItem::Atual, 200), 149LL * TamRegistroAtual + 10);
    EXPECT_FALSE(DetectaLayoutAntigo(atualAntesDaFalha, interacao));
    EsperaAvisoUnico();
}

} // namespace
