#include "TelaPropostaTeste.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace TextosProposta;

namespace {

// What LibreOffice Calc does to our spreadsheets, done by LibreOffice itself (headless):
// each sample is priced on the screen, exported, opened and saved again by LibreOffice in
// its own format, as an Excel workbook and as CSV, then imported into a fresh screen. The
// proposal file must come out byte for byte the one the typing gave.
class PlanilhaLibreOfficeTest : public TelaPropostaTeste {
protected:
    static QString Exemplo(const char* nome) { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(nome); }

    // Runs soffice on the files with its own profile (tests run side by side); the outputs
    // go to `destino` under the files' names with the new extension.
    void Converte(const QStringList& arquivos, const QString& filtro, const QString& destino, const QString& entrada = {})
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) is not installed; scripts/dependencias.sh installs it";
        // LibreOffice in Portuguese, as the suppliers have it: decimal comma, "R$".
        QDir(perfil.path()).mkpath(QStringLiteral("user"));
        QFile registro(QDir(perfil.path()).filePath(QStringLiteral("user/registrymodifications.xcu")));
        if (!registro.exists()) {
            ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
            registro.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
</oor:items>
)");
            registro.close();
        }
        QStringList args{QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless")};
        if (!entrada.isEmpty()) args << QStringLiteral("--infilter=") + entrada;
        args << QStringLiteral("--convert-to") << filtro << QStringLiteral("--outdir") << destino << arquivos;
        QProcess p;
        p.start(soffice, args);
        ASSERT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // Every item priced by typing, lot by lot when there are lots: odd values with up to
    // four decimals and brands with a comma, so what the spreadsheet does to them shows.
    void DigitaPrecos()
    {
        auto digitaGrade = [&] {
            for (int l = 1; l < tela->Grid_DadosArq().Linhas(); ++l) {
                const int n = tela->Grid_DadosArq().Texto(l, ColItens::Seq).toInt();
                Preenche(l, QString::number(n * 1234 + 7) + QStringLiteral(",") + QString::number(1000 + n * 37).right(4),
                         QStringLiteral("Marca %1, Ltda").arg(n));
            }
            tela->LostFocusGrid_DadosArq();
        };
        if (tela->Gasparzinho().LinhasItens() == 0) {
            digitaGrade();
            return;
        }
        for (int j = 1; j < tela->Grid_Atualizacao().Linhas(); ++j) {
            tela->AbreLote(j);
            digitaGrade();
            pessoa.respostas = {Resposta::Sim};
            tela->ConfirmaLote();
        }
    }

    QByteArray Gera()
    {
        pessoa.Limpa();
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        tela->Salvar();
        EXPECT_TRUE(pessoa.Textos().join("\n").contains(Gerado)) << pessoa.Textos().join("\n").toStdString();
        const QDir arquivos(programa.filePath("Arquivos"));
        const QStringList lct = arquivos.entryList({"*.LCT"}, QDir::Files, QDir::Time);
        EXPECT_FALSE(lct.isEmpty());
        if (lct.isEmpty()) return {};
        QFile f(arquivos.filePath(lct.first()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        f.remove();
        return bytes;
    }

    QTemporaryDir perfil, saida;
};

TEST_F(PlanilhaLibreOfficeTest, AmostrasPelaPlanilhaDoLibreOfficeGeramAMesmaProposta)
{
    const QStringList exemplos{"COTACAO_SEM_LOTES", "COTACAO_COM_LOTES", "COTACAO_LAYOUT_ANTIGO"};
    QHash<QString, QByteArray> digitada;
    QStringList xlsx, csv;
    for (const QString& e : exemplos) {
        tela->CarregaArquivoDe(Exemplo((e + ".LCT").toUtf8().constData()));
        DigitaPrecos();
        for (const char* extensao : {".xlsx", ".csv"}) {
            const QString nome = QDir(saida.path()).filePath(e + extensao);
            pessoa.arquivosSalvar = {nome};
            tela->ExportarPlanilha();
            (QString(extensao) == ".xlsx" ? xlsx : csv) << nome;
        }
        digitada.insert(e, Gera());
        ASSERT_FALSE(digitada[e].isEmpty()) << e.toStdString();
    }

    // Saved again by LibreOffice: its own format and Excel's from our workbook; from our
    // CSV opened the Brazilian way (";" and UTF-8), CSV again and a workbook.
    const QString ods = saida.filePath("ods"), xlsxDeXlsx = saida.filePath("xlsx"), csvDeCsv = saida.filePath("csv"),
                  xlsxDeCsv = saida.filePath("xlsx-de-csv");
    const QString csvBrasileiro = QStringLiteral("CSV:59,34,76,1,,1046");
    Converte(xlsx, "ods", ods);
    Converte(xlsx, "xlsx", xlsxDeXlsx);
    Converte(csv, "csv:Text - txt - csv (StarCalc):59,34,76,1,,1046", csvDeCsv, csvBrasileiro);
    Converte(csv, "xlsx", xlsxDeCsv, csvBrasileiro);

    for (const QString& e : exemplos) {
        for (const QString& salva : {QDir(ods).filePath(e + ".ods"), QDir(xlsxDeXlsx).filePath(e + ".xlsx"),
                                     QDir(csvDeCsv).filePath(e + ".csv"), QDir(xlsxDeCsv).filePath(e + ".xlsx")}) {
            SCOPED_TRACE(salva.toStdString());
            ASSERT_TRUE(QFile::exists(salva));
            pessoa.Limpa();
            tela->Cancelar();
            tela->CarregaArquivoDe(Exemplo((e + ".LCT").toUtf8().constData()));
            pessoa.Limpa();
            pessoa.arquivosAbrir = {salva};
            tela->ImportarPlanilha();
            ASSERT_EQ(pessoa.mensagens.size(), 1);
            EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao) << pessoa.mensagens[0].texto.toStdString();
            EXPECT_EQ(Gera(), digitada[e]);
        }
    }
}

} // namespace
