#include "core/common/PastasTrabalho.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder, which
// QTemporaryDir removes when the fixture is destroyed.
class PastasTrabalhoTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Programa() const { return m_dir.path(); }
    // Only joins the names; nothing is created or looked up on disk.
    QString Caminho(const QString& relativo) const { return QDir(m_dir.path()).filePath(relativo); }
    // The parent folder must already exist, since opening a file does not make it. The single byte
    // lets a later test see whether the file was replaced.
    void CriaArquivoComum(const QString& caminho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QTemporaryDir m_dir;
};

TEST_F(PastasTrabalhoTest, CaminhosSobAPastaDoPrograma)
{
    EXPECT_EQ(PastasTrabalho::PastaArquivos(Programa()), Caminho("Arquivos"));
    EXPECT_EQ(PastasTrabalho::PastaCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    // The icon is not on disk here, and the path beside the program is still the answer.
    EXPECT_EQ(PastasTrabalho::CaminhoIcone(Programa()), Caminho("mero.ico"));
}

TEST_F(PastasTrabalhoTest, PropostaCriaArquivosEUmaSegundaVezNadaMuda)
{
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    ASSERT_TRUE(QFileInfo(Caminho("Arquivos")).isDir());
    // The proposal makes only the outer folder; the supplier folder is left to CriaPatasCadastro.
    EXPECT_FALSE(QFileInfo::exists(Caminho("Arquivos/Cadastro do Fornecedor")));

    CriaArquivoComum(Caminho("Arquivos/proposta.lct"));
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    // Lists all that is in the folder, so the check fails if the second call removes the user's
    // file or adds anything next to it.
    EXPECT_EQ(QDir(Caminho("Arquivos")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"proposta.lct"});
}

TEST_F(PastasTrabalhoTest, CadastroCriaAsDuasPastas)
{
    // Nothing exists yet, so this one call has to make both levels.
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    EXPECT_TRUE(QFileInfo(Caminho("Arquivos/Cadastro do Fornecedor")).isDir());
    // A second time, with the folders there, gives the same and fails nothing.
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
}

// Tests run as root, where a folder without write permission still takes new folders.
// A program "folder" that is a plain file refuses every mkdir beneath it, for root too.
TEST_F(PastasTrabalhoTest, PastaDoProgramaQueNaoAceitaPastasDaOMesmoCaminho)
{
    const QString programa = Caminho("programa");
    CriaArquivoComum(programa);

    // The result is the path wanted, not proof that it exists. A caller that needs the folder has
    // to look on disk or handle the failure when it writes.
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(programa), programa + "/Arquivos");
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(programa), programa + "/Arquivos/Cadastro do Fornecedor");
    EXPECT_TRUE(QFileInfo(programa).isFile());
    EXPECT_FALSE(QFileInfo::exists(programa + "/Arquivos"));
}

TEST_F(PastasTrabalhoTest, ArquivosOcupadoPorUmArquivoParaNoPrimeiroPasso)
{
    CriaArquivoComum(Caminho("Arquivos"));

    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    EXPECT_TRUE(QFileInfo(Caminho("Arquivos")).isFile());
    QFile f(Caminho("Arquivos"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The byte is still there, so the file standing in the folder's place was neither truncated
    // nor replaced.
    EXPECT_EQ(f.readAll(), QByteArray("x"));
}

// --- Where a copy keeps its files ---

bool SempreGravavel(const QString&) { return true; }
// This probe and the one above fix the answer to the write test, so both branches can run whatever
// rights the current user has.
bool NuncaGravavel(const QString&) { return false; }

struct CasoPastaDeTrabalho {
    const char* nome;
    PastasTrabalho::SondaGravacao sonda;
    const char* documentos;      // relative to the test folder; "" gives none
    const char* esperada;        // relative to the test folder; HOME is the test folder's "casa"
};

void PrintTo(const CasoPastaDeTrabalho& c, std::ostream* os) { *os << c.nome; }

// Uses WithParamInterface because TestWithParam brings its own testing::Test base, which the
// fixture already has.
class PastaDeTrabalhoTest : public PastasTrabalhoTest, public testing::WithParamInterface<CasoPastaDeTrabalho> {};

TEST_P(PastaDeTrabalhoTest, ProgramaOuDocumentos)
{
    const CasoPastaDeTrabalho& c = GetParam();
    // With no documents folder the choice falls back on the home folder, which Qt reads from HOME
    // on Unix. Pointing it into the test folder keeps that case out of the real home.
    const QByteArray casaAntes = qgetenv("HOME");
    qputenv("HOME", Caminho("casa").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Caminho("casa")));
    ASSERT_TRUE(QDir().mkpath(Caminho("programa")));
    // An empty entry becomes a null QString, which stands for a desktop that names no documents
    // folder.
    const QString documentos = *c.documentos ? Caminho(c.documentos) : QString();

    const QString pasta = PastasTrabalho::PastaDeTrabalho(Caminho("programa"), documentos, c.sonda);
    // HOME belongs to the whole process, so it goes back before the expectations are checked.
    qputenv("HOME", casaAntes);

    EXPECT_EQ(pasta, Caminho(c.esperada));
    // The screens' own folder rules make whatever is missing above their folders.
    EXPECT_TRUE(QFileInfo(PastasTrabalho::CriaPatasProposta(pasta)).isDir());
    EXPECT_TRUE(QFileInfo(PastasTrabalho::CriaPatasCadastro(pasta)).isDir());
    // Whichever place was not chosen must stay untouched, even after both sets of folders have
    // been made.
    if (pasta != Caminho("programa")) {
        EXPECT_TRUE(QDir(Caminho("programa")).isEmpty()) << "nothing may go into the program folder";
    } else if (!documentos.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(documentos)) << "a writable copy leaves the documents alone";
    }
}

// Kept as an array because an #if inside the arguments of a macro such as INSTANTIATE_TEST_SUITE_P
// is not portable.
const CasoPastaDeTrabalho CasosPastaDeTrabalho[] = {
    {"ProgramaGravavelFicaComoEstava", SempreGravavel, "Documentos", "programa"},
    {"ProgramaSemGravacaoVaiParaDocumentos", NuncaGravavel, "Documentos", "Documentos/MERO"},
    // A desktop that names a documents folder not made yet: it is made.
    {"DocumentosAusentesSaoCriados", NuncaGravavel, "ainda/nao/existe", "ainda/nao/existe/MERO"},
#if defined(Q_OS_UNIX) // Windows takes the home folder from the account, not from HOME
    {"SemPastaDeDocumentosUsaACasa", NuncaGravavel, "", "casa/MERO"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Casos, PastaDeTrabalhoTest, testing::ValuesIn(CasosPastaDeTrabalho),
                         [](const testing::TestParamInfo<CasoPastaDeTrabalho>& i) { return std::string(i.param.nome); });

TEST_F(PastasTrabalhoTest, SondaGravaDeVerdadeENaoDeixaRastro)
{
    // The probe has to leave the folder empty afterwards, as it also runs on folders that end up
    // not being chosen.
    EXPECT_TRUE(PastasTrabalho::PastaGravavel(Programa()));
    EXPECT_TRUE(QDir(Programa()).isEmpty());

    CriaArquivoComum(Caminho("arquivo"));
    EXPECT_FALSE(PastasTrabalho::PastaGravavel(Caminho("arquivo")));
    // A missing folder counts as not writable, and asking must not create it, which the last check
    // confirms.
    EXPECT_FALSE(PastasTrabalho::PastaGravavel(Caminho("nao-existe")));
    EXPECT_FALSE(PastasTrabalho::PastaGravavel(QString()));
    EXPECT_FALSE(QFileInfo::exists(Caminho("nao-existe")));
}

#if defined(Q_OS_UNIX)
// An installed copy: the program folder refuses files. Root writes into any folder whatever
// its permission bits, so ctest runs these cases again as an ordinary user (see
// tests/CMakeLists.txt); run as root they have nothing to show.
class UsuarioComumPastaSomenteLeitura : public PastasTrabalhoTest {
protected:
    void SetUp() override
    {
        PastasTrabalhoTest::SetUp();
        // The skip leaves SetUp before the folders are made and the test body does not run, but
        // TearDown still does. It then finds no folder, and setPermissions merely returns false.
        if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; ctest runs this as an ordinary user";
        ASSERT_TRUE(QDir().mkpath(Caminho("usr/bin")));
        // Read and execute let the owner list and enter the folder but not create files in it.
        // This has to follow mkpath, which needs write permission along the way.
        ASSERT_TRUE(QFile::setPermissions(Caminho("usr/bin"), QFile::ReadOwner | QFile::ExeOwner));
    }
    void TearDown() override
    {
        // Write permission comes back before QTemporaryDir clears the tree, because anything left
        // inside the folder could not be deleted without it.
        QFile::setPermissions(Caminho("usr/bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(UsuarioComumPastaSomenteLeitura, ArquivosVaoParaOsDocumentos)
{
    EXPECT_FALSE(PastasTrabalho::PastaGravavel(Caminho("usr/bin")));

    // No probe is passed, so the default one decides from the real permissions.
    const QString pasta = PastasTrabalho::PastaDeTrabalho(Caminho("usr/bin"), Caminho("Documentos"));
    EXPECT_EQ(pasta, Caminho("Documentos/MERO"));
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(pasta), Caminho("Documentos/MERO/Arquivos"));
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(pasta), Caminho("Documentos/MERO/Arquivos/Cadastro do Fornecedor"));
    EXPECT_TRUE(QFileInfo(Caminho("Documentos/MERO/Arquivos/Cadastro do Fornecedor")).isDir());
    EXPECT_TRUE(QDir(Caminho("usr/bin")).isEmpty());
}

TEST_F(UsuarioComumPastaSomenteLeitura, PastaGravavelDoUsuarioFicaComoEstava)
{
    ASSERT_TRUE(QDir().mkpath(Caminho("copia")));
    EXPECT_EQ(PastasTrabalho::PastaDeTrabalho(Caminho("copia"), Caminho("Documentos")), Caminho("copia"));
    // The writable folder wins, so the documents folder is not even created.
    EXPECT_FALSE(QFileInfo::exists(Caminho("Documentos")));
}
#endif

struct CasoRecursos {
    const char* nome;
    std::vector<const char*> arquivos; // made under the test folder
    const char* programa;
    const char* esperada;
};

void PrintTo(const CasoRecursos& c, std::ostream* os) { *os << c.nome; }

class PastaRecursosTest : public PastasTrabalhoTest, public testing::WithParamInterface<CasoRecursos> {};

TEST_P(PastaRecursosTest, AoLadoOuInstalada)
{
    const CasoRecursos& c = GetParam();
    // Made on its own because a row may list no files, or only files outside the program folder.
    ASSERT_TRUE(QDir().mkpath(Caminho(c.programa)));
    for (const char* a : c.arquivos) {
        // CriaArquivoComum makes no folders, so each file's parent has to come first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Caminho(a)).absolutePath()));
        CriaArquivoComum(Caminho(a));
    }
    // Paths are compared as text, so the installed folder must come back resolved:
    // "usr/bin/../share/mero" would not equal "usr/share/mero".
    EXPECT_EQ(PastasTrabalho::PastaRecursos(Caminho(c.programa)), Caminho(c.esperada));
    EXPECT_EQ(PastasTrabalho::CaminhoIcone(Caminho(c.programa)), Caminho(c.esperada) + "/mero.ico");
}

// The position of the icon decides. From "usr/bin" the installed place is "usr/share/mero", next
// to the bin folder; with no icon in either place the program folder is returned, so callers get a
// path in any case.
INSTANTIATE_TEST_SUITE_P(
    Casos, PastaRecursosTest,
    testing::Values(CasoRecursos{"CompilacaoComIconeAoLado", {"build/bin/mero.ico"}, "build/bin", "build/bin"},
                    CasoRecursos{"CopiaInstalada", {"usr/share/mero/mero.ico"}, "usr/bin", "usr/share/mero"},
                    // Beside the executable wins: a copy unpacked over an installed tree.
                    CasoRecursos{"AoLadoVenceAInstalada", {"usr/bin/mero.ico", "usr/share/mero/mero.ico"}, "usr/bin",
                                 "usr/bin"},
                    CasoRecursos{"NenhumaDasDuas", {}, "solto", "solto"}),
    [](const testing::TestParamInfo<CasoRecursos>& i) { return std::string(i.param.nome); });

} // namespace
