// One file replaced whole, the way the system in use allows: the old file or the complete
// new one, never a mix, and nothing of ours left beside it.
#include "core/common/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GravacaoSeguraTest : public ::testing::Test {
protected:
    QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

    void Escreve(const QString& nome, const QByteArray& bytes) const
    {
        QFile f(Caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray Le(const QString& nome) const
    {
        QFile f(Caminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    QStringList Arquivos() const
    {
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    static void SomenteLeitura(const QString& caminho, bool sim)
    {
        const QFile::Permissions leitura = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(caminho, sim ? leitura : leitura | QFile::WriteOwner | QFile::WriteUser));
    }

    QTemporaryDir pasta;
};

// A rename that does not replace (the C runtime's on Windows) fails on every existing file.
TEST_F(GravacaoSeguraTest, SubstituiOArquivoQueExisteENadaFicaAoLado)
{
    Escreve("PROPOSTA.LCT", QByteArray(4096, 'a'));
    QString erro;
    ASSERT_TRUE(GravacaoSegura::Grava(Caminho("PROPOSTA.LCT"), "nova, mais curta", &erro)) << erro.toStdString();
    EXPECT_EQ(Le("PROPOSTA.LCT"), "nova, mais curta");
    EXPECT_EQ(Arquivos(), QStringList{"PROPOSTA.LCT"});

    // And again over the file just put there: the temporary name is not reused blindly.
    ASSERT_TRUE(GravacaoSegura::Grava(Caminho("PROPOSTA.LCT"), "terceira", &erro)) << erro.toStdString();
    EXPECT_EQ(Le("PROPOSTA.LCT"), "terceira");
    EXPECT_EQ(Arquivos(), QStringList{"PROPOSTA.LCT"});
}

TEST_F(GravacaoSeguraTest, ArquivoNovoNumaPastaComNomesAcentuados)
{
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Cotações São João")));
    const QString caminho = Caminho(QStringLiteral("Cotações São João/Proposta nº 1 – ÇÃO.html"));
    QString erro;
    ASSERT_TRUE(GravacaoSegura::Grava(caminho, "página", &erro)) << erro.toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "página");
    EXPECT_EQ(QDir(QFileInfo(caminho).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Proposta nº 1 – ÇÃO.html")});
}

// A read-only file: refused and untouched unless the caller allows it; when allowed, the
// system's own move must still be able to take its place (Windows refuses a move over a file
// marked read-only).
struct CasoSomenteLeitura {
    const char* nome;
    bool permite;
};

void PrintTo(const CasoSomenteLeitura& c, std::ostream* os) { *os << c.nome; }

class SomenteLeituraTest : public GravacaoSeguraTest, public ::testing::WithParamInterface<CasoSomenteLeitura> {};

TEST_P(SomenteLeituraTest, SoSubstituiQuandoPermitido)
{
    const CasoSomenteLeitura caso = GetParam();
    Escreve("CADASTRO.LCT", "antigo");
    SomenteLeitura(Caminho("CADASTRO.LCT"), true);

    GravacaoSegura arquivo;
    const bool ok = arquivo.Comeca(Caminho("CADASTRO.LCT"), caso.permite) && arquivo.Escreve("novo") && arquivo.Conclui();
    EXPECT_EQ(ok, caso.permite) << arquivo.Erro().toStdString();
    EXPECT_EQ(Le("CADASTRO.LCT"), caso.permite ? "novo" : "antigo");
    if (!caso.permite) EXPECT_TRUE(arquivo.Erro().contains(QStringLiteral("somente leitura"))) << arquivo.Erro().toStdString();
    EXPECT_EQ(Arquivos(), QStringList{"CADASTRO.LCT"});
    SomenteLeitura(Caminho("CADASTRO.LCT"), false); // so that the folder can be removed
}

INSTANTIATE_TEST_SUITE_P(GravacaoSegura, SomenteLeituraTest,
                         ::testing::Values(CasoSomenteLeitura{"Recusado", false}, CasoSomenteLeitura{"Permitido", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

#if defined(Q_OS_WIN)
// Windows keeps a file open in another program from being replaced (a spreadsheet program
// holding the file, say): the write fails saying so, and the old file stays whole.
TEST_F(GravacaoSeguraTest, ArquivoAbertoSemPartilhaFicaComoEstava)
{
    Escreve("PLANILHA.CSV", "antiga");
    QFile aberto(Caminho("PLANILHA.CSV"));
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly)); // Qt shares reads and writes, never the delete
    QString erro;
    EXPECT_FALSE(GravacaoSegura::Grava(Caminho("PLANILHA.CSV"), "nova", &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("PLANILHA.CSV"))) << erro.toStdString();
    EXPECT_EQ(aberto.readAll(), "antiga");
    aberto.close();
    EXPECT_EQ(Le("PLANILHA.CSV"), "antiga");
    EXPECT_EQ(Arquivos(), QStringList{"PLANILHA.CSV"});
}

// A read-only file the caller allowed to replace, but held open: the move fails, and the
// file stays read-only as it was, not left writable by the attempt.
TEST_F(GravacaoSeguraTest, SomenteLeituraAbertoContinuaSomenteLeitura)
{
    Escreve("CADASTRO.LCT", "antigo");
    SomenteLeitura(Caminho("CADASTRO.LCT"), true);
    QFile aberto(Caminho("CADASTRO.LCT"));
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    GravacaoSegura arquivo;
    EXPECT_FALSE(arquivo.Comeca(Caminho("CADASTRO.LCT"), true) && arquivo.Escreve("novo") && arquivo.Conclui());
    aberto.close();
    EXPECT_FALSE(QFileInfo(Caminho("CADASTRO.LCT")).isWritable());
    EXPECT_EQ(Le("CADASTRO.LCT"), "antigo");
    EXPECT_EQ(Arquivos(), QStringList{"CADASTRO.LCT"});
    SomenteLeitura(Caminho("CADASTRO.LCT"), false);
}
#endif

} // namespace
