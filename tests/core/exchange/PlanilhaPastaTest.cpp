/*
 * Feeds workbooks to LeArquivoPlanilha and checks the item lines, the exact fault messages and the
 * list of rows whose brand was stored as a date or number. The bytes come from fixture files read
 * by Dados, from parts zipped by hand through Xlsx and Cabecalho, and from EscrevePlanilhaXlsx,
 * whose output must read back. Faults are mostly compared as a whole list through Mensagens, so an
 * extra message fails a test as surely as an absent one. Lines and faults are not exclusive: a bad
 * value in one row still leaves the rows in the result. The last group checks
 * TextoDoNumeroGuardado alone, on the text of stored numbers.
 */
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/exchange/PlanilhaXlsx.h"
#include "ZipTeste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Keeps the order of the faults, so the comparisons also fix the order in which the reader reports
// them. The std::string form lets gtest print a readable difference when a list does not match.
std::vector<std::string> Mensagens(const QList<FalhaPlanilha>& falhas)
{
    // Comparing a whole vector shows the unexpected messages too, which a check of the first fault
    // alone would hide.
    std::vector<std::string> r;
    for (const auto& f : falhas) r.push_back(f.mensagem.toStdString());
    return r;
}

// Reads a fixture from the directory the build gives in MERO_DADOS_TESTE. The check is an EXPECT
// because gtest's ASSERT macros need a function returning void; a file that cannot be opened
// therefore fails the test but still yields an empty array to the caller.
QByteArray Dados(const char* nome)
{
    QFile f(QDir(QStringLiteral(MERO_DADOS_TESTE)).filePath(QString::fromUtf8(nome)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The parts every .xlsx has around its first sheet.
Zip Xlsx(const QByteArray& folha, const QByteArray& compartilhados = {})
{
    // The sheet is reached by a chain: the root relationships name the workbook, the workbook
    // names rId1, and its own relationships turn rId1 into a part. Changing an id or a target in
    // one place breaks the chain for the tests built on this helper.
    Zip z;
    z.Guarda("[Content_Types].xml", "<Types/>");
    z.Guarda("_rels/.rels",
             "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    z.Guarda("xl/workbook.xml",
             "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // The two targets are written differently on purpose of coverage: one relative to the xl
    // folder, the other absolute with a leading slash. The shared strings relationship stays even
    // when that part is not stored, and the tests using only inline strings expect such a workbook
    // to be read.
    z.Guarda("xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>");
    // Null, not empty, means that the part is left out. A test passes QByteArray() either to see
    // the absence reported or to add the sheet itself with Compacta, which would otherwise put two
    // entries of the same name in the zip.
    if (!folha.isNull()) z.Guarda("xl/worksheets/sheet1.xml", folha);
    if (!compartilhados.isNull()) z.Guarda("xl/sharedStrings.xml", compartilhados);
    return z;
}

// The header takes row 1 and columns A to D, so item rows in the tests start at row 2 and their
// cells follow the order Registro, Código, Valor Unitário, Marca. Inline strings keep it
// independent of the shared strings part.
QByteArray Cabecalho()
{
    return "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Registro</t></is></c><c r=\"B1\" t=\"inlineStr\"><is><t>Código</t></is></c>"
           "<c r=\"C1\" t=\"inlineStr\"><is><t>Valor Unitário</t></is></c><c r=\"D1\" t=\"inlineStr\"><is><t>Marca</t></is></c></row>";
}

// ---------------------------------------------------------------------------------------
// What spreadsheet programs save

struct CasoFormatado {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits or underscores, as gtest requires.
    const char* nome;
    const char* arquivo;
};

class PlanilhaPastaLibreOfficeTest : public ::testing::TestWithParam<CasoFormatado> {};

// Saved by LibreOffice: the stored values come back, not what the formats show.
TEST_P(PlanilhaPastaLibreOfficeTest, ValoresGuardadosEPrimeiraFolha)
{
    // Both formats are held to the same expectations, so a difference between the .ods and .xlsx
    // readers shows up as one failing case.
    const ResultadoPlanilha r = LeArquivoPlanilha(Dados(GetParam().arquivo));
    // The streamed text is evaluated only when the assertion fails; calling front() here does not
    // touch the empty fault list of a good result.
    ASSERT_TRUE(r.Ok()) << Mensagens(r.falhas).front();
    ASSERT_EQ(r.linhas.size(), 2);
    // The number is the row in the sheet, counted from 1 with the header included, so a person can
    // find the line in the spreadsheet program.
    EXPECT_EQ(r.linhas[0].linha, 2);
    EXPECT_EQ(r.linhas[0].registro, "1");
    EXPECT_EQ(r.linhas[0].codigo, "30001");
    EXPECT_EQ(r.linhas[0].valorUnitario, "3,14159"); // shown as "3,14"
    EXPECT_EQ(r.linhas[0].marca, "Acme, Ltda");     // the note is not the cell's text
    EXPECT_EQ(r.linhas[1].linha, 6);                 // after three blank rows
    EXPECT_EQ(r.linhas[1].valorUnitario, "1234,56"); // shown as "R$ 1.234,56"
    // The two spaces in the middle must survive: collapsing runs of blanks would change the brand.
    EXPECT_EQ(r.linhas[1].marca, "Pão  de Açúcar");
}

INSTANTIATE_TEST_SUITE_P(Casos, PlanilhaPastaLibreOfficeTest,
                         ::testing::Values(CasoFormatado{"Ods", "precos-formatados.ods"},
                                           CasoFormatado{"Xlsx", "precos-formatados.xlsx"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(PlanilhaPastaTest, DataNoValorRecusada)
{
    // One date in the value column gives one message, with the sheet's row and the date written
    // day first.
    const ResultadoPlanilha r = LeArquivoPlanilha(Dados("precos-data.xlsx"));
    EXPECT_EQ(Mensagens(r.falhas),
              std::vector<std::string>{"Linha 6: valor unitário é uma data (21/12/2026), não um número."});
}

// A date stored as ISO text (t="d") is shown as the person saw it, as a serial date is.
TEST(PlanilhaPastaTest, DataIsoComoAparece)
{
    // The cells carry no references, so each takes the column after the one before it. The empty
    // cell in row 2 holds the place of the value; without it the date would land in Valor Unitário
    // instead of Marca. Row 3 puts a date there deliberately and has no brand cell. One date has a
    // time part and the other has none, and both must come out as a plain day.
    const QByteArray folha = "<worksheet><sheetData>" + Cabecalho()
                             + "<row r=\"2\"><c><v>1</v></c><c t=\"inlineStr\"><is><t>A</t></is></c><c/>"
                               "<c t=\"d\"><v>2026-12-10T00:00:00</v></c></row>"
                               "<row r=\"3\"><c><v>2</v></c><c t=\"inlineStr\"><is><t>B</t></is></c>"
                               "<c t=\"d\"><v>2026-12-21</v></c></row></sheetData></worksheet>";
    const ResultadoPlanilha r = LeArquivoPlanilha(Xlsx(folha).Bytes());
    EXPECT_EQ(Mensagens(r.falhas),
              std::vector<std::string>{"Linha 3: valor unitário é uma data (21/12/2026), não um número."});
    // Row 3 stays among the lines although its value was refused.
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].marca, "10/12/2026");
    // The list holds sheet rows, not positions in linhas: the brand of the first item is listed as
    // 2.
    EXPECT_EQ(r.marcasNumericas, QList<int>{2});
}

// An .ods date cell without a paragraph of text (as a program other than LibreOffice may
// write it) is its stored date, not a blank; and the cell's text keeps its marked spaces,
// references and paragraphs.
TEST(PlanilhaPastaTest, OdsDataSemTextoETextoMarcado)
{
    // The namespace addresses below are made up, so this passes only if the reader recognises the
    // elements without comparing the official OpenDocument addresses.
    Zip z;
    z.Guarda("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    // The opening of a text cell, shared by the header and the code cell; each use must close both
    // the paragraph and the cell itself.
    const QByteArray celula = "<table:table-cell office:value-type=\"string\"><text:p>";
    z.Guarda("content.xml",
             "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\"><office:body>"
             "<office:spreadsheet><table:table table:name=\"A\"><table:table-row>"
             + celula + "Registro</text:p></table:table-cell>" + celula + "Código</text:p></table:table-cell>" + celula
             + "Valor Unitário</text:p></table:table-cell>" + celula + "Marca</text:p></table:table-cell></table:table-row>"
               "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
             + celula + "A&amp;B<text:s text:c=\"2\"/>C</text:p><text:p>D</text:p></table:table-cell>"
               "<table:table-cell/><table:table-cell office:value-type=\"date\" office:date-value=\"2026-12-10\"/>"
               "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>");
    const ResultadoPlanilha r = LeArquivoPlanilha(z.Bytes());
    ASSERT_TRUE(r.Ok()) << Mensagens(r.falhas).front();
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].registro, "1");
    // The entity becomes a plain ampersand, the marked space with a count of 2 becomes two blanks,
    // and the second paragraph starts on a new line.
    EXPECT_EQ(r.linhas[0].codigo, "A&B  C\nD");
    // With no displayed text to follow, the stored form is kept year first, unlike the .xlsx date
    // cell, which is turned into day/month/year.
    EXPECT_EQ(r.linhas[0].marca, "2026-12-10");
    EXPECT_EQ(r.marcasNumericas, QList<int>{2});
}

// What we write reads back the same, texts that CSV must guard included.
TEST(PlanilhaPastaTest, XlsxEscritoVoltaIgual)
{
    // Each text is one a careless writer would alter. "0001" would lose its zeros as a number,
    // "1E5" would become 100000, and the 17 digits of "12345678901234567" exceed the 15 a
    // spreadsheet number keeps. "=Acme, Ltda" could be taken for a formula and the leading
    // apostrophe for a text mark. The carriage return, the tab, the control character and the
    // emoji test the escaping and the encoding in the XML.
    const QList<LinhaPlanilha> linhas{
        {"1", "0001", "1", "30.001", "RESMA", "Papel A4; \"75 g\"\r\nLinha 2\tcom tab", "1.000", "1.234,5000", "=Acme, Ltda"},
        {"2", "1", "001", "1E5", "UN", "Ação, 😀 \x01", "2,5", "0,0000", "'já"},
        {"3", "", "", "12345678901234567", "", "", "abc", "", ""},
    };
    const auto bytes = EscrevePlanilhaXlsx(linhas);
    ASSERT_TRUE(bytes.has_value());
    const ResultadoPlanilha r = LeArquivoPlanilha(*bytes);
    ASSERT_TRUE(r.Ok()) << Mensagens(r.falhas).front();
    ASSERT_EQ(r.linhas.size(), 3);
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        SCOPED_TRACE(k);
        const LinhaPlanilha& l = r.linhas[k];
        // Row 1 is the header, so the item at position 0 sits in row 2.
        EXPECT_EQ(l.linha, k + 2);
        EXPECT_EQ(l.registro, linhas[k].registro);
        // Text cells: exactly the text, never a number, never a formula.
        EXPECT_EQ(l.lote, linhas[k].lote);
        EXPECT_EQ(l.codigo, linhas[k].codigo);
        EXPECT_EQ(l.unidade, linhas[k].unidade);
        EXPECT_EQ(l.descricao, linhas[k].descricao);
        EXPECT_EQ(l.marca, linhas[k].marca);
    }
    // Number cells: the number, in the CSV reader's form.
    EXPECT_EQ(r.linhas[0].quantidade, "1000");
    // "1.234,5000" was written as the number 1234.5, so the thousands dot and the trailing zeros
    // are gone when it is read back.
    EXPECT_EQ(r.linhas[0].valorUnitario, "1234,5");
    EXPECT_EQ(r.linhas[1].quantidade, "2,5");
    EXPECT_EQ(r.linhas[1].valorUnitario, "0");
    EXPECT_EQ(r.linhas[1].sequencia, "001"); // not a plain number: kept as text
    // A quantity that is not a number is carried through as text rather than dropped or refused.
    EXPECT_EQ(r.linhas[2].quantidade, "abc");
}

// ---------------------------------------------------------------------------------------
// Bad and hostile workbooks

struct CasoRecusado {
    const char* nome;
    // A function rather than the bytes themselves, so each workbook is built when its own test
    // runs; the largest ones are not built just to register the suite. Only a lambda without
    // captures converts to this pointer type.
    QByteArray (*bytes)();
    std::string mensagem;
};

class PlanilhaPastaRecusadaTest : public ::testing::TestWithParam<CasoRecusado> {};

TEST_P(PlanilhaPastaRecusadaTest, Mensagem)
{
    const ResultadoPlanilha r = LeArquivoPlanilha(GetParam().bytes());
    // Exactly one message is allowed: a refused workbook must not also produce follow-on faults
    // such as absent columns.
    EXPECT_EQ(Mensagens(r.falhas), std::vector<std::string>{GetParam().mensagem});
    // Nothing read before the refusal may leak out, even when the fault lies after a good header,
    // as in LinhasAlemDoLimite.
    EXPECT_TRUE(r.linhas.isEmpty());
}

// Shared by the zips that cannot be opened, those cut short and those holding something else. It
// is defined above the suite because globals of one source file are initialised in the order they
// are defined.
const std::string NaoPlanilha =
    "O arquivo é compactado (zip), mas não é uma planilha do Excel (.xlsx) nem do LibreOffice (.ods).";

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanilhaPastaRecusadaTest,
    ::testing::Values(
        CasoRecusado{"ZipQuebrado", [] { return QByteArray("PK\x03\x04 nada mais", 14); }, NaoPlanilha},
        CasoRecusado{"XlsxCortadoAoMeio",
                     [] {
                         // A zip keeps its central directory at the end, so the first half has
                         // lost the list of its parts. The reader therefore cannot tell it was a
                         // workbook and gives the general message, not the one for a damaged part.
                         const QByteArray b = *EscrevePlanilhaXlsx({{"1", "", "", "A", "", "", "", "", ""}});
                         return b.left(b.size() / 2);
                     },
                     NaoPlanilha},
        CasoRecusado{"ZipDeOutraCoisa",
                     [] {
                         Zip z;
                         z.Guarda("leia-me.txt", "oi");
                         return z.Bytes();
                     },
                     NaoPlanilha},
        CasoRecusado{"TextoDoLibreOffice",
                     [] {
                         // Having a content.xml, as an .ods does, is not enough to be taken for a
                         // spreadsheet.
                         Zip z;
                         z.Guarda("mimetype", "application/vnd.oasis.opendocument.text");
                         z.Guarda("content.xml", "<x/>");
                         return z.Bytes();
                     },
                     NaoPlanilha},
        CasoRecusado{"Xls97", [] { return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 resto", 14); },
                     "Planilhas do Excel 97-2003 (.xls) não são aceitas: salve a planilha como pasta de trabalho do "
                     "Excel (.xlsx), do LibreOffice (.ods) ou como CSV."},
        CasoRecusado{"FaltaAFolha", [] { return Xlsx(QByteArray()).Bytes(); },
                     "A planilha está danificada ou incompleta: não foi possível ler a parte \"xl/worksheets/sheet1.xml\" "
                     "de dentro dela."},
        CasoRecusado{"XmlQuebrado", [] { return Xlsx("<worksheet><sheetData><row>").Bytes(); },
                     "A planilha está danificada: a parte \"xl/worksheets/sheet1.xml\" não é um XML válido (linha 1 "
                     "dessa parte)."},
        CasoRecusado{"EntidadesNaDtd",
                     [] {
                         // Expanding b would triple a, giving 24 characters here, and deeper
                         // chains grow exponentially. The part is refused as invalid XML instead.
                         // The sheet has no cells, so the case also shows that the shared strings
                         // part is parsed even when no cell names a string.
                         return Xlsx("<worksheet/>", "<!DOCTYPE sst [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                                                     "<sst><si><t>&b;</t></si></sst>")
                             .Bytes();
                     },
                     "A planilha está danificada: a parte \"xl/sharedStrings.xml\" não é um XML válido (linha 1 "
                     "dessa parte)."},
        CasoRecusado{"AninhadoDemais",
                     [] {
                         // The 200 elements are also left open, so the depth limit of 64 has to
                         // act while reading; otherwise the fault would be the invalid XML found
                         // at the end of the part.
                         QByteArray x = "<worksheet>";
                         for (int k = 0; k < 200; ++k) x += "<a>";
                         return Xlsx(x).Bytes();
                     },
                     "A planilha tem elementos aninhados demais (mais de 64 níveis) na parte "
                     "\"xl/worksheets/sheet1.xml\"; não parece ter sido gravada por um programa de planilhas."},
        CasoRecusado{"CelulaGigante",
                     [] {
                         // The sheet is left out here and stored by Compacta, which repeats a
                         // block between a given beginning and end. 64 blocks of 1024 characters
                         // make one cell of 65536, past the limit of 32767.
                         Zip z = Xlsx(QByteArray());
                         z.Compacta("xl/worksheets/sheet1.xml", QByteArray(1024, 'x'), 64,
                                    "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>", "</t></is></c></row></sheetData></worksheet>");
                         return z.Bytes();
                     },
                     "A planilha tem uma célula com mais de 32767 caracteres; nenhum programa de planilhas grava células "
                     "assim."},
        // 300 MB of rows in a zip of some hundred kilobytes: refused past the bound, not read.
        CasoRecusado{"BombaDeZip",
                     [] {
                         // 300 blocks of 1 MiB pass the 256 MB bound. The filling is spaces
                         // between the header and the end of the sheet data, so no limit on rows
                         // or cell length can stop it first: only the count of unpacked bytes
                         // does.
                         Zip z = Xlsx(QByteArray());
                         z.Compacta("xl/worksheets/sheet1.xml", QByteArray(1024 * 1024, ' '), 300,
                                    "<worksheet><sheetData>" + Cabecalho(), "</sheetData></worksheet>");
                         return z.Bytes();
                     },
                     "A planilha é grande demais para ser importada: descompactada, passa de 256 MB."},
        CasoRecusado{"LinhasAlemDoLimite",
                     [] {
                         // 1048577 is one past the last row allowed. The sheet has just two rows,
                         // so it is the row's stated number that is checked, not how many rows
                         // were read.
                         return Xlsx("<worksheet><sheetData>" + Cabecalho()
                                     + "<row r=\"1048577\"><c><v>1</v></c></row></sheetData></worksheet>")
                             .Bytes();
                     },
                     "A planilha passa de 1048576 linhas ou de 16384 colunas."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(PlanilhaPastaTest, ColunasQueFaltamTodasDitas)
{
    // Only Registro is present. The three other required columns are reported together, so the
    // person can correct the sheet in one go; optional ones such as the lot or the unit are not
    // mentioned.
    const ResultadoPlanilha r = LeArquivoPlanilha(
        Xlsx("<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Registro</t></is></c></row></sheetData></worksheet>").Bytes());
    EXPECT_EQ(Mensagens(r.falhas), (std::vector<std::string>{"A planilha não tem a coluna \"Código\".",
                                                              "A planilha não tem a coluna \"Valor Unitário\".",
                                                              "A planilha não tem a coluna \"Marca\"."}));
}

// Shared strings with runs and phonetic guides, escapes, booleans, a formula's string,
// cells without references, and more item rows than the quotation has.
TEST(PlanilhaPastaTest, TiposDeCelulaELimiteDeLinhas)
{
    // String 1 joins its two runs and leaves out the phonetic guide; _x000D_ is the format's
    // escape for a carriage return. The code in row 2 is therefore "1", a carriage return and "x".
    const QByteArray compartilhados =
        "<sst><si><t>A-</t></si><si><r><t>1</t></r><r><t>_x000D_x</t></r><rPh><t>fonética</t></rPh></si></sst>";
    // Row 2 places its cells by order, row 4 by reference, with D4 written before A4: a reader
    // that went only by order would swap the brand and the register. The formula cell must give
    // its stored result M, not its formula A1. Row 3 is skipped, so the second item must report
    // row 4.
    const QByteArray folha = "<worksheet><sheetData>" + Cabecalho()
                             + "<row r=\"2\"><c><v>7</v></c><c t=\"s\"><v>1</v></c><c t=\"b\"><v>1</v></c>"
                               "<c t=\"str\"><f>A1</f><v>M</v></c></row>"
                               "<row r=\"4\"><c r=\"D4\" t=\"s\"><v>0</v></c><c r=\"A4\"><v>8</v></c></row>"
                               "</sheetData></worksheet>";
    const ResultadoPlanilha r = LeArquivoPlanilha(Xlsx(folha, compartilhados).Bytes());
    ASSERT_TRUE(r.Ok()) << Mensagens(r.falhas).front();
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].registro, "7");
    EXPECT_EQ(r.linhas[0].codigo, "1\rx");
    EXPECT_EQ(r.linhas[0].valorUnitario, "VERDADEIRO");
    EXPECT_EQ(r.linhas[0].marca, "M");
    EXPECT_EQ(r.linhas[1].linha, 4);
    EXPECT_EQ(r.linhas[1].registro, "8");
    EXPECT_EQ(r.linhas[1].marca, "A-");

    // The second argument is the number of items in the quotation: two item rows against 1 give
    // the fault, while the same bytes without it were accepted above.
    EXPECT_EQ(Mensagens(LeArquivoPlanilha(Xlsx(folha, compartilhados).Bytes(), 1).falhas),
              std::vector<std::string>{"A planilha tem mais linhas de item do que a cotação tem itens (1); confira se "
                                       "é a planilha desta cotação."});
}

// Only the shared strings the cells name are kept: each cell still finds its own, by
// its index, whatever the order and however often it is named.
TEST(PlanilhaPastaTest, CompartilhadosPeloIndiceQueACelulaDa)
{
    // Two named strings a row: past the 65,536 indexes the list holds before it is first
    // made unique.
    constexpr int N = 34000;
    // Each text carries its own index, so a cell given a neighbour's string is noticed.
    QByteArray compartilhados = "<sst>";
    for (int k = 0; k < N; ++k) compartilhados += "<si><t>S" + QByteArray::number(k) + "</t></si>";
    compartilhados += "</sst>";
    QByteArray folha = "<worksheet><sheetData>" + Cabecalho();
    for (int l = 2; l < N + 2; ++l) {
        // Every third row names the last string, giving many repeats; the others jump about the
        // table. Rows 2 to 5 name 15838, 33999, 31676 and 5595. The largest product, 34001 * 7919,
        // is about 269 million and fits an int.
        const QByteArray k = QByteArray::number(l % 3 == 0 ? N - 1 : (l * 7919) % N);
        // The brand names the same string as the code, but with blanks around the index, which the
        // reader must ignore.
        folha += "<row r=\"" + QByteArray::number(l) + "\"><c><v>" + QByteArray::number(l) + "</v></c><c t=\"s\"><v>" + k
                 + "</v></c><c/><c t=\"s\"><v> " + k + " </v></c></row>";
    }
    // This row has no number and follows the last one. Valid indexes run from 0 to N - 1, so N is
    // the first one past the end and -1 lies before the start.
    folha += "<row><c><v>1</v></c><c t=\"s\"><v>" + QByteArray::number(N) + "</v></c><c/><c t=\"s\"><v>-1</v></c></row></sheetData></worksheet>";
    const ResultadoPlanilha r = LeArquivoPlanilha(Xlsx(folha, compartilhados).Bytes());
    ASSERT_TRUE(r.Ok()) << Mensagens(r.falhas).front();
    ASSERT_EQ(r.linhas.size(), N + 1);
    for (int l = 2; l < N + 2; ++l) {
        // Must stay the same formula as the one that built the rows. The result's position is the
        // row less 2, as the items begin at row 2.
        const QString esperado = "S" + QString::number(l % 3 == 0 ? N - 1 : (l * 7919) % N);
        ASSERT_EQ(r.linhas[l - 2].codigo, esperado) << "row " << l;
        ASSERT_EQ(r.linhas[l - 2].marca, esperado) << "row " << l;
    }
    // An index past the table, or none at all, names no text.
    EXPECT_EQ(r.linhas.last().codigo, "");
    EXPECT_EQ(r.linhas.last().marca, "");
    // A brand held as a shared string is text even though its cell stores a number, which is only
    // the index.
    EXPECT_TRUE(r.marcasNumericas.isEmpty());
}

// Damaged copies of real workbooks (bytes changed, cut, the central directory's sizes
// changed): each ends in lines or a fault with its text, never in a crash or an
// out-of-bounds read (the sanitizers watch).
TEST(PlanilhaPastaTest, PastasDanificadasTerminamEmLinhasOuFalha)
{
    // The fixed seed makes every run damage the same bytes, and the standard defines this
    // generator's output exactly, so a failing case can be repeated on another machine.
    std::mt19937 gerador(17);
    for (const char* nome : {"precos-formatados.ods", "precos-formatados.xlsx"}) {
        const QByteArray original = Dados(nome);
        // Must stop the test: the remainders below divide by the size, which an empty fixture
        // would make zero.
        ASSERT_FALSE(original.isEmpty());
        for (int k = 0; k < 400; ++k) {
            QByteArray b = original;
            // One to eight bytes are changed. A drawn byte may equal the one it replaces, so a
            // copy can come out intact; that is why lines are as acceptable as a fault.
            const int mudancas = 1 + int(gerador() % 8);
            for (int m = 0; m < mudancas; ++m) b[qsizetype(gerador() % b.size())] = char(gerador());
            // Every fifth copy is also cut, to a length from 0 to one less than the original, so
            // empty input is possible too and must give a fault.
            if (k % 5 == 0) b.truncate(qsizetype(gerador() % b.size()));
            SCOPED_TRACE(testing::Message() << nome << " caso " << k);
            const ResultadoPlanilha r = LeArquivoPlanilha(b);
            // Only an empty result with no explanation is wrong; lines and faults together are
            // accepted.
            EXPECT_FALSE(r.linhas.isEmpty() && r.falhas.isEmpty());
            for (const auto& f : r.falhas) EXPECT_FALSE(f.mensagem.isEmpty());
        }
    }
}

// ---------------------------------------------------------------------------------------
// Numbers as stored

struct CasoNumero {
    // Written as in the file, with a decimal point and perhaps an exponent, whatever the language
    // of the program.
    const char* guardado;
    const char* texto; // "" when no number
};

class TextoDoNumeroGuardadoTest : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(TextoDoNumeroGuardadoTest, QuinzeAlgarismos)
{
    // An absent result is compared as the empty string, which is how the table marks text that is
    // no number.
    const auto r = TextoDoNumeroGuardado(QString::fromLatin1(GetParam().guardado));
    EXPECT_EQ(r.value_or(QString()).toStdString(), GetParam().texto);
}

// Rounding is to 15 significant digits and trailing zeros are dropped: 0.30000000000000004 gives
// 0,3. Small numbers are written out, as 1.5E-7 shows, but a number with 17 digits before the
// comma takes an exponent. 12345678901234600 and 1.2345678901234568E+16 meet at the same text
// because they differ only after the 15th digit. "inf" is refused although number parsers such as
// Qt's accept it.
INSTANTIATE_TEST_SUITE_P(Casos, TextoDoNumeroGuardadoTest,
                         ::testing::Values(CasoNumero{"0", "0"}, CasoNumero{"1", "1"}, CasoNumero{"1234.5", "1234,5"},
                                           CasoNumero{"3.14159", "3,14159"},
                                           // What Excel writes for 0,1 + 0,2: the 15 digits shown.
                                           CasoNumero{"0.30000000000000004", "0,3"},
                                           CasoNumero{"2.0000499999999999", "2,00005"},
                                           CasoNumero{"1E5", "100000"}, CasoNumero{"-2.5", "-2,5"},
                                           CasoNumero{"0.0001", "0,0001"}, CasoNumero{"1.5E-7", "0,00000015"},
                                           CasoNumero{"999999999.99999", "999999999,99999"},
                                           CasoNumero{"12345678901234600", "1,23456789012346E+16"},
                                           CasoNumero{"1.2345678901234568E+16", "1,23456789012346E+16"},
                                           CasoNumero{"abc", ""}, CasoNumero{"inf", ""}, CasoNumero{"", ""}));

} // namespace
