// A draft as a killed process, a power cut or a damaged disk leaves it: what reads is kept,
// what does not is told, and nothing crashes.
#include "RascunhoTeste.h"

#include <QFileInfo>

namespace {

using JornalRascunho::Situacao;

// Three changes written by the program, the journal they make and where each line ends.
class JornalRascunhoTest : public RascunhoTeste {
protected:
    void SetUp() override
    {
        RascunhoProposta rascunho(Pasta(), Relogio());
        rascunho.Abre(Chave());
        ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1,5"), QStringLiteral("A")));
        ASSERT_TRUE(rascunho.AnotaItem(2, QStringLiteral("2,5"), std::nullopt));
        ASSERT_TRUE(rascunho.AnotaValidade(QStringLiteral("31/01/2027")));
        jornal = Bytes();
        for (qsizetype i = 0; i < jornal.size(); ++i)
            if (jornal[i] == '\n') fins.push_back(i + 1);
        ASSERT_EQ(fins.size(), 4u); // the header and three changes
        ASSERT_EQ(fins.back(), jornal.size());
    }

    QByteArray jornal;
    std::vector<qsizetype> fins;
};

// Killed in the middle of a write: any cut of the last line leaves the lines before it.
TEST_F(JornalRascunhoTest, UltimaLinhaCortadaEhIgnorada)
{
    for (qsizetype corte = fins[2] + 1; corte < fins[3]; ++corte) {
        const JornalRascunho::Leitura lida = JornalRascunho::Le(QByteArrayView(jornal).first(corte), Chave());
        ASSERT_EQ(lida.situacao, Situacao::Encontrado) << "cut at " << corte;
        EXPECT_EQ(lida.bytesLidos, fins[2]);
        EXPECT_EQ(lida.estado.itens.size(), 2u);
        EXPECT_FALSE(lida.estado.validade.has_value()) << "cut at " << corte;
    }
    // A power cut can leave the file longer, its end never written: zeros.
    const JornalRascunho::Leitura zeros = JornalRascunho::Le(jornal.first(fins[2]) + QByteArray(4096, '\0'), Chave());
    EXPECT_EQ(zeros.situacao, Situacao::Encontrado);
    EXPECT_EQ(zeros.estado.itens.size(), 2u);
    // Cut inside the header: nothing was ever kept.
    EXPECT_EQ(JornalRascunho::Le(QByteArrayView(jornal).first(fins[0] - 1), Chave()).situacao, Situacao::Nenhum);
}

// The next change after a cut line does not glue itself to it: the journal is written whole
// again and reads to its end.
TEST_F(JornalRascunhoTest, DepoisDoCorteOJornalVoltaAFicarInteiro)
{
    Grava(jornal.first(fins[3] - 5));
    RascunhoProposta rascunho(Pasta(), Relogio());
    ASSERT_EQ(rascunho.Abre(Chave()).situacao, Situacao::Encontrado);
    ASSERT_TRUE(rascunho.AnotaItem(3, QStringLiteral("3"), std::nullopt));
    EXPECT_EQ(rascunho.Reescritas(), 1);

    const JornalRascunho::Leitura lida = JornalRascunho::Le(Bytes(), Chave());
    EXPECT_EQ(lida.situacao, Situacao::Encontrado);
    EXPECT_EQ(lida.bytesLidos, Bytes().size());
    EXPECT_EQ(lida.estado.itens.size(), 3u);
    EXPECT_FALSE(lida.estado.validade.has_value());
}

struct CasoDano {
    const char* nome;
    // The damaged journal, from the good one and where its lines end.
    std::function<QByteArray(const QByteArray& jornal, const std::vector<qsizetype>& fins)> dano;
    int linha;      // the line told as damaged
    size_t itens;   // the items kept from before it
};

class JornalDanificado : public JornalRascunhoTest, public ::testing::WithParamInterface<CasoDano> {};

TEST_P(JornalDanificado, GuardaOQueVemAntesEDizALinha)
{
    const QByteArray danificado = GetParam().dano(jornal, fins);
    const JornalRascunho::Leitura lida = JornalRascunho::Le(danificado, Chave());
    EXPECT_EQ(lida.situacao, Situacao::Corrompido);
    EXPECT_EQ(lida.linhaCorrompida, GetParam().linha);
    EXPECT_EQ(lida.estado.itens.size(), GetParam().itens);
    EXPECT_FALSE(lida.estado.validade.has_value());

    // Through the file: reported, and once discarded, gone.
    Grava(danificado);
    RascunhoProposta rascunho(Pasta(), Relogio());
    EXPECT_EQ(rascunho.Abre(Chave()).situacao, Situacao::Corrompido);
    ASSERT_TRUE(rascunho.Descarta());
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));
}

QByteArray Troca(QByteArray bytes, qsizetype posicao, char c)
{
    bytes[posicao] = c;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Danos, JornalDanificado,
    ::testing::Values(
        CasoDano{"ByteTrocadoNoMeio", [](const QByteArray& j, const auto& f) { return Troca(j, f[1] + 4, 'Z'); }, 3, 1},
        CasoDano{"QuebraDeLinhaPerdida",
                 [](const QByteArray& j, const auto& f) { return Troca(j, f[1] - 1, ' '); }, 2, 0},
        CasoDano{"ZerosNoMeio",
                 [](const QByteArray& j, const auto& f) {
                     QByteArray b = j;
                     b.replace(f[1], f[2] - f[1] - 1, QByteArray(f[2] - f[1] - 1, '\0'));
                     return b;
                 },
                 3, 1},
        CasoDano{"LinhaDeOutroProgramaDepoisDoInicio",
                 [](const QByteArray& j, const auto& f) { return j.first(f[0]) + "qualquer coisa\n" + j.sliced(f[0]); }, 2, 0},
        CasoDano{"CabecalhoIlegivel", [](const QByteArray& j, const auto&) { return Troca(j, 2, 'x'); }, 1, 0},
        CasoDano{"ArquivoDeOutroPrograma",
                 [](const QByteArray&, const auto&) { return QByteArray("<html>\n<body>\n"); }, 1, 0},
        CasoDano{"SoZerosComQuebras", [](const QByteArray&, const auto&) { return QByteArray(64, '\0') + "\n\n"; }, 1, 0},
        // Lines with a right CRC that the program never writes.
        CasoDano{"RegistroAlemDoArquivo",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("I\t1\t1003\t1\t9\t") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"RegistroZero",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("I\t1\t0\t1\t9\t") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"EscapeDesconhecido",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("I\t1\t4\t3\t9\\q\t") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"EscapeCortado",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("I\t1\t4\t3\t9\\x4\t") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"CamposAMais",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("D\t1\t31/01/2027\textra") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"LoteComContagemErrada",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("L\t1\t1\t5,0\t2\t7\t5\tA\t5") + j.sliced(f[1]);
                 },
                 3, 1},
        // Two lots of 600 items in a quotation of at most 1,002 records.
        CasoDano{"LotesComMaisItensQueRegistros",
                 [](const QByteArray& j, const auto& f) {
                     QByteArray um = "L\t1\t1\t5,0\t600", dois = "L\t1\t2\t5,0\t600";
                     for (int i = 1; i <= 600; ++i) {
                         um += "\t" + QByteArray::number(i) + "\t\t\t";
                         dois += "\t" + QByteArray::number(400 + i) + "\t\t\t";
                     }
                     return j.first(f[1]) + LinhaConferida(um) + LinhaConferida(dois)
                            + j.sliced(f[1]);
                 },
                 4, 0},
        CasoDano{"NumeroComSinal",
                 [](const QByteArray& j, const auto& f) {
                     return j.first(f[1]) + LinhaConferida("I\t1\t+4\t1\t9\t") + j.sliced(f[1]);
                 },
                 3, 1},
        CasoDano{"TipoDesconhecido",
                 [](const QByteArray& j, const auto& f) { return j.first(f[1]) + LinhaConferida("Q\t1") + j.sliced(f[1]); },
                 3, 1}),
    [](const ::testing::TestParamInfo<CasoDano>& info) { return std::string(info.param.nome); });

// What is not a journal at all, in place of the draft.
TEST_F(RascunhoTeste, NadaOuUmaPastaNoLugarDoRascunho)
{
    EXPECT_EQ(JornalRascunho::Le(QByteArray(), Chave()).situacao, Situacao::Nenhum);
    EXPECT_EQ(JornalRascunho::Le(QByteArray(100000, '\0'), Chave()).situacao, Situacao::Nenhum);

    ASSERT_TRUE(QDir().mkpath(Arquivo()));
    RascunhoProposta rascunho(Pasta(), Relogio());
    EXPECT_EQ(rascunho.Abre(Chave()).situacao, Situacao::Corrompido);
    EXPECT_FALSE(rascunho.AnotaItem(1, QStringLiteral("1"), std::nullopt)); // never written through a folder
    EXPECT_FALSE(rascunho.Erro().isEmpty());
    EXPECT_TRUE(QFileInfo(Arquivo()).isDir());
}

} // namespace

namespace {

// A draft written by an earlier build (tests/data/rascunhos/) still reads, line by line:
// what a supplier's disk holds across an update of the program.
TEST_F(RascunhoTeste, RascunhoGuardadoAntesAindaSeLe)
{
    QFile f(QStringLiteral(MERO_DADOS_TESTE "/rascunhos/exemplo.rascunho"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const JornalRascunho::Leitura lida = JornalRascunho::Le(bytes, Chave());
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    EXPECT_EQ(lida.bytesLidos, bytes.size());

    const EstadoRascunho& e = lida.estado;
    ASSERT_EQ(e.itens.size(), 2u); // item 2 thrown away
    EXPECT_EQ(e.itens.at(3).marca, QStringLiteral("linha\nnova \x01 \\ fim"));
    EXPECT_FALSE(e.itens.at(3).valor.has_value());
    EXPECT_EQ(e.itens.at(1).valor, QStringLiteral("1.234,5000"));
    EXPECT_EQ(e.itens.at(1).marca, QStringLiteral("Marca\tcom tab ação"));
    ASSERT_EQ(e.lotes.at(1).itens.size(), 2u);
    EXPECT_EQ(e.lotes.at(1).valorLote, QStringLiteral("1.500,5000"));
    EXPECT_EQ(e.lotes.at(1).itens[1], (ItemLoteRascunho{9, QStringLiteral("0,5000"), QString(), QStringLiteral("0,5000")}));
    EXPECT_EQ(e.validade, QStringLiteral("31/01/2027"));
    EXPECT_EQ(e.dadosPessoais.at(QStringLiteral("Msk_CpfRep")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(e.UltimaAlteracao(), QDateTime::fromMSecsSinceEpoch(1766336700000, Qt::UTC).toLocalTime());
}

} // namespace

namespace {

struct CasoMexido {
    const char* nome;
    std::function<void(const QString& arquivo)> mexe;
};

class RascunhoMexidoPorFora : public RascunhoTeste, public ::testing::WithParamInterface<CasoMexido> {};

// Between two changes something else touched the draft (another copy of the program killed
// while writing, a person deleting it): the next change does not glue itself to what it
// does not know, it writes the whole draft again.
TEST_P(RascunhoMexidoPorFora, ProximaAlteracaoReescreveTudo)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1"), QStringLiteral("A")));
    ASSERT_TRUE(rascunho.AnotaValidade(QStringLiteral("31/01/2027")));
    GetParam().mexe(Arquivo());

    ASSERT_TRUE(rascunho.AnotaItem(2, QStringLiteral("2"), std::nullopt)) << rascunho.Erro().toStdString();
    EXPECT_EQ(rascunho.Reescritas(), 1);
    const JornalRascunho::Leitura lida = JornalRascunho::Le(Bytes(), Chave());
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    EXPECT_EQ(lida.bytesLidos, Bytes().size());
    EXPECT_EQ(lida.estado, rascunho.Estado());
    EXPECT_EQ(lida.estado.itens.size(), 2u);
    EXPECT_EQ(lida.estado.validade, QStringLiteral("31/01/2027"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RascunhoMexidoPorFora,
    ::testing::Values(CasoMexido{"LinhaCortadaAcrescentada",
                                 [](const QString& arquivo) {
                                     QFile f(arquivo);
                                     ASSERT_TRUE(f.open(QIODevice::Append));
                                     f.write("I\t1\t3\t1\t9,");
                                 }},
                      CasoMexido{"Apagado", [](const QString& arquivo) { ASSERT_TRUE(QFile::remove(arquivo)); }},
                      CasoMexido{"Encurtado",
                                 [](const QString& arquivo) {
                                     QFile f(arquivo);
                                     ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                                     ASSERT_TRUE(f.resize(f.size() - 3));
                                 }}),
    [](const ::testing::TestParamInfo<CasoMexido>& info) { return std::string(info.param.nome); });

} // namespace
