#include "InteracaoRoteirizada.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/PastasTrabalho.h"
#include "core/registration/TelaCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An installed copy: the executable in usr/bin, its icon in usr/share/mero, and the working
// folders under the person's documents. The screen's icon comes from the program, its
// folders from the documents, and the load goes through without the common warning.
TEST(TelaCadastroCopiaInstalada, IconeDoProgramaEPastasNosDocumentos)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString executavel = raiz.filePath(QStringLiteral("usr/bin"));
    const QString icone = raiz.filePath(QStringLiteral("usr/share/mero/mero.ico"));
    const QString trabalho = raiz.filePath(QStringLiteral("Documentos/MERO"));
    ASSERT_TRUE(QDir().mkpath(executavel));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(icone).absolutePath()));
    QFile f(icone);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("icone");
    f.close();

    IdentificacaoFornecedor id;
    id.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
    id.TipoDocumento = QStringLiteral("1");
    id.DocumentoFormatado = QStringLiteral("11.222.333/0001-81");
    InteracaoRoteirizada pessoa;
    TelaCadastro tela(id, pessoa, trabalho);
    tela.DefinePastaExecutavel(executavel);
    const ResultadoComando carga = tela.Carrega();

    EXPECT_EQ(carga.desfecho, ResultadoComando::Desfecho::Feito);
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join(" | ").toStdString();
    EXPECT_EQ(tela.Icone(), icone);
    EXPECT_EQ(tela.PastaAtual(), trabalho + QStringLiteral("/Arquivos/Cadastro do Fornecedor"));
    EXPECT_TRUE(QFileInfo(tela.PastaAtual()).isDir());
    EXPECT_TRUE(QDir(executavel).isEmpty());
}

} // namespace
