// The spreadsheet reader's peak memory on the files that once took it past a gigabyte:
// a CSV line of 250 MB of separators, a 17 KB .ods of one wide row of expanded spaces, and
// a ~300 KB .xlsx whose shared strings expand to 200 MiB though no cell names them. Each
// file is read by a child of this program (the peak is the child's own, from wait4), and
// the figure is its peak above the same child reading a tiny sheet in the same run
// ("acima_MB"), as a multiple of the input ("x_entrada"), of the text the sheet may hold
// ("x_texto_permitido") or of the shared strings ("x_compartilhados"). Expected: the CSV
// within 3× its bytes; the .ods refused at its text bound, holding about that much; the
// .xlsx a few megabytes.
#include "ZipTeste.h"
#include "core/exchange/PlanilhaPasta.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr qint64 MB = 1024 * 1024;
std::string Programa;

// The peak resident memory, in bytes, of a child that reads the file; -1 when it failed.
// The child is started by a small child of ours: Linux hands a process the peak of the one
// it was started from, and this one holds the files it wrote.
qint64 PicoAoLer(const QString& arquivo)
{
    const std::string caminho = QFile::encodeName(arquivo).toStdString();
    char* argv[] = {Programa.data(), const_cast<char*>("--pico"), const_cast<char*>(caminho.c_str()), nullptr};
    int canal[2];
    if (pipe(canal) != 0) return -1;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int falha = posix_spawn(&pid, Programa.c_str(), &acoes, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acoes);
    close(canal[1]);
    if (falha != 0) return -1;
    std::string saida;
    char buf[256];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) saida.append(buf, size_t(n));
    close(canal[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atoll(saida.c_str()) * 1024;
}

int Filho(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--pico") == 0) {
        char* filho[] = {argv[0], const_cast<char*>("--le"), argv[2], nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, filho, environ) != 0) return 3;
        int status = 0;
        struct rusage uso {};
        if (wait4(pid, &status, 0, &uso) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 3;
        std::printf("%ld\n", uso.ru_maxrss);
        return 0;
    }
    // --le: what the import does, with a quotation of ten items.
    QFile f(QString::fromLocal8Bit(argv[2]));
    if (!f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray bytes = f.readAll();
    f.close();
    const ResultadoPlanilha r = LeArquivoPlanilha(bytes, 10);
    return r.linhas.size() + r.falhas.size() > 0 ? 0 : 4;
}

QByteArray Ods()
{
    Zip z;
    z.Guarda("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    z.Compacta("content.xml", "<table:table-cell><text:p><text:s text:c=\"32766\"/>x</text:p></table:table-cell>", 16384,
               "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
               "<table:table><table:table-row>",
               "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>");
    return z.Bytes();
}

QByteArray Xlsx()
{
    Zip z;
    z.Guarda("[Content_Types].xml", "<Types/>");
    z.Guarda("_rels/.rels",
             "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    z.Guarda("xl/workbook.xml",
             "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    z.Guarda("xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>");
    QByteArray folha = "<worksheet><sheetData><row r=\"1\">";
    for (const char* t : {"Registro", "Código", "Valor Unitário", "Marca"})
        folha += QByteArray("<c t=\"inlineStr\"><is><t>") + t + "</t></is></c>";
    folha += "</row><row r=\"2\"><c><v>1</v></c><c t=\"inlineStr\"><is><t>A</t></is></c><c><v>1.5</v></c></row>"
             "</sheetData></worksheet>";
    z.Guarda("xl/worksheets/sheet1.xml", folha);
    z.Compacta("xl/sharedStrings.xml", "<si><t>a</t></si>", 200 * MB / 17, "<sst>", "</sst>");
    return z.Bytes();
}

struct Arquivos {
    QTemporaryDir pasta;
    QString pequena, csv, ods, xlsx;
    qint64 tamanhoCsv = 0;
};
qint64 picoPequena = -1;

bool Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void Mede(benchmark::State& estado, const QString* arquivo, double divisor, const char* nomeRazao)
{
    qint64 pico = -1;
    for (auto _ : estado) pico = PicoAoLer(*arquivo);
    if (pico < 0 || picoPequena < 0) {
        estado.SkipWithError("the reading child failed");
        return;
    }
    const double acima = double(pico - picoPequena);
    estado.counters["acima_MB"] = acima / MB;
    estado.counters["arquivo_KB"] = double(QFile(*arquivo).size()) / 1024;
    estado.counters[nomeRazao] = acima / divisor;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--pico") == 0 || std::strcmp(argv[1], "--le") == 0))
        return Filho(argc, argv);
    Programa = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Arquivos a;
    a.pequena = a.pasta.filePath("pequena.csv");
    a.csv = a.pasta.filePath("separadores.csv");
    a.ods = a.pasta.filePath("larga.ods");
    a.xlsx = a.pasta.filePath("compartilhados.xlsx");
    QByteArray csv(250 * 1000 * 1000, ';');
    csv += "\r\nRegistro;Código;Valor Unitário;Marca\r\n1;A;1;M\r\n";
    a.tamanhoCsv = csv.size();
    if (!a.pasta.isValid() || !Grava(a.pequena, "Registro;Código;Valor Unitário;Marca\r\n1;A;1,5;M\r\n")
        || !Grava(a.csv, csv) || !Grava(a.ods, Ods()) || !Grava(a.xlsx, Xlsx())) {
        std::fprintf(stderr, "could not write the spreadsheets\n");
        return 1;
    }
    csv.clear();
    csv.squeeze();
    // The raw baseline: the same child on a sheet of one item.
    picoPequena = PicoAoLer(a.pequena);

    benchmark::RegisterBenchmark("MemoriaPlanilha/csv_linha_de_250MB_de_separadores", Mede, &a.csv,
                                 double(a.tamanhoCsv), "x_entrada")
        ->Iterations(1);
    benchmark::RegisterBenchmark("MemoriaPlanilha/ods_de_17KB_uma_linha_larga", Mede, &a.ods,
                                 double(LimiteDescompactadoPasta), "x_texto_permitido")
        ->Iterations(1);
    benchmark::RegisterBenchmark("MemoriaPlanilha/xlsx_compartilhados_de_200MiB_sem_uso", Mede, &a.xlsx,
                                 double(200 * MB), "x_compartilhados")
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
