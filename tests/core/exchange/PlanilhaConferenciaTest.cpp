/*
 * Checks the validation of imported spreadsheet lines against a quotation's records, and the
 * refusal text built from the faults found. Lines made by hand go through ConferePlanilha with the
 * shared Codigos table, and the full list of messages is compared, so a missing, extra or
 * reordered message fails the test. Further tests cover the helpers that quote cell text and read
 * record numbers, and one takes lines through EscrevePlanilha and LePlanilha before checking them.
 * The last group feeds faults to MontaMensagemRecusa, which orders them and cuts the list at a
 * limit.
 */
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The quotation the lines are checked against.
const CodigosCotacao Codigos{{1, "A-1"}, {2, "A-2"}, {3, "000123"}, {4, " B 4 "}, {5, "%2"}, {6, "30.001"},
                              {7, "01.001"}, {8, "0001.002"}, {9, "1E5"}, {10, "12345678901234567"}};

// Converts to std::string so that whole lists can be compared with one EXPECT_EQ and a mismatch
// prints readable text. The order of the faults is kept, which makes it part of what the tests
// demand.
std::vector<std::string> Mensagens(const QList<FalhaPlanilha>& falhas)
{
    std::vector<std::string> r;
    for (const auto& f : falhas) r.push_back(f.mensagem.toStdString());
    return r;
}

// The line number is given apart from the position in the list, since it is what the messages
// quote. Omitted value and brand stay null strings, which the check accepts as blank. Description
// and quantity are left unset because no case here depends on them.
LinhaPlanilha Item(int linha, QString registro, QString codigo, QString valor = {}, QString marca = {})
{
    LinhaPlanilha l;
    l.linha = linha;
    l.registro = registro;
    l.codigo = codigo;
    l.valorUnitario = valor;
    l.marca = marca;
    return l;
}

// One spreadsheet line with the exact messages it must produce, in order. The texts are UTF-8 and
// are decoded in the test body; nome becomes the test's suffix, so it must be unique within its
// suite and hold only letters, digits or underscores.
struct CasoLinha {
    const char* nome;
    const char* registro;
    const char* codigo;
    const char* valor;
    const char* marca;
    std::vector<std::string> mensagens; // empty: the line is accepted
};

class PlanilhaConferenciaLinhaTest : public ::testing::TestWithParam<CasoLinha> {};

// The list holds a single line numbered 7, so a message that used the list index instead of the
// line's own number would not match. Both suites below share this body: accepted lines simply
// expect an empty list.
TEST_P(PlanilhaConferenciaLinhaTest, Motivos)
{
    const auto& c = GetParam();
    const QList<LinhaPlanilha> linhas{Item(7, QString::fromUtf8(c.registro), QString::fromUtf8(c.codigo),
                                           QString::fromUtf8(c.valor), QString::fromUtf8(c.marca))};
    EXPECT_EQ(Mensagens(ConferePlanilha(linhas, Codigos)), c.mensagens);
}

// Codes match by trimmed text or, when both sides read as numbers, by value: "000123" accepts 123,
// and "0001.002" accepts 1002 because its point groups thousands. Numbers are compared at fifteen
// significant digits, which is why 12345678901234567 accepts 1,23456789012346E+016. For unit
// values the nine-digit limit counts only the integer part without leading zeros, so
// 0000123456789,5 passes. The brand limit counts characters, not bytes: 27 "ç" fit although they
// take 54 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Aceitas, PlanilhaConferenciaLinhaTest,
    ::testing::Values(
        CasoLinha{"TudoEmBrancoMenosORegistro", "1", "A-1", "", "", {}},
        CasoLinha{"ValorEmBranco", "1", "A-1", "   ", "Acme", {}},
        CasoLinha{"ValorSimples", "1", "A-1", "12,5", "Acme", {}},
        CasoLinha{"ValorComoAGradeEscreve", "1", "A-1", "1.234.567,8900", "Acme", {}},
        CasoLinha{"ValorNoveDigitos", "1", "A-1", "999999999,99999", "", {}},
        CasoLinha{"ZerosAEsquerdaNaoContam", "1", "A-1", "0000123456789,5", "", {}},
        CasoLinha{"ValorMilharSemVirgula", "1", "A-1", "1.234", "", {}},
        CasoLinha{"ValorZero", "1", "A-1", "0", "", {}},
        CasoLinha{"ZeroComSinal", "1", "A-1", "-0,00", "", {}},
        CasoLinha{"ValorComBrancosEmVolta", "1", "A-1", " 12,5 ", "", {}},
        CasoLinha{"RegistroComZerosEBrancos", " 0002 ", "A-2", "", "", {}},
        CasoLinha{"CodigoComBrancos", "4", "B 4", "", "", {}},
        CasoLinha{"CodigoNumericoSemZerosAEsquerda", "3", "123", "", "", {}},
        CasoLinha{"CodigoComPorcento", "5", "%2", "", "", {}},
        // Codes as a spreadsheet program reads a CSV back: numbers in the Brazilian way.
        CasoLinha{"CodigoComPontoLidoComoNumero", "6", "30001", "", "", {}},
        CasoLinha{"CodigoComPontoMostradoAgrupado", "6", "30.001", "", "", {}},
        CasoLinha{"CodigoComZeroEPonto", "7", "1001", "", "", {}},
        CasoLinha{"CodigoComZerosEPonto", "8", "1002", "", "", {}},
        CasoLinha{"CodigoCientificoMostradoPeloLibreOffice", "9", "1,00E+05", "", "", {}},
        CasoLinha{"CodigoCientificoLidoComoNumero", "9", "100000", "", "", {}},
        CasoLinha{"Codigo17DigitosComOs15QuePlanilhaGuarda", "10", "1,23456789012346E+016", "", "", {}},
        CasoLinha{"Codigo17DigitosComPontoDecimal", "10", "1.23456789012346E+16", "", "", {}},
        CasoLinha{"CodigoNumericoEmCientifico", "3", "1,23E+02", "", "", {}},
        CasoLinha{"Marca27", "1", "A-1", "", "123456789012345678901234567", {}},
        CasoLinha{"Marca27ComBrancosEmVolta", "1", "A-1", "", "  123456789012345678901234567  ", {}},
        CasoLinha{"Marca27Acentuada", "1", "A-1", "", "ççççççççççççççççççççççççççç", {}},
        CasoLinha{"MarcaComEuroECedilha", "1", "A-1", "", "Café € Ltda", {}},
        CasoLinha{"ValorEmReais", "1", "A-1", "R$ 1.234,56", "", {}},
        CasoLinha{"ValorEmReaisSemBranco", "1", "A-1", "R$10", "", {}},
        CasoLinha{"ValorEmReaisComBrancoDuro", "1", "A-1", "R$\u00A012,5", "", {}},
        CasoLinha{"ValorComMaisDeQuatroDecimais", "1", "A-1", "3,14159265", "", {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Messages for one line come in the order record, code, value, brand, and one fault does not stop
// the later checks. The exception is the code: with an unknown or malformed record there is
// nothing to compare it with, so no code message appears. Quoted text may be normalised first:
// record "0012" is reported as 12, and "R$ -5" is quoted as "-5" because the currency prefix is
// removed before the sign is looked at. In the last case the brand is a lone carriage return,
// which raises no complaint.
INSTANTIATE_TEST_SUITE_P(
    Recusadas, PlanilhaConferenciaLinhaTest,
    ::testing::Values(
        CasoLinha{"RegistroInexistente", "12", "A-1", "", "", {"Linha 7: registro 12 não existe na cotação."}},
        CasoLinha{"RegistroZero", "0", "A-1", "", "", {"Linha 7: registro 0 não existe na cotação."}},
        CasoLinha{"RegistroComZerosInexistente", "0012", "A-1", "", "", {"Linha 7: registro 12 não existe na cotação."}},
        CasoLinha{"RegistroEnorme", "99999999999999999999999", "A-1", "", "",
                  {"Linha 7: registro 99999999999999999999999 não existe na cotação."}},
        CasoLinha{"RegistroVazio", "  ", "A-1", "", "", {"Linha 7: falta o número do registro."}},
        CasoLinha{"RegistroComLetra", "3a", "A-1", "", "", {"Linha 7: registro \"3a\" não é um número inteiro."}},
        CasoLinha{"RegistroComVirgula", "1,0", "A-1", "", "", {"Linha 7: registro \"1,0\" não é um número inteiro."}},
        CasoLinha{"RegistroNegativo", "-1", "A-1", "", "", {"Linha 7: registro \"-1\" não é um número inteiro."}},
        CasoLinha{"CodigoDiferente", "2", "A-1", "", "",
                  {"Linha 7: o código \"A-1\" não confere com o do registro 2 (\"A-2\")."}},
        CasoLinha{"CodigoVazio", "1", "", "", "", {"Linha 7: o código \"\" não confere com o do registro 1 (\"A-1\")."}},
        CasoLinha{"CodigoDiferenteSoNaCaixa", "1", "a-1", "", "",
                  {"Linha 7: o código \"a-1\" não confere com o do registro 1 (\"A-1\")."}},
        CasoLinha{"CodigoComPorcentoDiferente", "5", "%1", "", "",
                  {"Linha 7: o código \"%1\" não confere com o do registro 5 (\"%2\")."}},
        CasoLinha{"CodigoNumericoDiferente", "3", "1230", "", "",
                  {"Linha 7: o código \"1230\" não confere com o do registro 3 (\"000123\")."}},
        CasoLinha{"CodigoComPontoDeOutroNumero", "6", "30002", "", "",
                  {"Linha 7: o código \"30002\" não confere com o do registro 6 (\"30.001\")."}},
        CasoLinha{"CodigoCientificoDeOutroNumero", "9", "1,01E+05", "", "",
                  {"Linha 7: o código \"1,01E+05\" não confere com o do registro 9 (\"1E5\")."}},
        CasoLinha{"CodigoCientificoComoNumeroVizinho", "9", "100001", "", "",
                  {"Linha 7: o código \"100001\" não confere com o do registro 9 (\"1E5\")."}},
        CasoLinha{"Codigo17DigitosArredondadoDiferente", "10", "1,23456789012345E+16", "", "",
                  {"Linha 7: o código \"1,23456789012345E+16\" não confere com o do registro 10 (\"12345678901234567\")."}},
        CasoLinha{"CodigoDeTextoNaoViraNumero", "1", "1E5", "", "",
                  {"Linha 7: o código \"1E5\" não confere com o do registro 1 (\"A-1\")."}},
        CasoLinha{"ValorDuasVirgulas", "1", "A-1", "12,3,4", "", {"Linha 7: valor unitário \"12,3,4\" não é um número."}},
        CasoLinha{"SoMoeda", "1", "A-1", "R$", "", {"Linha 7: valor unitário \"R$\" não é um número."}},
        CasoLinha{"OutraMoeda", "1", "A-1", "US$ 10,00", "", {"Linha 7: valor unitário \"US$ 10,00\" não é um número."}},
        CasoLinha{"MoedaDepoisDoNumero", "1", "A-1", "10,00 R$", "", {"Linha 7: valor unitário \"10,00 R$\" não é um número."}},
        CasoLinha{"EmReaisNegativo", "1", "A-1", "R$ -5", "", {"Linha 7: valor unitário \"-5\" é negativo."}},
        CasoLinha{"MarcaComEmoji", "1", "A-1", "", "Acme 😀",
                  {"Linha 7: a marca tem o caractere \"😀\", que o arquivo da proposta não pode guardar."}},
        CasoLinha{"MarcaComLetraGrega", "1", "A-1", "", "Ωmega",
                  {"Linha 7: a marca tem o caractere \"Ω\", que o arquivo da proposta não pode guardar."}},
        CasoLinha{"ValorEmNotacaoCientifica", "1", "A-1", "1,5E+3", "", {"Linha 7: valor unitário \"1,5E+3\" não é um número."}},
        CasoLinha{"ValorNegativo", "1", "A-1", "-5", "", {"Linha 7: valor unitário \"-5\" é negativo."}},
        CasoLinha{"ValorDezDigitos", "1", "A-1", "1234567890", "",
                  {"Linha 7: valor unitário com mais de nove dígitos antes da vírgula."}},
        CasoLinha{"ValorDezDigitosAgrupados", "1", "A-1", "1.234.567.890,00", "",
                  {"Linha 7: valor unitário com mais de nove dígitos antes da vírgula."}},
        CasoLinha{"ValorComPontoDecimal", "1", "A-1", "12.5", "",
                  {"Linha 7: valor unitário \"12.5\" tem ponto fora da separação de milhares; os decimais vão depois da vírgula."}},
        CasoLinha{"ValorComPontoDeMilharTorto", "1", "A-1", "12.34,5", "",
                  {"Linha 7: valor unitário \"12.34,5\" tem ponto fora da separação de milhares; os decimais vão depois da vírgula."}},
        CasoLinha{"ValorComPontoNoInicio", "1", "A-1", ".5", "",
                  {"Linha 7: valor unitário \".5\" tem ponto fora da separação de milhares; os decimais vão depois da vírgula."}},
        CasoLinha{"Marca28", "1", "A-1", "", "1234567890123456789012345678", {"Linha 7: a marca tem 28 caracteres; o máximo é 27."}},
        CasoLinha{"Marca31Acentuada", "1", "A-1", "", "Indústria e Comércio de Peças SA",
                  {"Linha 7: a marca tem 32 caracteres; o máximo é 27."}},
        CasoLinha{"MarcaComQuebraDeLinha", "1", "A-1", "", "Acme\nPeças",
                  {"Linha 7: a marca tem quebra de linha, tabulação ou outro caractere de controle."}},
        CasoLinha{"MarcaComTabulacao", "1", "A-1", "", "Acme\tPeças",
                  {"Linha 7: a marca tem quebra de linha, tabulação ou outro caractere de controle."}},
        CasoLinha{"TresProblemasNaMesmaLinha", "2", "X", "abc", "1234567890123456789012345678",
                  {"Linha 7: o código \"X\" não confere com o do registro 2 (\"A-2\").",
                   "Linha 7: valor unitário \"abc\" não é um número.", "Linha 7: a marca tem 28 caracteres; o máximo é 27."}},
        // A cell of thousands of characters is quoted by its first 60.
        CasoLinha{"ValorLongoCitadoPeloInicio", "1", "A-1",
                  "1234567890abcdefghij1234567890abcdefghij1234567890abcdefghijEXTRA", "",
                  {"Linha 7: valor unitário \"1234567890abcdefghij1234567890abcdefghij1234567890abcdefghij...\" não é um "
                   "número."}},
        CasoLinha{"CodigoLongoCitadoPeloInicio", "1",
                  "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXYYYY", "", "",
                  {"Linha 7: o código \"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...\" não confere com "
                   "o do registro 1 (\"A-1\")."}},
        CasoLinha{"RegistroLongoCitadoPeloInicio", "1234567890123456789012345678901234567890123456789012345678901", "A-1", "",
                  "", {"Linha 7: registro 123456789012345678901234567890123456789012345678901234567890... não existe na cotação."}},
        CasoLinha{"RegistroRuimAindaConfereValorEMarca", "x", "A-1", "-1", "\r",
                  {"Linha 7: registro \"x\" não é um número inteiro.", "Linha 7: valor unitário \"-1\" é negativo."}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Holds QString rather than C strings because the boundary cases are built by repetition and must
// be counted in UTF-16 units.
struct CasoCitado {
    const char* nome;
    QString texto;
    QString citado;
};

class CitaTextoTest : public ::testing::TestWithParam<CasoCitado> {};

// The limit applies to the quoted characters alone; the three dots come on top, so 61 letters give
// a result of 63 units.
TEST_P(CitaTextoTest, SessentaCaracteres) { EXPECT_EQ(CitaTexto(GetParam().texto), GetParam().citado); }

// Lies outside the basic plane and so takes two UTF-16 units. A cut made by counting units would
// keep only 30 of these instead of 60.
const QString Emoji = QStringLiteral("😀");

// Exactly sixty characters come back whole, with no dots; the sixty-first triggers the cut. In
// ParNaFronteira, 59 letters plus the pair make sixty characters in 61 units, so the pair is kept
// and only the "b" gives way to the dots.
INSTANTIATE_TEST_SUITE_P(
    Casos, CitaTextoTest,
    ::testing::Values(CasoCitado{"Curto", "abc", "abc"}, CasoCitado{"Vazio", "", ""},
                      CasoCitado{"Sessenta", QString(60, u'a'), QString(60, u'a')},
                      CasoCitado{"SessentaEUm", QString(61, u'a'), QString(60, u'a') + "..."},
                      // A pair of surrogates is one character, and never cut in two.
                      CasoCitado{"SessentaPares", Emoji.repeated(60), Emoji.repeated(60)},
                      CasoCitado{"SessentaEUmPares", Emoji.repeated(61), Emoji.repeated(60) + "..."},
                      CasoCitado{"ParNaFronteira", QString(59, u'a') + Emoji + "b", QString(59, u'a') + Emoji + "..."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(PlanilhaConferenciaTest, RegistroRepetidoApontaAPrimeiraLinha)
{
    // Record 4 appears three times, once as "04", to show that repetition is judged by the number
    // and not by the text. The line numbers have gaps so that they cannot be confused with
    // positions in the list.
    const QList<LinhaPlanilha> linhas{Item(2, "1", "A-1"), Item(6, "4", "B 4"), Item(8, "2", "A-2"),
                                      Item(11, "04", "B 4"), Item(12, "4", "B 4")};
    EXPECT_EQ(Mensagens(ConferePlanilha(linhas, Codigos)),
              (std::vector<std::string>{"Linha 11: o registro 4 aparece de novo (já na linha 6).",
                                        "Linha 12: o registro 4 aparece de novo (já na linha 6)."}));
}

// Thirty faults exceed the ten that the refusal message lists by default, which shows that the
// check itself does not shorten its result; cutting is left to MontaMensagemRecusa.
TEST(PlanilhaConferenciaTest, TodasAsLinhasConferidasEmOrdem)
{
    QList<LinhaPlanilha> linhas;
    // Records 100 to 129 are not in Codigos, whose keys end at 10. The code "Z" matches nothing
    // either, yet each line yields one fault, since the code is not compared when the record is
    // unknown.
    for (int k = 0; k < 30; ++k) linhas.append(Item(2 + k, QString::number(100 + k), "Z"));
    // A valid line after thirty bad ones must add nothing, so the count stays at 30 for 31 lines.
    linhas.append(Item(32, "1", "A-1", "12,5", "Acme"));
    const QList<FalhaPlanilha> falhas = ConferePlanilha(linhas, Codigos);
    // Has to be an ASSERT: the loop below indexes thirty entries and would run past the end of a
    // shorter list.
    ASSERT_EQ(falhas.size(), 30);
    for (int k = 0; k < 30; ++k) {
        // The numeric field is checked besides the text because ordering by line needs the number
        // itself, not the one written inside the message.
        EXPECT_EQ(falhas[k].linha, 2 + k);
        EXPECT_EQ(falhas[k].mensagem, QStringLiteral("Linha %1: registro %2 não existe na cotação.").arg(2 + k).arg(100 + k));
    }
}

TEST(PlanilhaConferenciaTest, LeRegistro)
{
    // Outer blanks and leading zeros are dropped, so differently padded cells lead to the same
    // record.
    EXPECT_EQ(LeRegistro(u"  0042 "), 42);
    EXPECT_EQ(LeRegistro(u"999999999999999999"), 999999999999999999LL);
    // Longer than any 64-bit integer, yet valid: the size limit concerns the value, not the number
    // of digits typed.
    EXPECT_EQ(LeRegistro(u"0000000000000000000000001"), 1);
    EXPECT_EQ(LeRegistro(u"9999999999999999999"), std::nullopt); // does not fit
    // A blank between digits makes the text invalid instead of being skipped; otherwise "4 2"
    // would silently point to record 42.
    EXPECT_EQ(LeRegistro(u"4 2"), std::nullopt);
    // No sign is accepted, not even a plus: the text must consist of digits only.
    EXPECT_EQ(LeRegistro(u"+1"), std::nullopt);
    EXPECT_EQ(LeRegistro(u""), std::nullopt);
}

// What is exported from a quotation comes back without a fault, values as the grid shows them.
TEST(PlanilhaConferenciaTest, PlanilhaExportadaVoltaSemFalhas)
{
    // One line is built for each record in the table, so the codes with points, a percent sign, an
    // exponent or leading zeros all make the trip through the file.
    QList<LinhaPlanilha> exportadas;
    for (auto it = Codigos.cbegin(); it != Codigos.cend(); ++it) {
        LinhaPlanilha l;
        l.registro = QString::number(it.key());
        // The " B 4 " of the table goes out as "B 4" and must still match when it returns, which
        // relies on the check ignoring outer blanks.
        l.codigo = it.value().trimmed();
        // Semicolon, quotes and a line break are the characters that can break a CSV row. If the
        // writer or the reader mishandled them, this record would split into extra fields or
        // lines.
        l.descricao = QStringLiteral("=Descrição; com \"aspas\"\r\ne quebra");
        l.quantidade = QStringLiteral("1.000");
        // Odd records carry a value with grouped thousands and four decimals, and even ones carry
        // none, so both a filled and a blank value cell are exercised.
        l.valorUnitario = it.key() % 2 ? QStringLiteral("1.234,5000") : QString();
        l.marca = QStringLiteral("-Marca; \"X\"");
        exportadas.append(l);
    }
    const ResultadoPlanilha lida = LePlanilha(EscrevePlanilha(exportadas));
    ASSERT_TRUE(lida.Ok());
    // Comes before the check because a row split at the embedded line break, or a lost one, shows
    // up here as a wrong count.
    ASSERT_EQ(lida.linhas.size(), exportadas.size());
    // Only the absence of faults is demanded here. The returned fields are not compared with the
    // exported ones, so a changed description would pass unnoticed by this test.
    EXPECT_TRUE(ConferePlanilha(lida.linhas, Codigos).isEmpty());
}

// ---------------------------------------------------------------------------------------
// The refusal message

QList<FalhaPlanilha> FalhasNasLinhas(int quantas)
{
    // Fault k lies on line k + 2 and has reason "motivo k.", so an expected message can be
    // computed from k alone. Only the reason is passed to NaLinha; the "Linha n: " prefix that
    // appears in the final text is not written by the caller.
    QList<FalhaPlanilha> falhas;
    for (int k = 0; k < quantas; ++k) falhas.append(FalhaPlanilha::NaLinha(2 + k, QStringLiteral("motivo %1.").arg(k)));
    return falhas;
}

TEST(PlanilhaMensagemRecusaTest, PoucasFalhasTodasListadas)
{
    // Lines are joined by single breaks, with none after the last one.
    EXPECT_EQ(MontaMensagemRecusa(FalhasNasLinhas(2)),
              QStringLiteral("A planilha não foi importada. Corrija as linhas abaixo e tente de novo:\n"
                             "Linha 2: motivo 0.\n"
                             "Linha 3: motivo 1."));
}

TEST(PlanilhaMensagemRecusaTest, DezPrimeirasEQuantasFaltam)
{
    // Starts with the heading and no trailing break, because each fault added below brings its own
    // leading "\n". The finished string serves both expectations.
    QString esperada = QStringLiteral("A planilha não foi importada. Corrija as linhas abaixo e tente de novo:");
    for (int k = 0; k < 10; ++k) esperada += QStringLiteral("\nLinha %1: motivo %2.").arg(2 + k).arg(k);
    // Ten faults fill the default limit exactly, and no closing count may appear.
    EXPECT_EQ(MontaMensagemRecusa(FalhasNasLinhas(10)), esperada);
    // With thirteen, the first ten are unchanged and the rest are only counted: 13 - 10 = 3.
    EXPECT_EQ(MontaMensagemRecusa(FalhasNasLinhas(13)), esperada + QStringLiteral("\n... e mais 3 problema(s)."));
}

// Faults from different sources arrive in any order; the message sorts them by line before
// applying the limit. Cutting first would keep whichever came first in the list and could hide the
// earliest lines.
TEST(PlanilhaMensagemRecusaTest, FalhasDoLeitorEDaConferenciaJuntasPorLinha)
{
    // The reader's faults (a malformed line, one of the file) and the check's, passed together.
    QList<FalhaPlanilha> falhas{FalhaPlanilha::NaLinha(9, "b."), FalhaPlanilha::NaLinha(4, "a.")};
    falhas.append(FalhaPlanilha::NaLinha(9, "c."));
    // Has no line number and gets no "Linha" prefix. It is added last but must be printed first.
    falhas.append(FalhaPlanilha::DoArquivo("Do arquivo."));
    EXPECT_EQ(MontaMensagemRecusa(falhas, 3),
              QStringLiteral("A planilha não foi importada. Corrija as linhas abaixo e tente de novo:\n"
                             "Do arquivo.\nLinha 4: a.\nLinha 9: b.\n... e mais 1 problema(s)."));
}

} // namespace
