/*
 * Checks the CSV price spreadsheet from both ends: the bytes EscrevePlanilha produces, and what
 * LePlanilha makes of good, odd and broken input. The helpers at the top build input bytes and
 * expected items, and turn failures into plain strings, so the tests compare whole messages in
 * order. The round-trip tests feed the writer's output to the reader, so the two must agree on
 * quoting and on the apostrophe guard. The table-driven suites share one body per topic
 * (encodings, separators, line numbers, malformed input), and the last tests hold the reader to a
 * few general rules for arbitrary bytes.
 */
#include "core/common/CodigoPagina.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Readable failures: the fields, not the object's bytes.
void PrintTo(const LinhaPlanilha& l, std::ostream* os)
{
    *os << "{linha " << l.linha;
    // PrintToString escapes control characters, so a stray CR or tab inside a field shows up in
    // the failure message instead of breaking its layout.
    for (const QString* c : {&l.registro, &l.lote, &l.sequencia, &l.codigo, &l.unidade, &l.descricao, &l.quantidade,
                             &l.valorUnitario, &l.marca})
        *os << " | " << testing::PrintToString(c->toStdString());
    *os << "}";
}

namespace {

// The UTF-8 byte order mark, which the writer puts before the header.
const QByteArray Bom("\xEF\xBB\xBF");
// The header exactly as the writer puts it out. The malformed cases build on it, so its nine names
// are what "esperadas 9 colunas" counts; a new column changes those messages and Item() too.
const std::string Cabecalho = "Registro;Lote;Sequência;Código;Unidade;Descrição;Quantidade;Valor Unitário;Marca\r\n";

// The size is passed explicitly because the UTF-16 cases contain zero bytes, where a plain C
// string would end.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// One well-formed item line of the nine-column header.
std::string Item(int n)
{
    // Item(2) gives "2;;2;C-2;UN;Item 2;1;;M": nine fields, with the lot and the unit value empty.
    // Callers pass the physical line the item will stand on, which makes the line numbers in the
    // expected messages easy to check.
    const std::string r = std::to_string(n);
    return r + ";;" + r + ";C-" + r + ";UN;Item " + r + ";1;;M\r\n";
}

// The arguments follow the field order of LinhaPlanilha, which is filled positionally, so
// reordering its fields would silently shift these values. The line number stays 0 for items about
// to be written, since it does not appear in the output.
LinhaPlanilha Linha(QString registro, QString lote, QString sequencia, QString codigo, QString unidade,
                    QString descricao, QString quantidade, QString valor, QString marca, int linha = 0)
{
    return {registro, lote, sequencia, codigo, unidade, descricao, quantidade, valor, marca, linha};
}

// Keeps order and count, so a comparison also fails on an extra, a missing or a swapped message.
std::vector<std::string> Mensagens(const QList<FalhaPlanilha>& falhas)
{
    std::vector<std::string> r;
    for (const auto& f : falhas) r.push_back(f.mensagem.toStdString());
    return r;
}

// All messages in one text, streamed after an assertion to show why a reading that should have
// worked was refused.
std::string Juntas(const QList<FalhaPlanilha>& falhas)
{
    std::string r;
    for (const auto& f : falhas) r += f.mensagem.toStdString() + "\n";
    return r;
}

// Physical line breaks in a text, as the reader counts them: CR LF, CR or LF.
int Quebras(const QString& s)
{
    // A CR followed by LF is stepped over as a pair and counts once: "a\r\n\rb\n" gives 3, one for
    // the pair, one for the lone CR and one for the last LF.
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r') {
            ++n;
            if (i + 1 < s.size() && s[i + 1] == u'\n') ++i;
        } else if (s[i] == u'\n') {
            ++n;
        }
    }
    return n;
}

// The extra physical lines an item takes up. The fields are counted one by one, not joined: a CR
// ending one field and an LF starting the next have a separator between them in the file and are
// two breaks.
int QuebrasDaLinha(const LinhaPlanilha& l)
{
    return Quebras(l.registro) + Quebras(l.lote) + Quebras(l.sequencia) + Quebras(l.codigo) + Quebras(l.unidade)
           + Quebras(l.descricao) + Quebras(l.quantidade) + Quebras(l.valorUnitario) + Quebras(l.marca);
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(PlanilhaEscritaTest, BytesEscritos)
{
    // The items cover the writer's choices. Inner quotes are doubled, and a text with a separator,
    // a line break or outer blanks is quoted. A text that a spreadsheet could take for a formula
    // gets a leading apostrophe, even when blanks come first, as in " -x". A text already starting
    // with an apostrophe gets a second one, so that the reader can take one off again. The
    // quantity "-5" is quoted but not guarded, while the code "+55" is guarded.
    const QList<LinhaPlanilha> linhas{
        Linha("1", "", "1", "A-1", "UN", "Caneta azul; ponta \"fina\"", "10", "1.234,5000", "Acme"),
        Linha("2", "1", "2", "=HYPERLINK(\"x\")", "CX", "Linha 1\r\nLinha 2", "-5", "", "@marca"),
        Linha("3", "", "", " B ", "", "Ação e coração ç", "=1+2", "", "'já"),
        Linha("4", "0002", "4", "+55", "M", "\tTabulada", "1,5", "12,5", " -x"),
        Linha("5", "", "", "A,1", "", "a\tb", "", "", "Acme, Ltda"),
    };
    const QByteArray esperado = Bom + Bytes(Cabecalho)
                                + Bytes("1;;1;A-1;UN;\"Caneta azul; ponta \"\"fina\"\"\";10;\"1.234,5000\";Acme\r\n"
                                        "2;1;2;\"'=HYPERLINK(\"\"x\"\")\";CX;\"Linha 1\r\nLinha 2\";\"-5\";;\"'@marca\"\r\n"
                                        "3;;;\" B \";;Ação e coração ç;\"'=1+2\";;\"''já\"\r\n"
                                        "4;0002;4;\"'+55\";M;\"'\tTabulada\";\"1,5\";\"12,5\";\"' -x\"\r\n"
                                        // Commas and tabs are quoted too: a spreadsheet's import
                                        // dialog may tick them as separators along with ";".
                                        "5;;;\"A,1\";;\"a\tb\";;;\"Acme, Ltda\"\r\n");
    EXPECT_EQ(EscrevePlanilha(linhas).toStdString(), esperado.toStdString());
}

// An empty list still gives the mark and the header. The reader must then answer with exactly one
// failure.
TEST(PlanilhaEscritaTest, SemItensSoCabecalho)
{
    const QByteArray b = EscrevePlanilha({});
    EXPECT_EQ(b, Bom + Bytes(Cabecalho));
    // Read back it is a spreadsheet without items, not an accepted empty import.
    EXPECT_EQ(Mensagens(LePlanilha(b).falhas), std::vector<std::string>{PlanilhaTextos::SemItens.toStdString()});
}

// ---------------------------------------------------------------------------------------
// Round trip

TEST(PlanilhaIdaEVoltaTest, TextosDificeisVoltamIguais)
{
    // Beyond the written-bytes cases, these have all three kinds of line break in one field, a
    // character outside the basic plane, an item with nothing but its record number, and fields
    // made only of apostrophes, quotes or blanks. Those are the values where taking off a guard or
    // a quote too many would lose text.
    QList<LinhaPlanilha> linhas{
        Linha("1", "", "1", "A-1", "UN", "Caneta azul; ponta \"fina\"", "10", "1.234,5000", "Acme"),
        Linha("2", "1", "2", "=HYPERLINK(\"x\")", "CX", "Linha 1\r\nLinha 2\nLinha 3\rLinha 4", "-5", "", "@marca"),
        Linha("3", "", "", " B ", "", "Ação e coração ç € ª º 😀", "=1+2", "", "'já"),
        Linha("4", "", "", "", "", "", "", "", ""),
        Linha("5", "", "", "'", "''", "'=", "'-5", "-5", "-"),
        Linha("6", "", "", "  =espaços antes", "\"", "\"\"", "  ", ";", "x;y"),
    };
    const ResultadoPlanilha r = LePlanilha(EscrevePlanilha(linhas));
    // An assertion that stops the test, because the comparison further down makes sense only for a
    // complete reading.
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    // Line 3 holds three breaks, so the next item starts four lines below it.
    const int linhaEsperada[] = {2, 3, 7, 8, 9, 10};
    // The reader fills in the line number and the items were built with 0, so the expected numbers
    // go in after writing and before the comparison.
    for (qsizetype k = 0; k < linhas.size(); ++k) linhas[k].linha = linhaEsperada[k];
    EXPECT_EQ(r.linhas, linhas);
}

TEST(PlanilhaIdaEVoltaTest, ApostrofoSoSaiOndeOEscritorOPoria)
{
    // Typed in the spreadsheet by hand: an apostrophe the writer would not have put stays.
    const ResultadoPlanilha r = LePlanilha(QByteArray("Registro;Código;Valor Unitário;Marca;Quantidade\r\n"
                                                      "1;'A-1;'12,5;'=Acme;'-5\r\n"
                                                      "2;'-1;;'' x;'=5\r\n"));
    // The reader undoes the guard only where the writer would have set it. The code "'-1" becomes
    // "-1", but the quantity "'-5" keeps its apostrophe, because the writer puts out "-5"
    // unguarded in that column. "'A-1" and "'12,5" stay as typed, and "'' x" loses just one of its
    // two apostrophes.
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0], Linha("1", "", "", "'A-1", "", "", "'-5", "'12,5", "=Acme", 2));
    EXPECT_EQ(r.linhas[1], Linha("2", "", "", "-1", "", "", "=5", "", "' x", 3));
}

TEST(PlanilhaIdaEVoltaTest, TextosAleatoriosVoltamIguais)
{
    // Characters that the quoting, the formula guard or the line counting care about.
    const QStringList alfabeto{"a", "Z", " ", ";", ",", "\"", "'", "=", "+", "-", "@", "\t", "\r", "\n",
                               "ç", "€", "😀", "1", ".", "\r\n"};
    // The fixed seed gives the same texts on each run, so a failing item can be reproduced. The
    // engine's output is set by the C++ standard, while the results of the library's distributions
    // are not; hence the plain remainder below.
    std::mt19937 gerador(20240611);
    auto texto = [&] {
        QString s;
        // From 0 to 7 pieces, so empty fields come up too. A "\r" piece may land before a "\n"
        // piece and form one CR LF, which Quebras counts once, as the reader does.
        const int tamanho = int(gerador() % 8);
        for (int k = 0; k < tamanho; ++k) s += alfabeto[qsizetype(gerador() % alfabeto.size())];
        return s;
    };
    QList<LinhaPlanilha> linhas;
    int linha = 2;
    for (int k = 0; k < 500; ++k) {
        // Braces evaluate the nine calls from left to right, so the random sequence fills the
        // fields in the same order with any compiler.
        LinhaPlanilha l{texto(), texto(), texto(), texto(), texto(), texto(), texto(), texto(), texto(), 0};
        // This has to come before the breaks are counted: replacing the record number drops any
        // line breaks that field held, and counting them would push the expected numbers of all
        // later items too far down.
        if (QString(l.registro + l.lote + l.sequencia + l.codigo + l.unidade + l.descricao + l.quantidade
                    + l.valorUnitario + l.marca).trimmed().isEmpty())
            l.registro = "1"; // a line with nothing in it is skipped on reading
        l.linha = linha;
        linha += 1 + QuebrasDaLinha(l);
        linhas.append(l);
    }
    const ResultadoPlanilha r = LePlanilha(EscrevePlanilha(linhas));
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), linhas.size());
    // Stops at the first difference, since one misplaced quote or line number could make hundreds
    // of later items differ as well.
    for (qsizetype k = 0; k < linhas.size(); ++k) ASSERT_EQ(r.linhas[k], linhas[k]) << "item " << k;
}

// ---------------------------------------------------------------------------------------
// Encodings

enum class Codificacao { Utf8ComMarca, Utf8SemMarca, Windows1252, Utf16LE, Utf16BE };

// The name becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores, and it must be unique within the suite. The same goes for the other case
// tables.
struct CasoCodificacao {
    const char* nome;
    Codificacao codificacao;
};

class PlanilhaCodificacaoTest : public ::testing::TestWithParam<CasoCodificacao> {};

TEST_P(PlanilhaCodificacaoTest, AcentosLidosIguais)
{
    // The euro sign is here on purpose to tell Windows-1252 from Latin-1: it has a byte in the
    // former and none in the latter, so decoding with the wrong one of the two would change the
    // brand.
    const QString texto = QStringLiteral("Registro;Código;Valor Unitário;Marca\r\n"
                                         "1;Ação;12,5;Pão de Açúcar €\r\n");
    QByteArray bytes;
    // The same text must give the same item whatever its encoding. Two of the five cases carry no
    // mark, so there the reader has only the bytes to go by: the accented letters are valid
    // sequences in UTF-8 and broken ones in Windows-1252.
    switch (GetParam().codificacao) {
    case Codificacao::Utf8ComMarca: bytes = Bom + texto.toUtf8(); break;
    case Codificacao::Utf8SemMarca: bytes = texto.toUtf8(); break;
    case Codificacao::Windows1252: bytes = CodigoPagina::Codifica(texto); break;
    // The encoder writes no mark unless asked to, and these two cases are about UTF-16 that
    // announces its byte order.
    case Codificacao::Utf16LE: bytes = QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(texto); break;
    case Codificacao::Utf16BE: bytes = QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(texto); break;
    }
    const ResultadoPlanilha r = LePlanilha(bytes);
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0], Linha("1", "", "", "Ação", "", "", "", "12,5", "Pão de Açúcar €", 2));
}

INSTANTIATE_TEST_SUITE_P(Casos, PlanilhaCodificacaoTest,
                         ::testing::Values(CasoCodificacao{"Utf8ComMarca", Codificacao::Utf8ComMarca},
                                           CasoCodificacao{"Utf8SemMarca", Codificacao::Utf8SemMarca},
                                           CasoCodificacao{"Windows1252", Codificacao::Windows1252},
                                           CasoCodificacao{"Utf16LEComMarca", Codificacao::Utf16LE},
                                           CasoCodificacao{"Utf16BEComMarca", Codificacao::Utf16BE}),
                         [](const auto& info) { return std::string(info.param.nome); });

// In UTF-8 the byte E9 opens a three-byte sequence, and here the input ends right after it. The
// header is spelled without accents so that this is the only byte outside ASCII and the decision
// rests on it alone.
TEST(PlanilhaCodificacaoSoltaTest, Windows1252SoNoUltimoByte)
{
    // Plain ASCII up to the last byte, a lone "é" of Windows-1252: an unfinished UTF-8
    // sequence at the very end must not pass for UTF-8.
    const ResultadoPlanilha r = LePlanilha(QByteArray("Registro;Codigo;Valor Unitario;Marca\r\n1;A;2;Caf\xE9"));
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].marca, QStringLiteral("Café"));
}

// ---------------------------------------------------------------------------------------
// Separators and headers

struct CasoSeparador {
    const char* nome;
    const char* texto;
    int primeiraLinha = 2; // where the first item is
};

class PlanilhaSeparadorTest : public ::testing::TestWithParam<CasoSeparador> {};

// All cases spell out the same two items, so one expectation serves them all. The code holds a ";"
// and the brand a ",", which means that whichever separator is in use, some field contains another
// candidate that must stay plain text.
TEST_P(PlanilhaSeparadorTest, MesmosItens)
{
    const ResultadoPlanilha r = LePlanilha(QByteArray(GetParam().texto));
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), 2);
    const int l = GetParam().primeiraLinha;
    EXPECT_EQ(r.linhas[0], Linha("1", "", "", "A;1", "", "", "", "12,5", "Acme, Ltda", l));
    EXPECT_EQ(r.linhas[1], Linha("2", "", "", "B", "", "", "", "", "", l + 1));
}

// In the comma case "A;1" stands unquoted in the data and must not be split. The case with the
// quoted first name adds a column the reader does not know, so the "x" and "y" under it must not
// turn up in any field.
INSTANTIATE_TEST_SUITE_P(
    Casos, PlanilhaSeparadorTest,
    ::testing::Values(
        CasoSeparador{"PontoEVirgula", "Registro;Código;Valor Unitário;Marca\r\n1;\"A;1\";12,5;Acme, Ltda\r\n2;B;;\r\n"},
        CasoSeparador{"Virgula", "Registro,Código,Valor Unitário,Marca\r\n1,A;1,\"12,5\",\"Acme, Ltda\"\r\n2,B,,\r\n"},
        CasoSeparador{"Tabulacao", "Registro\tCódigo\tValor Unitário\tMarca\r\n1\tA;1\t12,5\tAcme, Ltda\r\n2\tB\t\t\r\n"},
        // The ";" inside the quoted first name does not count: the separator is ",".
        CasoSeparador{"PrimeiroForaDeAspas",
                      "\"Obs; livre\",Registro,Código,Valor Unitário,Marca\r\nx,1,A;1,\"12,5\",\"Acme, Ltda\"\r\ny,2,B,,\r\n"},
        // A spreadsheet's empty rows above the header tell nothing about the separator.
        CasoSeparador{"LinhasDeSeparadoresAntesDoCabecalho",
                      ";;;;\r\n\t\t\r\nRegistro,Código,Valor Unitário,Marca\r\n1,A;1,\"12,5\",\"Acme, Ltda\"\r\n2,B,,\r\n", 4},
        CasoSeparador{"TabulacaoComVirgulasNosTextos",
                      "Registro\tCódigo\tValor Unitário\tMarca\r\n1\t\"A;1\"\t12,5\t\"Acme, Ltda\"\r\n2\tB\t\t\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(PlanilhaCabecalhoTest, NomesRedigitadosEmOutraOrdemComColunasAMais)
{
    // Names match regardless of case, accents, outer blanks and quotes, and columns may come in
    // any order. Unknown columns are dropped: the last one merely begins like the unit value, and
    // its 999 must not replace 12,5. Lot, unit and quantity are absent from this header and come
    // back empty.
    const QByteArray texto = Bytes("  codigo ;VALOR UNITARIO;Observação;marca;\"Registro\";Descricao;SEQUÊNCIA;Valor  Unitario Total\r\n"
                                   "A-1;12,5;ligar antes;Acme;7;Cadeira;3;999\r\n");
    const ResultadoPlanilha r = LePlanilha(texto);
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0], Linha("7", "", "3", "A-1", "", "Cadeira", "", "12,5", "Acme", 2));
}

TEST(PlanilhaCabecalhoTest, NomeParecidoNaoServe)
{
    // Longer and shorter variants of a name do not match. All missing columns are reported
    // together, in the order of the writer's header, and no items are read.
    const ResultadoPlanilha r = LePlanilha(QByteArray("Registro;Codigos;Valor;Marca do Item\r\n1;A;2;M\r\n"));
    EXPECT_EQ(Mensagens(r.falhas), (std::vector<std::string>{"A planilha não tem a coluna \"Código\".",
                                                "A planilha não tem a coluna \"Valor Unitário\".",
                                                "A planilha não tem a coluna \"Marca\"."}));
    EXPECT_TRUE(r.linhas.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Line numbers

struct CasoLinhas {
    const char* nome;
    const char* texto;
    std::vector<int> linhas;
};

class PlanilhaNumeroLinhaTest : public ::testing::TestWithParam<CasoLinhas> {};

// Blank lines are skipped as items but still counted as lines, so that a message can point to the
// place the user sees in a text editor.
TEST_P(PlanilhaNumeroLinhaTest, LinhaFisicaOndeOItemComeca)
{
    const ResultadoPlanilha r = LePlanilha(QByteArray(GetParam().texto));
    ASSERT_TRUE(r.Ok()) << Juntas(r.falhas);
    std::vector<int> linhas;
    for (const auto& l : r.linhas) linhas.push_back(l.linha);
    EXPECT_EQ(linhas, GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanilhaNumeroLinhaTest,
    ::testing::Values(
        CasoLinhas{"CrLf", "Registro;Código;Valor Unitário;Marca\r\n1;A;;\r\n2;B;;\r\n", {2, 3}},
        CasoLinhas{"SoLf", "Registro;Código;Valor Unitário;Marca\n1;A;;\n2;B;;\n", {2, 3}},
        CasoLinhas{"SoCr", "Registro;Código;Valor Unitário;Marca\r1;A;;\r2;B;;\r", {2, 3}},
        CasoLinhas{"SemQuebraNoFim", "Registro;Código;Valor Unitário;Marca\r\n1;A;;\r\n2;B;;", {2, 3}},
        CasoLinhas{"LinhasEmBrancoNoMeioENoFim",
                   "Registro;Código;Valor Unitário;Marca\r\n1;A;;\r\n\r\n;;;\r\n2;B;;\r\n\r\n\r\n", {2, 5}},
        CasoLinhas{"QuebrasDentroDeAspas",
                   "Registro;Código;Valor Unitário;Marca\r\n1;\"A\r\n\r\nA\";;\"x\ny\"\r\n2;B;;\r\n", {2, 6}},
        CasoLinhas{"CabecalhoDepoisDeLinhasVazias", "\n\nRegistro;Código;Valor Unitário;Marca\n1;A;;\n", {4}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------
// Malformed files

struct CasoMalformado {
    const char* nome;
    // A string and not a C pointer, because the UTF-16 cases contain zero bytes and give their
    // length. Their literals are cut after some hex escapes: without the cut, the "B" following
    // \xD8 would be read as one more hex digit.
    std::string bytes;
    // The complete list in the order reported, so a case also fails when a single fault produces a
    // second message.
    std::vector<std::string> mensagens;
    int linhasBoas; // well-formed item lines still handed back
};

class PlanilhaMalformadaTest : public ::testing::TestWithParam<CasoMalformado> {};

// A reading with faults may still hand back the items that were well formed, so a caller has to
// look at Ok() and not at whether there are items. Faults in one line leave the others in place,
// while a fault in the encoding or in the header leaves none.
TEST_P(PlanilhaMalformadaTest, MensagemClara)
{
    const auto& c = GetParam();
    const ResultadoPlanilha r = LePlanilha(Bytes(c.bytes));
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(Mensagens(r.falhas), c.mensagens);
    EXPECT_EQ(r.linhas.size(), c.linhasBoas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanilhaMalformadaTest,
    ::testing::Values(
        CasoMalformado{"Vazia", "", {"A planilha está vazia."}, 0},
        CasoMalformado{"SoMarcaUtf8", "\xEF\xBB\xBF", {"A planilha está vazia."}, 0},
        CasoMalformado{"SoLinhasEmBranco", "\r\n  \r\n\t\r\n", {"A planilha está vazia."}, 0},
        CasoMalformado{"SoCabecalho", Cabecalho, {"A planilha só tem o cabeçalho; não há nenhuma linha de item."}, 0},
        CasoMalformado{"CabecalhoELinhasEmBranco", Cabecalho + ";;;;;;;;\r\n\r\n;;;;;;;;\r\n",
                       {"A planilha só tem o cabeçalho; não há nenhuma linha de item."}, 0},
        CasoMalformado{"AspasSemFechamento",
                       Cabecalho + Item(2) + Item(3) + Item(4) + Item(5) + Item(6) + "7;;7;C;UN;\"Descrição sem fim;1;;M\r\n"
                           + Item(8),
                       {"Linha 7: aspas sem fechamento."}, 5},
        CasoMalformado{"AspasSemFechamentoNoCabecalho", "\"Registro;Código\r\n1;A\r\n", {"Linha 1: aspas sem fechamento."}, 0},
        CasoMalformado{"ColunasAMenos", Cabecalho + Item(2) + "3;;3;C;UN;D;1;M\r\n" + Item(4),
                       {"Linha 3: esperadas 9 colunas, encontradas 8."}, 2},
        CasoMalformado{"ColunasAMais", Cabecalho + "2;;2;C;UN;D;1;;M;x\r\n", {"Linha 2: esperadas 9 colunas, encontradas 10."}, 0},
        CasoMalformado{"UmaColuna", Cabecalho + "texto solto\r\n", {"Linha 2: esperadas 9 colunas, encontrada 1."}, 0},
        CasoMalformado{"VariasLinhasErradas", Cabecalho + "2;x\r\n" + Item(3) + "4;;4\r\n" + Item(5),
                       {"Linha 2: esperadas 9 colunas, encontradas 2.", "Linha 4: esperadas 9 colunas, encontradas 3."}, 2},
        CasoMalformado{"ErroDepoisDeDescricaoEmVariasLinhas", Cabecalho + "2;;2;C;UN;\"a\r\nb\r\nc\";1;;M\r\n5;;5\r\n",
                       {"Linha 5: esperadas 9 colunas, encontradas 3."}, 1},
        CasoMalformado{"TextoDepoisDasAspas", Cabecalho + "2;;2;C;UN;\"D\" x;1;;M\r\n" + Item(3),
                       {"Linha 2: há texto depois das aspas que fecham um campo."}, 1},
        // A line of nothing but separators: past a sheet's columns, refused, not held.
        CasoMalformado{"CamposDemaisAntesDoCabecalho", std::string(16384, ';') + "\r\n" + Cabecalho + Item(3),
                       {"Linha 1: a linha tem mais de 16384 campos; nenhum programa de planilhas grava linhas assim."}, 0},
        CasoMalformado{"CamposDemaisNumItem", Cabecalho + Item(2) + "3;\"a\r\nb\"" + std::string(16383, ';') + "\r\n" + Item(5),
                       {"Linha 3: a linha tem mais de 16384 campos; nenhum programa de planilhas grava linhas assim."}, 2},
        CasoMalformado{"CamposNoLimiteContados", Cabecalho + std::string(16383, ';') + "x\r\n" + Item(3),
                       {"Linha 2: esperadas 9 colunas, encontradas 16384."}, 1},
        CasoMalformado{"FaltaValorUnitario", "Registro;Código;Marca\r\n1;A;M\r\n",
                       {"A planilha não tem a coluna \"Valor Unitário\"."}, 0},
        CasoMalformado{"FaltamVarias", "Lote;Descrição\r\n1;x\r\n",
                       {"A planilha não tem a coluna \"Registro\".", "A planilha não tem a coluna \"Código\".",
                        "A planilha não tem a coluna \"Valor Unitário\".", "A planilha não tem a coluna \"Marca\"."},
                       0},
        CasoMalformado{"CabecalhoSemSeparador", "uma coisa qualquer\r\noutra\r\n",
                       {"A planilha não tem a coluna \"Registro\".", "A planilha não tem a coluna \"Código\".",
                        "A planilha não tem a coluna \"Valor Unitário\".", "A planilha não tem a coluna \"Marca\"."},
                       0},
        CasoMalformado{"ColunaRepetida", "Registro;Código;Valor Unitário;Marca;Codigo\r\n1;A;;;A\r\n",
                       {"A planilha tem a coluna \"Código\" mais de uma vez."}, 0},
        CasoMalformado{"MarcaUtf8ComBytesDeOutraCodificacao", "\xEF\xBB\xBF" + Cabecalho + Item(2) + "3;;3;C;UN;\xE7;1;;M\r\n",
                       {"Linha 3: há bytes que não são UTF-8, a codificação do resto da planilha; salve a planilha de "
                        "novo como CSV em UTF-8."}, 0},
        // Without a mark, valid sequences of more than one byte say the file is UTF-8: a
        // byte that breaks it is named, not read as Windows-1252 all over.
        CasoMalformado{"Utf8SemMarcaComByteQuebrado", Cabecalho + Item(2) + "\r\n" + "4;;4;C;UN;Caf\xC3\xA9 \xE7;1;;M\r\n",
                       {"Linha 4: há bytes que não são UTF-8, a codificação do resto da planilha; salve a planilha de "
                        "novo como CSV em UTF-8."}, 0},
        CasoMalformado{"Utf16Truncado", std::string("\xFF\xFE" "R\0e", 5),
                       {"Linha 1: há texto que não é UTF-16 válido, a codificação da planilha; salve a planilha de novo."}, 0},
        // "A\ud800B" in a brand: a lone surrogate would become "A?B" in the proposal file.
        CasoMalformado{"Utf16SurrogateSolto",
                       std::string("\xFF\xFE" "R\0;\0C\0;\0V\0;\0M\0\n\0" "1\0;\0x\0;\0\n\0" "2\0;\0x\0;\0;\0A\0\x00\xD8" "B\0", 44),
                       {"Linha 3: há texto que não é UTF-16 válido, a codificação da planilha; salve a planilha de novo."}, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------
// Any bytes end in a result or a fault

void ConfereResultadoCoerente(const ResultadoPlanilha& r)
{
    EXPECT_FALSE(r.linhas.isEmpty() && r.falhas.isEmpty());
    for (const auto& l : r.linhas) EXPECT_GE(l.linha, 2);
    for (qsizetype k = 1; k < r.falhas.size(); ++k) EXPECT_LE(r.falhas[k - 1].linha, r.falhas[k].linha);
    for (const auto& f : r.falhas) EXPECT_FALSE(f.mensagem.isEmpty());
}

TEST(PlanilhaBytesQuaisquerTest, AleatoriosDeVariosTamanhos)
{
    // Fixed seed, so a failing size and kind can be run again. The length 13 below takes in the
    // literal's closing zero byte after the twelve written ones, so NUL is among the bytes drawn.
    std::mt19937 gerador(8);
    // Random bytes of any value, and bytes drawn from what the splitter reacts to.
    const QByteArray reativos("\";\r\n,\t' a\xC3\xA9\xFF", 13);
    for (const qsizetype tamanho : {1, 2, 3, 5, 17, 256, 4096, 65536, 1 << 20}) {
        for (int tipo = 0; tipo < 3; ++tipo) {
            // Left uninitialized because the loop below fills every byte before anything reads the
            // buffer.
            QByteArray b(tamanho, Qt::Uninitialized);
            // Kind 0 takes any byte value; kinds 1 and 2 take only the reactive bytes, which reach
            // the quoting and line-break handling far more often than uniform noise would.
            for (char& c : b) c = tipo == 0 ? char(gerador()) : reativos[qsizetype(gerador() % reativos.size())];
            if (tipo == 2) b.prepend(Bytes(Cabecalho)); // past the header, into the items
            // The checks sit in a helper shared by all rounds, so without this trace a failure
            // would not say which size and kind caused it.
            SCOPED_TRACE(testing::Message() << "tamanho " << tamanho << " tipo " << tipo);
            ConfereResultadoCoerente(LePlanilha(b));
        }
    }
}

TEST(PlanilhaBytesQuaisquerTest, CheioDeNul)
{
    const ResultadoPlanilha r = LePlanilha(QByteArray(1 << 20, '\0'));
    // One failure for each required column: record, code, unit value and brand. If NUL counted as
    // blank there would be a single failure instead, the one for an empty spreadsheet.
    EXPECT_EQ(r.falhas.size(), 4); // one header field of NULs: none of the columns
    EXPECT_TRUE(r.linhas.isEmpty());
}

TEST(PlanilhaBytesQuaisquerTest, GrandeDemaisRecusadoSemLer)
{
    // One byte above the limit, the smallest size that has to be refused.
    const qsizetype tamanho = TamanhoMaximoPlanilha + 1;
    // The memory is deliberately left unwritten: the refusal must come from the size alone, before
    // any byte is looked at. Passing a view avoids a second copy of more than 256 MB, and the
    // buffer has to stay alive until the call returns.
    const auto memoria = std::make_unique_for_overwrite<char[]>(size_t(tamanho));
    const ResultadoPlanilha r = LePlanilha(QByteArrayView(memoria.get(), tamanho));
    EXPECT_EQ(Mensagens(r.falhas), std::vector<std::string>{"A planilha é grande demais para ser importada (mais de 256 MB)."});
}

} // namespace
