// Files replaced together or not at all, and the temporary files a killed write leaves.
#include "SondaGravacao.h"

#include "core/common/GravacaoConjunta.h"
#include "core/common/GravacaoSegura.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#if defined(Q_OS_UNIX)
#include <sys/wait.h>
#include <unistd.h>
#else
#include <QProcess>
#endif

namespace {

using Passo = GravacaoSegura::Passo;

class GravacaoConjuntaTest : public ::testing::Test {
protected:
    QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

    void Escreve(const QString& nome, const QByteArray& bytes) const
    {
        QFile f(Caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray Le(const QString& nome) const
    {
        QFile f(Caminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    // Three files, old, and a set that writes them new: the proposal file first, then its
    // page and stylesheet, given in another order than they are put in place.
    void PreparaTres(GravacaoConjunta& conjunto)
    {
        for (const char* nome : {"p.html", "e.css", "a.lct"}) Escreve(nome, QByteArray("antigo ") + nome);
        conjunto.Prepara(Caminho("p.html"), "nova p.html", 1);
        conjunto.Prepara(Caminho("e.css"), "nova e.css", 1);
        conjunto.Prepara(Caminho("a.lct"), "nova a.lct", 0);
    }

    QTemporaryDir pasta;
};

// --- a failure while the files are made complete ---

struct CasoPreparo {
    const char* nome;
    const char* arquivo;
    Passo passo;
};

void PrintTo(const CasoPreparo& c, std::ostream* os) { *os << c.nome; }

class FalhaAoPreparar : public GravacaoConjuntaTest, public ::testing::WithParamInterface<CasoPreparo> {};

TEST_P(FalhaAoPreparar, NenhumArquivoMudaENenhumTemporarioFica)
{
    const CasoPreparo& caso = GetParam();
    SondaGravacao sonda(SondaGravacao::FalhaEm(caso.passo, caso.arquivo, ENOSPC));
    GravacaoConjunta conjunto;
    PreparaTres(conjunto);

    EXPECT_TRUE(conjunto.Falhou());
    EXPECT_EQ(conjunto.Erro().toStdString(),
              QStringLiteral("Não foi possível gravar o arquivo \"%1\": o disco está cheio.")
                  .arg(QDir::toNativeSeparators(Caminho(caso.arquivo)))
                  .toStdString());
    // A failed set takes nothing more, and puts nothing in place.
    EXPECT_FALSE(conjunto.Prepara(Caminho("outro.txt"), "x"));
    EXPECT_FALSE(conjunto.Conclui());
    EXPECT_TRUE(conjunto.Alterados().isEmpty());
    for (const char* nome : {"p.html", "e.css", "a.lct"}) EXPECT_EQ(Le(nome), QByteArray("antigo ") + nome) << nome;
    EXPECT_FALSE(QFile::exists(Caminho("outro.txt")));
    EXPECT_EQ(TemporariosEm(pasta.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaAoPreparar,
    ::testing::Values(CasoPreparo{"PrimeiroAoCriar", "p.html", Passo::Cria},
                      CasoPreparo{"SegundoAoEscrever", "e.css", Passo::Escreve},
                      CasoPreparo{"UltimoAoEscrever", "a.lct", Passo::Escreve},
                      CasoPreparo{"UltimoAoSincronizar", "a.lct", Passo::Sincroniza}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- putting them in place ---

TEST_F(GravacaoConjuntaTest, PoeNoLugarPelaOrdemEDepoisPelaOrdemDada)
{
    QStringList substituidos;
    SondaGravacao sonda([&](Passo passo, const QString& caminho) {
        if (passo == Passo::Substitui) substituidos << QFileInfo(caminho).fileName();
        return 0;
    });
    GravacaoConjunta conjunto;
    PreparaTres(conjunto);
    ASSERT_FALSE(conjunto.Falhou()) << conjunto.Erro().toStdString();
    // Complete, but nothing replaced yet.
    for (const char* nome : {"p.html", "e.css", "a.lct"}) EXPECT_EQ(Le(nome), QByteArray("antigo ") + nome);
    EXPECT_EQ(TemporariosEm(pasta.path()).size(), 3);

    ASSERT_TRUE(conjunto.Conclui()) << conjunto.Erro().toStdString();
    EXPECT_EQ(substituidos, (QStringList{"a.lct", "p.html", "e.css"}));
    for (const char* nome : {"p.html", "e.css", "a.lct"}) EXPECT_EQ(Le(nome), QByteArray("nova ") + nome);
    EXPECT_EQ(TemporariosEm(pasta.path()), QStringList());
}

class FalhaAoSubstituir : public GravacaoConjuntaTest, public ::testing::WithParamInterface<int> {};

// A replace that fails (the name became a folder, the disk went away) after others went in
// place: those stay new, the rest old, and the set says which went.
TEST_P(FalhaAoSubstituir, OsAnterioresFicamNovosEOsSeguintesAntigos)
{
    const QStringList ordem{"a.lct", "p.html", "e.css"};
    const int falha = GetParam();
    SondaGravacao sonda(SondaGravacao::FalhaEm(Passo::Substitui, ordem[falha], EIO));
    GravacaoConjunta conjunto;
    PreparaTres(conjunto);

    EXPECT_FALSE(conjunto.Conclui());
    EXPECT_TRUE(conjunto.Erro().contains(QDir::toNativeSeparators(Caminho(ordem[falha])))) << conjunto.Erro().toStdString();
    QStringList esperados;
    for (int i = 0; i < falha; ++i) esperados << Caminho(ordem[i]);
    EXPECT_EQ(conjunto.Alterados(), esperados);
    for (int i = 0; i < ordem.size(); ++i)
        EXPECT_EQ(Le(ordem[i]), (i < falha ? QByteArray("nova ") : QByteArray("antigo ")) + ordem[i].toUtf8()) << i;
    EXPECT_EQ(TemporariosEm(pasta.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Posicoes, FalhaAoSubstituir, ::testing::Values(0, 1, 2));

TEST_F(GravacaoConjuntaTest, DescartadaAntesDeConcluirNadaMuda)
{
    {
        GravacaoConjunta conjunto;
        PreparaTres(conjunto);
        conjunto.ApagaAoConcluir(Caminho("a.lct"));
    }
    for (const char* nome : {"p.html", "e.css", "a.lct"}) EXPECT_EQ(Le(nome), QByteArray("antigo ") + nome);
    EXPECT_EQ(TemporariosEm(pasta.path()), QStringList());
}

// The single page of the last run goes when the new pages are numbered, stays (replaced)
// when the new one has its name, and is left alone when it is not a regular file.
TEST_F(GravacaoConjuntaTest, ApagaAoConcluirSoOQueNenhumArquivoDoConjuntoSubstitui)
{
    Escreve("PROPOSTA.HTML", "antiga");
    {
        GravacaoConjunta conjunto;
        conjunto.ApagaAoConcluir(Caminho("PROPOSTA.HTML"), 1);
        conjunto.Prepara(Caminho("PROPOSTA.HTML"), "nova", 1);
        ASSERT_TRUE(conjunto.Conclui());
        EXPECT_EQ(Le("PROPOSTA.HTML"), "nova");
    }
    {
        GravacaoConjunta conjunto;
        conjunto.Prepara(Caminho("a.lct"), "nova", 0);
        conjunto.ApagaAoConcluir(Caminho("PROPOSTA.HTML"), 1);
        conjunto.Prepara(Caminho("PROPOSTA1.HTML"), "nova 1", 1);
        ASSERT_TRUE(conjunto.Conclui());
        EXPECT_FALSE(QFile::exists(Caminho("PROPOSTA.HTML")));
        EXPECT_EQ(conjunto.Alterados(), (QStringList{Caminho("a.lct"), Caminho("PROPOSTA.HTML"), Caminho("PROPOSTA1.HTML")}));
    }
#if defined(Q_OS_UNIX) // a symbolic link (on Windows QFile::link makes a shortcut file)
    Escreve("fora.txt", "intocado");
    ASSERT_TRUE(QFile::link(Caminho("fora.txt"), Caminho("PROPOSTA.HTML")));
    {
        GravacaoConjunta conjunto;
        conjunto.ApagaAoConcluir(Caminho("PROPOSTA.HTML"));
        ASSERT_TRUE(conjunto.Conclui());
        EXPECT_TRUE(QFileInfo(Caminho("PROPOSTA.HTML")).isSymLink());
        EXPECT_EQ(Le("fora.txt"), "intocado");
    }
#endif
}

TEST_F(GravacaoConjuntaTest, ApagarQueFalhaParaOConjuntoEDizQual)
{
    Escreve("PROPOSTA.HTML", "antiga");
    Escreve("PROPOSTA1.HTML", "antiga 1");
    SondaGravacao sonda(SondaGravacao::FalhaEm(Passo::Apaga, "PROPOSTA.HTML", EACCES));
    GravacaoConjunta conjunto;
    conjunto.Prepara(Caminho("a.lct"), "nova", 0);
    conjunto.ApagaAoConcluir(Caminho("PROPOSTA.HTML"), 1);
    conjunto.Prepara(Caminho("PROPOSTA1.HTML"), "nova 1", 1);

    EXPECT_FALSE(conjunto.Conclui());
    EXPECT_EQ(conjunto.Erro().toStdString(),
              QStringLiteral("Não foi possível apagar o arquivo \"%1\": sem permissão para gravar nessa pasta.")
                  .arg(QDir::toNativeSeparators(Caminho("PROPOSTA.HTML")))
                  .toStdString());
    EXPECT_EQ(conjunto.Alterados(), QStringList{Caminho("a.lct")});
    EXPECT_EQ(Le("PROPOSTA.HTML"), "antiga");
    EXPECT_EQ(Le("PROPOSTA1.HTML"), "antiga 1");
    EXPECT_EQ(TemporariosEm(pasta.path()), QStringList());
}

// --- what a killed write left behind ---

// A process number that no process has now: a child that ended and was waited for.
#if defined(Q_OS_UNIX)
qint64 ProcessoTerminado()
{
    const pid_t filho = fork();
    if (filho == 0) _exit(0);
    int estado = 0;
    waitpid(filho, &estado, 0);
    return filho;
}

// A process that is alive while the test runs: the one that started us.
qint64 ProcessoVivo() { return getppid(); }
#else
qint64 ProcessoTerminado()
{
    QProcess filho;
    filho.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
    if (!filho.waitForStarted()) return 0;
    const qint64 numero = filho.processId();
    filho.waitForFinished();
    return numero;
}

// Windows tells no process its parent: a child kept waiting on its input stands for it.
qint64 ProcessoVivo()
{
    static QProcess vivo;
    if (vivo.state() == QProcess::NotRunning) {
        vivo.start(QStringLiteral("cmd.exe"), {QStringLiteral("/k")});
        vivo.waitForStarted();
    }
    return vivo.processId();
}
#endif

QString Temporario(const QString& alvo, qint64 processo, const char* sufixo = "0123abcd")
{
    return QStringLiteral("%1.~mero-%2-%3.tmp").arg(alvo).arg(processo).arg(QLatin1String(sufixo));
}

TEST_F(GravacaoConjuntaTest, TemporariosDeUmaGravacaoMortaSaemNaProximaDaPasta)
{
    const qint64 morto = ProcessoTerminado();
    ASSERT_GT(morto, 0);
    ASSERT_GT(ProcessoVivo(), 0);
    const QString outraPasta = Caminho("sub");
    ASSERT_TRUE(QDir().mkpath(outraPasta));
    // Left by the killed writer: of this target and of another one in the same folder.
    const QStringList abandonados{Temporario("PROPOSTA.HTML", morto), Temporario("112223330001812019000123.LCT", morto, "ffff0000")};
    // Still being written: by this process, and by one that is alive (the one that started us).
    const QStringList vivos{Temporario("PROPOSTA.HTML", QCoreApplication::applicationPid()),
                            Temporario("PROPOSTA.HTML", ProcessoVivo())};
    for (const QString& nome : abandonados + vivos) Escreve(nome, "meio arquivo");
    Escreve("sub/" + Temporario("PROPOSTA.HTML", morto), "meio arquivo");
    // A folder of that name is nobody's temporary file.
    ASSERT_TRUE(QDir().mkpath(Caminho(Temporario("pasta", morto))));
    for (const QString& nome : abandonados) ASSERT_TRUE(GravacaoSegura::EhTemporario(nome)) << nome.toStdString();

    ASSERT_TRUE(GravacaoSegura::Grava(Caminho("PROPOSTA.HTML"), "nova"));

    for (const QString& nome : abandonados) EXPECT_FALSE(QFile::exists(Caminho(nome))) << nome.toStdString();
    for (const QString& nome : vivos) EXPECT_EQ(Le(nome), "meio arquivo") << nome.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(outraPasta).filePath(Temporario("PROPOSTA.HTML", morto))));
    EXPECT_TRUE(QFileInfo(Caminho(Temporario("pasta", morto))).isDir());
    EXPECT_EQ(Le("PROPOSTA.HTML"), "nova");
}

// Names a person or another program may give a file, close to ours but not ours: the
// next write in the folder leaves them alone.
class NomeParecido : public GravacaoConjuntaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NomeParecido, FicaComoEstava)
{
    const QString nome = QString::fromUtf8(GetParam()).replace("PID", QString::number(ProcessoTerminado()));
    Escreve(nome, "do usuário");
    EXPECT_FALSE(GravacaoSegura::EhTemporario(nome));
    ASSERT_TRUE(GravacaoSegura::Grava(Caminho("PROPOSTA.HTML"), "nova"));
    EXPECT_EQ(Le(nome), "do usuário");
}

INSTANTIATE_TEST_SUITE_P(Nomes, NomeParecido,
                         ::testing::Values("PROPOSTA.HTML.tmp-0123abcd", "PROPOSTA.HTML.~mero-PID-0123abcd.tmp.bak",
                                           "PROPOSTA.HTML.~mero-PID-0123ABCD.tmp", "PROPOSTA.HTML.~mero-PID-0123abc.tmp",
                                           "PROPOSTA.HTML~mero-PID-0123abcd.tmp", ".~mero-PID-0123abcd.tmp",
                                           "PROPOSTA.HTML.~mero-0PID-0123abcd.tmp", "PROPOSTA.HTML.~mero--0123abcd.tmp",
                                           "notas.~mero-rascunho.tmp", "PROPOSTA.HTML.~MERO-PID-0123abcd.TMP"),
                         [](const auto& info) {
                             std::string n;
                             for (const char c : std::string(info.param)) n += std::isalnum(uchar(c)) ? c : '_';
                             return std::to_string(info.index) + "_" + n;
                         });

} // namespace
