#include "core/exchange/PlanilhaPasta.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>
#include <vector>

// A brand the supplier typed and the spreadsheet program took for a number or a date: it
// is read as the program shows it, and its line is listed so the supplier can check it.
namespace {

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

std::vector<std::string> Marcas(const ResultadoPlanilha& r)
{
    std::vector<std::string> marcas;
    for (const auto& l : r.linhas) marcas.push_back(l.marca.toStdString());
    return marcas;
}

#if defined(Q_OS_UNIX) // LibreOffice re-saving the workbook is the Linux build's
// What a supplier does in LibreOffice Calc in Portuguese: opens a CSV in which the brands
// "007" and "10/12" were typed, and saves it as a workbook. Calc keeps 007 as the number 7
// in a general cell and 10/12 as a date of this year.
class PlanilhaPastaMarcaLibreOfficeTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) is not installed; scripts/dependencias.sh installs it";
        QDir(perfil.path()).mkpath(QStringLiteral("user"));
        QFile registro(QDir(perfil.path()).filePath(QStringLiteral("user/registrymodifications.xcu")));
        ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
        registro.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
</oor:items>
)");
        registro.close();
        QFile csv(pasta.filePath(QStringLiteral("precos.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Registro;Código;Valor Unitário;Marca\n1;A-1;10,5;Acme\n2;A-2;11;007\n3;A-3;12;10/12\n");
        csv.close();
        QProcess p;
        p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless"),
                          QStringLiteral("--infilter=CSV:59,34,76,1"), QStringLiteral("--convert-to"),
                          QString::fromLatin1(GetParam()), QStringLiteral("--outdir"), pasta.path(), csv.fileName()});
        ASSERT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    QTemporaryDir perfil, pasta;
};

TEST_P(PlanilhaPastaMarcaLibreOfficeTest, MarcasGuardadasComoNumeroOuDataComoAparecem)
{
    const QString extensao = QString::fromLatin1(GetParam()).section(u':', 0, 0);
    const ResultadoPlanilha r = LeArquivoPlanilha(Le(pasta.filePath(QStringLiteral("precos.") + extensao)));
    ASSERT_TRUE(r.Ok()) << r.falhas.value(0).mensagem.toStdString();
    ASSERT_EQ(r.linhas.size(), 3);
    EXPECT_EQ(r.linhas[0].marca, "Acme");
    EXPECT_EQ(r.linhas[1].marca, "7");
    // The date as Calc shows it: 10/12 of the year it was typed in, whatever the format's year.
    EXPECT_TRUE(r.linhas[2].marca.startsWith(QStringLiteral("10/12/"))) << r.linhas[2].marca.toStdString();
    EXPECT_EQ(r.marcasNumericas, (QList<int>{3, 4}));
    // The value, a number too, is no brand: nothing to check there.
    EXPECT_EQ(r.linhas[0].valorUnitario, "10,5");
}

INSTANTIATE_TEST_SUITE_P(Formatos, PlanilhaPastaMarcaLibreOfficeTest,
                         ::testing::Values("xlsx:Calc MS Excel 2007 XML", "ods"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });
#endif

// Number formats as Excel keeps them: a brand in a "000" cell shows its zeros.
TEST(PlanilhaPastaMarcaTest, FormatoDoNumeroDaMarcaNoXlsx)
{
    QTemporaryDir pasta;
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QStringLiteral("marcas.xlsx")));
    lxw_workbook* livro = workbook_new(caminho.constData());
    ASSERT_NE(livro, nullptr);
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_format* zeros = workbook_add_format(livro);
    format_set_num_format(zeros, "000");
    lxw_format* milhar = workbook_add_format(livro);
    format_set_num_format(milhar, "#,##0.00");
    lxw_format* data = workbook_add_format(livro);
    format_set_num_format(data, "dd/mm/yyyy");
    const char* nomes[] = {"Registro", "Código", "Valor Unitário", "Marca"};
    for (int c = 0; c < 4; ++c) worksheet_write_string(folha, 0, lxw_col_t(c), nomes[c], nullptr);
    struct {
        double marca;
        lxw_format* formato;
    } linhas[] = {{7, zeros}, {1234.5, milhar}, {46000, data}, {42, nullptr}};
    for (int l = 0; l < 4; ++l) {
        worksheet_write_number(folha, lxw_row_t(l + 1), 0, l + 1, nullptr);
        worksheet_write_string(folha, lxw_row_t(l + 1), 1, "A", nullptr);
        worksheet_write_number(folha, lxw_row_t(l + 1), 3, linhas[l].marca, linhas[l].formato);
    }
    worksheet_write_string(folha, 5, 0, "5", nullptr);
    worksheet_write_string(folha, 5, 1, "A", nullptr);
    worksheet_write_string(folha, 5, 3, "0042", nullptr);
    ASSERT_EQ(workbook_close(livro), LXW_NO_ERROR);

    const ResultadoPlanilha r = LeArquivoPlanilha(Le(QString::fromLocal8Bit(caminho)));
    ASSERT_TRUE(r.Ok()) << r.falhas.value(0).mensagem.toStdString();
    EXPECT_EQ(Marcas(r), (std::vector<std::string>{"007", "1.234,50", QDate(1899, 12, 30).addDays(46000).toString("dd/MM/yyyy").toStdString(),
                                                   "42", "0042"}));
    // A text cell is what was typed: only the number cells are listed.
    EXPECT_EQ(r.marcasNumericas, (QList<int>{2, 3, 4, 5}));
}

} // namespace
