#pragma once

#include <QString>
#include <QStringView>

// Every text of the price spreadsheet, in one place: its column names and the faults its
// reader and its check report. A fault tied to a line starts with "Linha N: ".
namespace PlanilhaTextos {

// The columns, in the order they are written.
inline const QString ColRegistro = QStringLiteral("Registro");
inline const QString ColLote = QStringLiteral("Lote");
inline const QString ColSequencia = QStringLiteral("Sequência");
inline const QString ColCodigo = QStringLiteral("Código");
inline const QString ColUnidade = QStringLiteral("Unidade");
inline const QString ColDescricao = QStringLiteral("Descrição");
inline const QString ColQuantidade = QStringLiteral("Quantidade");
inline const QString ColValorUnitario = QStringLiteral("Valor Unitário");
inline const QString ColMarca = QStringLiteral("Marca");

// Faults of the file as a whole.
inline const QString Vazia = QStringLiteral("A planilha está vazia.");
inline const QString SemItens = QStringLiteral("A planilha só tem o cabeçalho; não há nenhuma linha de item.");
inline const QString GrandeDemais = QStringLiteral("A planilha é grande demais para ser importada (mais de %1 MB).");
inline const QString MarcaUtf8Invalida = QStringLiteral(
    "A planilha começa com a marca de UTF-8, mas tem bytes que não são UTF-8.");
inline const QString Utf16Invalido = QStringLiteral(
    "A planilha começa com a marca de UTF-16, mas tem bytes que não são UTF-16.");
inline const QString FaltaColuna = QStringLiteral("A planilha não tem a coluna \"%1\".");
inline const QString ColunaRepetida = QStringLiteral("A planilha tem a coluna \"%1\" mais de uma vez.");

// Faults of one line; %1 is the line number.
inline const QString PrefixoLinha = QStringLiteral("Linha %1: ");
inline const QString AspasSemFechamento = QStringLiteral("aspas sem fechamento.");
inline const QString TextoAposAspas = QStringLiteral("há texto depois das aspas que fecham um campo.");
inline const QString ColunasErradas = QStringLiteral("esperadas %1 colunas, encontradas %2.");
inline const QString ColunasErradasUma = QStringLiteral("esperadas %1 colunas, encontrada 1.");

inline const QString FaltaRegistro = QStringLiteral("falta o número do registro.");
inline const QString RegistroNaoInteiro = QStringLiteral("registro \"%1\" não é um número inteiro.");
inline const QString RegistroInexistente = QStringLiteral("registro %1 não existe na cotação.");
inline const QString RegistroRepetido = QStringLiteral("o registro %1 aparece de novo (já na linha %2).");
inline const QString CodigoDiferente = QStringLiteral("o código \"%1\" não confere com o do registro %2 (\"%3\").");
inline const QString ValorNaoNumero = QStringLiteral("valor unitário \"%1\" não é um número.");
inline const QString ValorNegativo = QStringLiteral("valor unitário \"%1\" é negativo.");
inline const QString ValorPontoDecimal = QStringLiteral(
    "valor unitário \"%1\" tem ponto fora da separação de milhares; os decimais vão depois da vírgula.");
inline const QString ValorDigitosDemais = QStringLiteral("valor unitário com mais de nove dígitos antes da vírgula.");
inline const QString MarcaLonga = QStringLiteral("a marca tem %1 caracteres; o máximo é %2.");
inline const QString MarcaControle = QStringLiteral("a marca tem quebra de linha, tabulação ou outro caractere de controle.");

// The refusal the screen shows.
inline const QString Recusa = QStringLiteral("A planilha não foi importada. Corrija as linhas abaixo e tente de novo:");
inline const QString MaisProblemas = QStringLiteral("... e mais %1 problema(s).");

} // namespace PlanilhaTextos
