#if defined(__unix__) && !defined(MERO_LE_PLANILHA_FILHO)
#error "the memory tests need the reading child (tests/CMakeLists.txt)"
#endif
#ifdef MERO_LE_PLANILHA_FILHO

#include "ZipTeste.h"
#include "core/exchange/PlanilhaCsv.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

// The reader's peak memory, read from a process that reads one file and nothing else (its
// peak from wait4, see LePlanilhaFilho.cpp), against the same process reading a tiny
// sheet. The bounds: a CSV holds its bytes and their text (3× the input); a workbook holds
// the text of its cells, and no more of it than the bound of its XML: past that it is
// refused.
namespace {

constexpr qint64 MB = 1024 * 1024;
// What a reading may use whatever the file: buffers, the XML reader, a row's cells.
constexpr qint64 Fixo = 16 * MB;

struct Leitura {
    qint64 picoBytes = -1;
    int status = -1;
    std::string saida;
};

// Freed memory parked by AddressSanitizer would count as held; the child parks none.
std::vector<std::string> AmbienteDoFilho()
{
    std::vector<std::string> r;
    std::string asan = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("ASAN_OPTIONS=", 0) == 0) asan = v + ":";
        else r.push_back(v);
    }
    r.push_back(asan + "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    return r;
}

Leitura LeEmFilho(const QString& arquivo, qint64 maximoItens)
{
    Leitura l;
    int canal[2];
    if (pipe(canal) != 0) return l;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, canal[0]);
    const std::string programa = MERO_LE_PLANILHA_FILHO;
    const std::string caminho = QFile::encodeName(arquivo).toStdString();
    const std::string maximo = std::to_string(maximoItens);
    std::vector<char*> argv = {const_cast<char*>(programa.c_str()), const_cast<char*>("--pico"),
                               const_cast<char*>(caminho.c_str()), const_cast<char*>(maximo.c_str()), nullptr};
    std::vector<std::string> ambiente = AmbienteDoFilho();
    std::vector<char*> envp;
    for (auto& v : ambiente) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int falha = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    close(canal[1]);
    if (falha != 0) {
        close(canal[0]);
        return l;
    }
    char buf[4096];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) l.saida.append(buf, size_t(n));
    close(canal[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return l;
    l.status = status;
    // The last line is the reader's own peak, in kilobytes.
    const size_t ultima = l.saida.rfind("pico ");
    if (ultima == std::string::npos) return l;
    l.picoBytes = std::stoll(l.saida.substr(ultima + 5)) * 1024;
    l.saida.erase(ultima);
    return l;
}

void Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

const QByteArray CabecalhoCsv = "Registro;Código;Valor Unitário;Marca\r\n";

QByteArray OdsDe(const QByteArray& linhas)
{
    Zip z;
    z.Guarda("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    z.Guarda("content.xml",
             "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
             "<table:table>" + linhas + "</table:table></office:spreadsheet></office:body></office:document-content>");
    return z.Bytes();
}

struct CasoMemoria {
    const char* nome;
    std::function<QByteArray()> arquivo;
    qint64 maximoItens;
    // What the reading may hold on top of the tiny sheet's peak.
    qint64 acima;
    // The outcome the child printed must contain this.
    QString desfecho;
};

void PrintTo(const CasoMemoria& caso, std::ostream* os) { *os << caso.nome; }

class MemoriaPlanilhaTest : public ::testing::TestWithParam<CasoMemoria> {};

TEST_P(MemoriaPlanilhaTest, PicoSegueOTextoDaPlanilha)
{
    const CasoMemoria& caso = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString pequena = pasta.filePath("pequena.csv");
    Grava(pequena, CabecalhoCsv + "1;A;1,5;M\r\n");
    const QString grande = pasta.filePath("grande");
    const QByteArray bytes = caso.arquivo();
    Grava(grande, bytes);

    const Leitura base = LeEmFilho(pequena, 10);
    ASSERT_TRUE(WIFEXITED(base.status) && WEXITSTATUS(base.status) == 0) << base.status;
    ASSERT_EQ(base.saida, "1 0\n");
    const Leitura lida = LeEmFilho(grande, caso.maximoItens);
    ASSERT_TRUE(WIFEXITED(lida.status) && WEXITSTATUS(lida.status) == 0) << "status " << lida.status;
    EXPECT_TRUE(QString::fromStdString(lida.saida).contains(caso.desfecho)) << lida.saida;
    const qint64 acima = lida.picoBytes - base.picoBytes;
    RecordProperty("pico_acima_da_pequena_mb", std::to_string(acima / MB));
    EXPECT_LE(acima, caso.acima) << "file of " << bytes.size() << " bytes: peak " << lida.picoBytes / MB
                                 << " MB, tiny sheet " << base.picoBytes / MB << " MB";
}

// 16 MiB of ";" before the header: a field each would be 16 million strings.
constexpr qint64 Separadores = 16 * MB;

INSTANTIATE_TEST_SUITE_P(
    Casos, MemoriaPlanilhaTest,
    ::testing::Values(
        CasoMemoria{"CsvLinhaDeSeparadores",
                    [] { return QByteArray(Separadores, ';') + "\r\n" + CabecalhoCsv + "1;A;1;M\r\n"; }, 10,
                    3 * Separadores + Fixo,
                    PlanilhaTextos::CamposDemais.arg(PlanilhaCsv::MaximoCamposLinha)},
        // 17 KB that expand to one row of 16384 cells of 32767 characters each (1 GiB of text).
        CasoMemoria{"OdsLinhaLargaDeEspacosExpandidos",
                    [] {
                        Zip z;
                        z.Guarda("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
                        z.Compacta("content.xml",
                                   "<table:table-cell><text:p><text:s text:c=\"32766\"/>x</text:p></table:table-cell>",
                                   16384,
                                   "<office:document-content "
                                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                                   "<office:spreadsheet><table:table><table:table-row>",
                                   "</table:table-row></table:table></office:spreadsheet></office:body>"
                                   "</office:document-content>");
                        return z.Bytes();
                    },
                    // The bound's worth of text, as held under the sanitizers (their allocator
                    // rounds 64 KiB cells up, their shadow adds an eighth); the whole row is 1 GiB.
                    10, LimiteDescompactadoPasta + LimiteDescompactadoPasta / 2 + Fixo,
                    PlanilhaTextos::PastaTextoDemais.arg(LimiteDescompactadoPasta / MB)},
        // The same row said with one cell repeated: held once, but as much text as it shows.
        CasoMemoria{"OdsColunaRepetida",
                    [] {
                        return OdsDe("<table:table-row><table:table-cell table:number-columns-repeated=\"16384\">"
                                     "<text:p><text:s text:c=\"32766\"/>x</text:p></table:table-cell></table:table-row>");
                    },
                    10, Fixo, PlanilhaTextos::PastaTextoDemais.arg(LimiteDescompactadoPasta / MB)},
        // 24 MiB of shared strings that no cell names, beside a sheet of one item.
        CasoMemoria{"XlsxCompartilhadosSemUso",
                    [] {
                        Zip z;
                        z.Guarda("[Content_Types].xml", "<Types/>");
                        z.Guarda("_rels/.rels", "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" "
                                                "Target=\"xl/workbook.xml\"/></Relationships>");
                        z.Guarda("xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"A\" sheetId=\"1\" "
                                                    "r:id=\"rId1\"/></sheets></workbook>");
                        z.Guarda("xl/_rels/workbook.xml.rels",
                                 "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                 "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/sharedStrings\" "
                                 "Target=\"/xl/sharedStrings.xml\"/></Relationships>");
                        QByteArray folha = "<worksheet><sheetData><row r=\"1\">";
                        for (const char* t : {"Registro", "Código", "Valor Unitário", "Marca"})
                            folha += QByteArray("<c t=\"inlineStr\"><is><t>") + t + "</t></is></c>";
                        folha += "</row><row r=\"2\"><c><v>1</v></c><c t=\"inlineStr\"><is><t>A</t></is></c>"
                                 "<c><v>1.5</v></c><c t=\"s\"><v>7</v></c></row></sheetData></worksheet>";
                        z.Guarda("xl/worksheets/sheet1.xml", folha);
                        z.Compacta("xl/sharedStrings.xml", "<si><t>a</t></si>", 24 * MB / 17, "<sst>", "</sst>");
                        return z.Bytes();
                    },
                    10, Fixo, QStringLiteral("1 0")}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

#endif // MERO_LE_PLANILHA_FILHO
