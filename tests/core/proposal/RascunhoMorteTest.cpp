// Typing into the draft and being killed: a child program appends changes and dies, killed
// from outside at any moment or by its own hand right after a change; the draft then holds
// every change whose call had returned, each exactly as typed, and no other.
#include "ChaveFilho.h"
#include "core/proposal/RascunhoProposta.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using JornalRascunho::Situacao;

class RascunhoMorte : public ::testing::Test {
protected:
    QString Pasta() const { return QDir(pasta.path()).filePath(QStringLiteral("rascunhos")); }

    void Inicia(const char* modo, int quantas)
    {
        filho.setProgram(QStringLiteral(MERO_ANOTA_RASCUNHO_FILHO));
        filho.setArguments({Pasta(), QString::fromLatin1(modo), QString::number(quantas)});
        filho.setProcessChannelMode(QProcess::SeparateChannels);
        filho.start();
        ASSERT_TRUE(filho.waitForStarted(30000)) << filho.errorString().toStdString();
    }

    // Reads the child's acknowledgements until `quantas` came (or the child ended).
    void EsperaConfirmacoes(int quantas)
    {
        while (UltimaConfirmada() < quantas && filho.state() != QProcess::NotRunning) {
            filho.waitForReadyRead(1000);
            saida += filho.readAllStandardOutput();
        }
    }

    void EsperaFim()
    {
        ASSERT_TRUE(filho.waitForFinished(60000));
        saida += filho.readAllStandardOutput();
#ifdef Q_OS_WIN
        // Killed by QProcess it reads as a crash; ended by its own TerminateProcess, as a
        // normal exit with the code it gave.
        EXPECT_TRUE(filho.exitStatus() == QProcess::CrashExit || filho.exitCode() == 9)
            << filho.readAllStandardError().toStdString();
#else
        EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAllStandardError().toStdString();
#endif
    }

    // The last "ok <n>" line the child wrote whole.
    long UltimaConfirmada() const
    {
        const qsizetype fim = saida.lastIndexOf('\n');
        if (fim < 0) return 0;
        const qsizetype inicio = saida.lastIndexOf('\n', fim - 1) + 1;
        const QByteArray linha = saida.sliced(inicio, fim - inicio);
        return linha.startsWith("ok ") ? linha.mid(3).toLong() : 0;
    }

    JornalRascunho::Leitura Le() const
    {
        RascunhoProposta rascunho(Pasta());
        return rascunho.Abre(ChaveDoFilho());
    }

    static void ConfereItem(const EstadoRascunho& estado, int registro, long n)
    {
        ASSERT_EQ(estado.itens.count(registro), 1u) << "record " << registro;
        const ItemRascunho& item = estado.itens.at(registro);
        EXPECT_EQ(item.valor, QString::number(n) + QStringLiteral(",5")) << "record " << registro;
        EXPECT_EQ(item.marca, QStringLiteral("Marca\t%1").arg(n)) << "record " << registro;
    }

    QTemporaryDir pasta;
    QProcess filho;
    QByteArray saida;
};

struct CasoMorteSubita {
    const char* nome;
    const char* modo;
};

class MorteDeFora : public RascunhoMorte, public ::testing::WithParamInterface<CasoMorteSubita> {};

// Killed from outside while typing: the changes acknowledged are all there. The one whose
// call returned but whose acknowledgement the kill stopped may be there too, whole.
TEST_P(MorteDeFora, RascunhoTemTudoQueRetornou)
{
    Inicia(GetParam().modo, 0);
    EsperaConfirmacoes(5000);
    filho.kill();
    EsperaFim();
    const long confirmadas = UltimaConfirmada();
    ASSERT_GE(confirmadas, 5000);

    const JornalRascunho::Leitura lida = Le();
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    if (std::string(GetParam().modo) == "mesmo") {
        ASSERT_EQ(lida.estado.itens.size(), 1u);
        const long n = lida.estado.itens.at(1).valor->chopped(2).toLong();
        EXPECT_TRUE(n == confirmadas || n == confirmadas + 1) << n << " after " << confirmadas;
        ConfereItem(lida.estado, 1, n);
    } else {
        const long guardadas = long(lida.estado.itens.size());
        EXPECT_TRUE(guardadas == confirmadas || guardadas == confirmadas + 1) << guardadas << " after " << confirmadas;
        for (long n = 1; n <= guardadas; ++n) ConfereItem(lida.estado, int(n), n);
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, MorteDeFora,
                         ::testing::Values(CasoMorteSubita{"ItensDistintos", "distintos"},
                                           // journal written whole again every few thousand changes
                                           CasoMorteSubita{"MesmoItemComReescritas", "mesmo"}),
                         [](const ::testing::TestParamInfo<CasoMorteSubita>& info) { return std::string(info.param.nome); });

class MortePropria : public RascunhoMorte, public ::testing::WithParamInterface<CasoMorteSubita> {};

// Killed by its own hand right after a change returned (and, in "rasga", after half of one
// more line reached the file): exactly the changes that returned.
TEST_P(MortePropria, RascunhoTemExatamenteOQueRetornou)
{
    Inicia(GetParam().modo, 200);
    EsperaConfirmacoes(200);
    EsperaFim();
    ASSERT_EQ(UltimaConfirmada(), 200);

    const JornalRascunho::Leitura lida = Le();
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    ASSERT_EQ(lida.estado.itens.size(), 200u);
    for (long n = 1; n <= 200; ++n) ConfereItem(lida.estado, int(n), n);

    // The next run goes on typing into it, and a third finds both.
    {
        RascunhoProposta rascunho(Pasta());
        ASSERT_EQ(rascunho.Abre(ChaveDoFilho()).situacao, Situacao::Encontrado);
        ASSERT_TRUE(rascunho.AnotaItem(201, QStringLiteral("201,5"), QStringLiteral("Marca\t201")));
    }
    const JornalRascunho::Leitura depois = Le();
    ASSERT_EQ(depois.situacao, Situacao::Encontrado);
    EXPECT_EQ(depois.estado.itens.size(), 201u);
    ConfereItem(depois.estado, 201, 201);
}

INSTANTIATE_TEST_SUITE_P(Modos, MortePropria,
                         ::testing::Values(CasoMorteSubita{"DepoisDeUmaAlteracao", "distintos"},
                                           CasoMorteSubita{"NoMeioDeUmaEscrita", "rasga"}),
                         [](const ::testing::TestParamInfo<CasoMorteSubita>& info) { return std::string(info.param.nome); });

} // namespace
