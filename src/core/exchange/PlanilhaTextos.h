/*
 * Holds the Portuguese wording and the header names that the spreadsheet code shares, as constants
 * that need no setup call, plus one test on a file name. The code that reports a fault fills %1,
 * %2 and %3 with QString::arg, so the numbers and their meaning are a contract with the callers:
 * words may move around them, but swapping two changes what the user reads. Faults that open with
 * a small letter are worded to follow PrefixoLinha; those that open with a capital stand alone.
 */
#pragma once

#include <QString>
#include <QStringView>

// Every text of the price spreadsheet, in one place: its column names and the faults its
// reader and its check report. A fault tied to a line starts with "Linha N: ".
namespace PlanilhaTextos {

// The columns, in the order they are written.
inline const QString ColRegistro = QStringLiteral("Registro");
// Changing a name here changes both the header written and the one recognised, so spreadsheets
// saved under the old name would lose that column. No two names may become equal once case and
// accents are dropped, or the loose match would take the first in the table.
inline const QString ColLote = QStringLiteral("Lote");
inline const QString ColSequencia = QStringLiteral("Sequência");
inline const QString ColCodigo = QStringLiteral("Código");
inline const QString ColUnidade = QStringLiteral("Unidade");
inline const QString ColDescricao = QStringLiteral("Descrição");
inline const QString ColQuantidade = QStringLiteral("Quantidade");
inline const QString ColValorUnitario = QStringLiteral("Valor Unitário");
inline const QString ColMarca = QStringLiteral("Marca");

// Only a workbook of Excel or CSV text is written: CSV under an OpenDocument name would open
// as a damaged sheet, or as one column of text.
inline const QString OdsNaoGravada = QStringLiteral(
    "A planilha não foi gravada: %1 pede uma planilha do LibreOffice (.ods), que este programa não grava. "
    "Use um nome terminado em .xlsx (pasta de trabalho do Excel, que o LibreOffice também abre) ou em .csv.");
// Judges by the name alone, without opening the file: "Precos.ODS" gives true, "precos.ods.csv"
// false.
inline bool NomeOds(QStringView caminho)
{
    return caminho.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
}

// Faults of the file as a whole.
inline const QString Vazia = QStringLiteral("A planilha está vazia.");
// Reported only when the header was read without fault and no item line followed, blank lines not
// counting.
inline const QString SemItens = QStringLiteral("A planilha só tem o cabeçalho; não há nenhuma linha de item.");
// %1 is in units of 1024 * 1024 bytes: LePlanilha passes 268435456 / 1048576, which is 256.
inline const QString GrandeDemais = QStringLiteral("A planilha é grande demais para ser importada (mais de %1 MB).");
inline const QString MarcaUtf8Invalida = QStringLiteral(
    "A planilha começa com a marca de UTF-8, mas tem bytes que não são UTF-8.");
inline const QString Utf16Invalido = QStringLiteral(
    "A planilha começa com a marca de UTF-16, mas tem bytes que não são UTF-16.");
// %1 is the name from the column table, since the header has none to quote.
inline const QString FaltaColuna = QStringLiteral("A planilha não tem a coluna \"%1\".");
// Headers that match loosely count as the same: "Código" beside "CODIGO" is reported here, as
// "Código".
inline const QString ColunaRepetida = QStringLiteral("A planilha tem a coluna \"%1\" mais de uma vez.");
// %1 is the limit, not the number of lines found, since the reading stops at the first line past
// it.
inline const QString LinhasDemais = QStringLiteral(
    "A planilha tem mais linhas de item do que a cotação tem itens (%1); confira se é a planilha desta cotação.");

// Faults of a workbook as a whole.
inline const QString PastaNaoPlanilha = QStringLiteral(
    "O arquivo é compactado (zip), mas não é uma planilha do Excel (.xlsx) nem do LibreOffice (.ods).");
inline const QString PastaXls = QStringLiteral(
    "Planilhas do Excel 97-2003 (.xls) não são aceitas: salve a planilha como pasta de trabalho do Excel (.xlsx), "
    "do LibreOffice (.ods) ou como CSV.");
inline const QString PastaDanificada = QStringLiteral(
    "A planilha está danificada ou incompleta: não foi possível ler a parte \"%1\" de dentro dela.");
inline const QString PastaXmlInvalido = QStringLiteral(
    "A planilha está danificada: a parte \"%1\" não é um XML válido (linha %2 dessa parte).");
inline const QString PastaGrandeDemais = QStringLiteral(
    "A planilha é grande demais para ser importada: descompactada, passa de %1 MB.");
inline const QString PastaTextoDemais = QStringLiteral(
    "A planilha é grande demais para ser importada: o texto das células passa de %1 MB.");
// %1 is the number of levels and %2 the part, unlike PastaXmlInvalido, where the part is %1.
inline const QString PastaAninhada = QStringLiteral(
    "A planilha tem elementos aninhados demais (mais de %1 níveis) na parte \"%2\"; não parece ter sido gravada "
    "por um programa de planilhas.");
inline const QString CelulaLonga = QStringLiteral(
    "A planilha tem uma célula com mais de %1 caracteres; nenhum programa de planilhas grava células assim.");
inline const QString PastaSemPlanilha = QStringLiteral("A pasta de trabalho não tem nenhuma planilha.");
inline const QString PastaLinhasDemais = QStringLiteral("A planilha passa de %1 linhas ou de %2 colunas.");

// Faults of one line; %1 is the line number.
inline const QString PrefixoLinha = QStringLiteral("Linha %1: ");
inline const QString AspasSemFechamento = QStringLiteral("aspas sem fechamento.");
inline const QString TextoAposAspas = QStringLiteral("há texto depois das aspas que fecham um campo.");
// %1 is the header's width and %2 the row's: 9 and 7 give "esperadas 9 colunas, encontradas 7." A
// row of one field uses ColunasErradasUma, for the singular.
inline const QString ColunasErradas = QStringLiteral("esperadas %1 colunas, encontradas %2.");
inline const QString CamposDemais = QStringLiteral(
    "a linha tem mais de %1 campos; nenhum programa de planilhas grava linhas assim.");
inline const QString ColunasErradasUma = QStringLiteral("esperadas %1 colunas, encontrada 1.");
inline const QString Utf8Invalido = QStringLiteral(
    "há bytes que não são UTF-8, a codificação do resto da planilha; salve a planilha de novo como CSV em UTF-8.");
inline const QString Utf16Invalido2 = QStringLiteral(
    "há texto que não é UTF-16 válido, a codificação da planilha; salve a planilha de novo.");
inline const QString ValorData = QStringLiteral("valor unitário é uma data (%1), não um número.");

inline const QString FaltaRegistro = QStringLiteral("falta o número do registro.");
inline const QString RegistroNaoInteiro = QStringLiteral("registro \"%1\" não é um número inteiro.");
inline const QString RegistroInexistente = QStringLiteral("registro %1 não existe na cotação.");
// %2 is the earlier line with the same record; the line being refused is named by the prefix.
inline const QString RegistroRepetido = QStringLiteral("o registro %1 aparece de novo (já na linha %2).");
// %1 is the code in the spreadsheet, %2 the record and %3 the code expected for it. A text from a
// file may itself hold "%2", which chained arg calls would replace; one arg call with all the
// strings fills them in a single pass.
inline const QString CodigoDiferente = QStringLiteral("o código \"%1\" não confere com o do registro %2 (\"%3\").");
inline const QString ValorNaoNumero = QStringLiteral("valor unitário \"%1\" não é um número.");
inline const QString ValorNegativo = QStringLiteral("valor unitário \"%1\" é negativo.");
inline const QString ValorPontoDecimal = QStringLiteral(
    "valor unitário \"%1\" tem ponto fora da separação de milhares; os decimais vão depois da vírgula.");
inline const QString ValorDigitosDemais = QStringLiteral("valor unitário com mais de nove dígitos antes da vírgula.");
inline const QString MarcaLonga = QStringLiteral("a marca tem %1 caracteres; o máximo é %2.");
inline const QString MarcaControle = QStringLiteral("a marca tem quebra de linha, tabulação ou outro caractere de controle.");
inline const QString MarcaForaDoCodigo = QStringLiteral(
    "a marca tem o caractere \"%1\", que o arquivo da proposta não pode guardar.");
inline const QString LoteInalcancavel = QStringLiteral(
    "o registro %1 é do lote %2, que não está na lista de lotes (os lotes da cotação devem começar em 1 e seguir em "
    "ordem); o valor e a marca não seriam guardados.");
inline const QString SemLoteInalcancavel = QStringLiteral(
    "o registro %1 não pertence a nenhum lote da lista; o valor e a marca não seriam guardados.");
// A quotation with lots keeps its unit values with three decimals.
inline const QString ValorLoteZerado = QStringLiteral(
    "valor unitário \"%1\" fica zero com as três casas decimais que a proposta com lotes guarda; o preço se perderia.");
// Rounding can add a digit: 999999999,9996 has nine before the comma, but with three decimals
// becomes 1000000000,000, which has ten. %1 is the value as given, %2 as it would be kept.
inline const QString ValorLoteAlemDoSuportado = QStringLiteral(
    "valor unitário \"%1\" fica %2 com as três casas decimais que a proposta com lotes guarda: mais de nove dígitos "
    "antes da vírgula.");
// Opens with a capital because it concerns a whole lot and not one line; the lines involved go
// into %2.
inline const QString LoteMarcaSemValor = QStringLiteral(
    "O lote %1 recebe marca, mas nenhum valor (linha(s) %2): um lote de valor zero não é guardado, e as marcas se "
    "perderiam. Informe os valores do lote ou deixe as marcas em branco.");

// Added to the import's summary: brands the workbook stored as numbers or dates.
inline const QString MarcasNumericas = QStringLiteral(
    "Confira a marca da(s) linha(s) %1: a planilha guardou essa marca como número ou data, e ela foi importada "
    "como a planilha a mostra (\"007\" digitado numa célula de formato geral fica \"7\").");
// A fragment without a full stop, to close a shortened list inside a longer sentence;
// MaisProblemas is a sentence of its own.
inline const QString MaisLinhas = QStringLiteral("e mais %1");

// The refusal the screen shows.
inline const QString Recusa = QStringLiteral("A planilha não foi importada. Corrija as linhas abaixo e tente de novo:");
inline const QString MaisProblemas = QStringLiteral("... e mais %1 problema(s).");

} // namespace PlanilhaTextos
