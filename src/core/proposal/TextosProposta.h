/*
 * Holds the Portuguese wording of the proposal screen as inline QString constants, so that sources
 * including it share one object for each text. Labels, captions and plain messages are ready to
 * show, while texts carrying %1, %2 or %3 are templates to be filled with QString::arg, which
 * returns a new string and leaves the constant as it was. Three failure messages are joined at
 * start-up with NadaAlterado, so it has to stay declared above them. For the same reason, static
 * initialisers in other sources should not read these constants.
 */
#pragma once

#include "core/common/Avisos.h"

#include <QString>

// Every text the proposal screen shows, in one place; tests compare against these.
namespace TextosProposta {

inline const QString Titulo = QStringLiteral("Recebimento de Proposta");
// Converted from the UTF-16 text of TituloAtencao when the program starts. No length is passed, so
// fromUtf16 reads up to the terminating zero, which that text must keep.
inline const QString Atencao = QString::fromUtf16(TituloAtencao);
inline const QString AtencaoExclamacao = QStringLiteral("Atenção!");
inline const QString Importante = QStringLiteral("Importante");
inline const QString TituloData = QStringLiteral("Informe a Data Corretamente!");

inline const QString RotuloTotalProposta = QStringLiteral("Valor Total da Proposta em R$:");
// The four trailing spaces bring this label to 30 characters, the same length as
// RotuloTotalProposta (26 + 4). Trimming them changes the text's width and breaks exact
// comparisons.
inline const QString RotuloTotalLote = QStringLiteral("Valor Total do Lote em R$:    ");
inline const QString RotuloLote = QStringLiteral("Lote :");
inline const QString Ocupado = QStringLiteral("Carregando / Atualizando , Aguarde...");
inline const QString TituloDescricao = QStringLiteral("DESCRIÇÃO COMPLETA DO ITEM: ");
inline const QString DicaLotes = QStringLiteral(
    "Dê um duplo clique sobre o número do lote para consultar  e/ou  atualizar os itens que fazem parte do mesmo.");

// Open dialog.
inline const QString TituloProcurar = QStringLiteral("Procurar Arquivos");
inline const QString FiltroLct = QStringLiteral("Arqs. Textos(*.LCT)");
// Both cases are listed because file name matching can be case-sensitive, as it usually is on
// Linux. There a mixed-case name such as a.Lct matches neither pattern and shows only under
// PadraoTodos.
inline const QString PadraoLct = QStringLiteral("*.LCT *.lct");
inline const QString FiltroTodos = QStringLiteral("Todos Arqs. (*.*)");
// A bare asterisk also matches names without an extension, which the *.* shown in FiltroTodos
// would leave out if it were used literally as the pattern.
inline const QString PadraoTodos = QStringLiteral("*");

// Messages.
inline const QString EscolhaLote = QStringLiteral("Favor, escolha o lote para que seja carregado os itens.");
inline const QString VersaoIncompativel = QStringLiteral(
    "Favor solicitar que seu cliente atualize o sistema de gerar Proposta!\n A versao esta incompativel! Obrigado!");
inline const QString TamanhoExcedido = QStringLiteral("Tamanho máximo do campo foi excedido");
inline const QString ConfirmaValorLote = QStringLiteral("Confirma Valor do Lote?   ");
inline const QString ValorZerado = QStringLiteral("Valor do Item não pode estar zerado!");
inline const QString ValidadeObrigatoria = QStringLiteral("A data de validade deve ser informada!");
inline const QString ValidadeVencida = QStringLiteral("A data de validade não pode ser anterior à data de hoje!");
inline const QString DataObrigatoria = QStringLiteral("A data deve ser informada!");
inline const QString InformeCnpj = QStringLiteral("Favor informar o CNPJ");
inline const QString CnpjInvalido = QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.");
inline const QString InformeCpf = QStringLiteral("Favor informar o CPF");
inline const QString CpfInvalido = QStringLiteral("CPF inválido, favor informar um CPF válido.");
inline const QString SemItens = QStringLiteral(
    "É necessário que tenha pelo menos um item informado no grid para a emissão do arquivo.");
inline const QString SemValorLote = QStringLiteral(
    "É necessário que tenha pelo menos um valor informado no lote para a emissão do arquivo.");
inline const QString Gerado = QStringLiteral("Arquivo gerado com sucesso.");
// Has neither a placeholder nor a trailing space, so a folder must be appended to it with its own
// separator; calling arg() on it would insert nothing.
inline const QString Diretorio = QStringLiteral("Diretorio:");

// Our own, where the screen would otherwise fail silently or unsafely.
inline const QString ArquivoIlegivel = QStringLiteral(
    "Não foi possível abrir o arquivo de cotação:\n%1\n\nVerifique se o arquivo existe e se pode ser lido.");
inline const QString ArquivoVazio = QStringLiteral(
    "O arquivo escolhido está vazio e não é um arquivo de cotação:\n%1");
inline const QString NaoCotacao = QStringLiteral("O arquivo escolhido não é um arquivo de cotação:\n%1");
// Worded as a warning and not a refusal: it tells the person to check the items that were loaded,
// so it only fits a load that keeps them.
inline const QString ArquivoCortado = QStringLiteral(
    "O arquivo de cotação parece estar incompleto (cortado):\n%1\n\n"
    "O seu tamanho não corresponde a um número inteiro de registros. Confira os itens carregados "
    "ou peça ao seu cliente uma nova cópia do arquivo.");
inline const QString OutroFornecedor = QStringLiteral(
    "Este arquivo é a proposta de outro fornecedor (%1). A proposta será gravada com o documento da identificação.");
// %1 takes the process number and the year as one text, shown in quotes so that blanks or stray
// characters can be seen. The 6 and 4 digits are written into the sentence and must change along
// with the rule.
inline const QString ProcessoInvalido = QStringLiteral(
    "O número do processo e o ano lidos do arquivo de cotação (\"%1\") não são válidos: "
    "esperam-se 6 dígitos para o processo e 4 para o ano.\n\nNenhum arquivo foi gerado.");
inline const QString ValoresNaoGravados = QStringLiteral(
    "Existem valores digitados que ainda não foram gravados. Deseja sair assim mesmo?");
// F4 and another quotation over typed values ask the same way (Yes/No, "Não" the default).
inline const QString LimparValoresNaoGravados = QStringLiteral(
    "Existem valores digitados que ainda não foram gravados. Deseja limpar a tela assim mesmo?");
inline const QString AbrirSobreValoresNaoGravados = QStringLiteral(
    "Existem valores digitados que ainda não foram gravados. Deseja abrir o arquivo escolhido assim mesmo?");
// "Gerar" or "Salvar" with no item priced at all (Yes/No, "Não" the default).
inline const QString PropostaSemValores = QStringLiteral(
    "Nenhum item da proposta tem valor informado. Deseja gerar a proposta sem valores assim mesmo?");
// The proposal file and its pages change together: a failure before they are all complete
// leaves every old one as it was, and says so.
inline const QString NadaAlterado = QStringLiteral("Nenhum arquivo foi alterado.");
// %1 is the folder and %2 the reason. Pass both in one arg(folder, reason) call: with chained
// calls, a folder named a%2b would have its own %2 replaced by the reason too.
inline const QString FalhaGravacao = QStringLiteral(
    "Não foi possível gravar o arquivo da proposta na pasta:\n%1\n\n%2\n\n"
    "Escolha outra pasta em \"Local onde será gerado o arquivo\" e tente novamente. "
    "O arquivo de proposta e as páginas para impressão que já havia continuam como estavam.\n\n") + NadaAlterado;
inline const QString FalhaPaginasProposta = QStringLiteral(
    "Não foi possível gravar as páginas da proposta para impressão.\n\n%1\n\n"
    "O arquivo da proposta não foi gerado.\n\n") + NadaAlterado;
// %1 is the proposal file and %2 the reason. NadaAlterado is not added here because the proposal
// file has already been written; only the pages may still be the old ones.
inline const QString PaginasNaoSubstituidas = QStringLiteral(
    "O arquivo da proposta foi gravado:\n%1\n\nmas as páginas para impressão não puderam ser substituídas:\n\n%2\n\n"
    "As páginas que estão na pasta podem ser de uma proposta anterior: antes de imprimir, use \"Imprimir\" "
    "para gravá-las de novo.");
// %1 is the quotation's path and %2 the detail. The order of the advice matters: opening the
// quotation again replaces the typed values, so the export has to come first and the import last.
inline const QString CotacaoAlterada = QStringLiteral(
    "O arquivo de cotação foi alterado no disco depois de ser aberto:\n%1\n\n%2\n\n"
    "Abra a cotação novamente (\"Localizar Arquivo\") antes de gerar a "
    "proposta. Os valores digitados continuam na tela: para não digitá-los de novo, use \"Exportar planilha...\" "
    "antes de abrir a cotação e \"Importar planilha...\" depois.\n\n") + NadaAlterado;
// %1 is the size in GiB, %2 the same size in bytes and %3 the path. The limit is fixed text: 1 GiB
// is 1,073,741,824 bytes, which over 111 thousand items gives about 9,670 bytes each. A different
// limit or record length means rewriting both figures.
inline const QString CotacaoGrandeDemais = QStringLiteral(
    "O arquivo escolhido tem %1 GiB (%2 bytes), mais do que cabe numa cotação (1 GiB, cerca de 111 mil itens), "
    "e não foi aberto:\n%3");

// The price spreadsheet.
inline const QString MenuExportar = QStringLiteral("Exportar planilha...");
inline const QString MenuImportar = QStringLiteral("Importar planilha...");
inline const QString TituloExportar = QStringLiteral("Exportar planilha de preços");
inline const QString TituloImportar = QStringLiteral("Importar planilha de preços");
inline const QString FiltroCsv = QStringLiteral("Planilhas CSV (*.csv)");
inline const QString PadraoCsv = QStringLiteral("*.csv *.CSV");
inline const QString FiltroXlsx = QStringLiteral("Pasta de trabalho do Excel (*.xlsx)");
inline const QString PadraoXlsx = QStringLiteral("*.xlsx *.XLSX");
inline const QString FiltroPlanilhas = QStringLiteral("Planilhas (*.xlsx *.ods *.csv)");
inline const QString PadraoPlanilhas = QStringLiteral("*.xlsx *.XLSX *.ods *.ODS *.csv *.CSV");
inline const QString SemCotacao = QStringLiteral(
    "Carregue um arquivo de cotação (\"Localizar Arquivo\") antes de exportar ou importar a planilha.");
// Lots read from a spreadsheet are kept without opening any (GuardaLotesImportados), so the import
// starts from the lot list.
inline const QString LoteAbertoPlanilha = QStringLiteral(
    "Volte à lista de lotes (botão \"Voltar\") antes de importar a planilha.");
inline const QString PlanilhaGravada = QStringLiteral("Planilha gravada com sucesso:\n%1");
inline const QString PlanilhaNaoGravada = QStringLiteral("Não foi possível gravar a planilha:\n%1");
inline const QString PlanilhaIlegivel = QStringLiteral("Não foi possível ler a planilha:\n%1");
// The "item(ns)" form serves one item and many alike, so the count goes straight into %1 with no
// plural choice.
inline const QString PlanilhaImportada = QStringLiteral("Planilha importada: %1 item(ns) preenchido(s).");

// Item grid columns.
inline const QString ColSequencia = QStringLiteral("Sequência");
inline const QString ColCodigo = QStringLiteral("Cod. do Item");
inline const QString ColUnidade = QStringLiteral("Unidade");
inline const QString ColDescricao = QStringLiteral("Descrição do material/serviço");
inline const QString ColQuantidade = QStringLiteral("Quantidade");
inline const QString ColValor = QStringLiteral("Valor do Iten");
inline const QString ColMarca = QStringLiteral("Marca do Item");
inline const QString ColTotal = QStringLiteral("Valor Total");
inline const QString ColLote = QStringLiteral("N° Lote");
inline const QString ColSeq = QStringLiteral("Seq");
// Not the same string as ColLote: this one has the ordinal sign º (U+00BA), that one the degree
// sign ° (U+00B0). They look alike but compare as different, so one cannot stand in for the other.
inline const QString ColNumLote = QStringLiteral("Nº Lote");
inline const QString ColValorLote = QStringLiteral("Valor Lote");

// A value of the grid that the proposal file cannot hold: which one (%1, one of the two
// below), the item (%2) and the text (%3).
inline const QString ValorAlemDoSuportado
    = QStringLiteral("O %1 do item %2 (\"%3\") é maior do que o suportado. Corrija-o e gere o arquivo novamente.");
// Goes into %1 of ValorAlemDoSuportado in mid-sentence, hence the lower case; the article "O"
// before it needs a masculine noun. For item 3 the message begins: O valor unitário do item 3.
inline const QString NomeValorUnitario = QStringLiteral("valor unitário");
inline const QString NomeValorTotal = QStringLiteral("valor total");

} // namespace TextosProposta
