/*
 * Holds the fixed wording for reusing prices, as constants whose numbered places the caller fills
 * with QString::arg. One group makes up the summary: counts first, then files left out, then the
 * origin of each filled item. The others serve the refusals, the question about values already
 * typed, and the dialog where the sources are picked. Some texts are whole sentences and others
 * are fragments meant to fit a place in another text, so their punctuation and lower case matter.
 */
#pragma once

#include <QString>

// The texts of "Reaproveitar preços...": the summary the person reads after the fill.
namespace TextosReaproveitamento {

// Being inline, each constant is a single object shared by every source file that includes this
// header.
inline const QString Titulo = QStringLiteral("Reaproveitar preços");
inline const QString Preenchidos = QStringLiteral("Preços reaproveitados: %1 item(ns) preenchido(s).");
// Takes three values in this order. Give texts that come from files in one arg call with several
// strings: with chained calls, a "%2" inside an inserted name would be taken for the next place.
inline const QString DaProposta = QStringLiteral("- da proposta %1 (%2): %3 item(ns)");
inline const QString PropostasSemPreco = QStringLiteral("- %1 outra(s) proposta(s) lida(s), sem preço para estes itens");
inline const QString DaLista = QStringLiteral("- da lista de preços %1: %2 item(ns)");
// Three counts in a fixed order, one for each way a price can be matched; swapping the arguments
// still gives a plausible but false sentence.
inline const QString Formas = QStringLiteral(
    "Pelo código e unidade na proposta ao mesmo órgão: %1; pela descrição em proposta a outro órgão: %2; "
    "pela lista de preços: %3.");
inline const QString Mantidos = QStringLiteral("Itens que já tinham valor ou marca e foram mantidos: %1.");
inline const QString SemValor = QStringLiteral("Itens que ficaram sem valor: %1.");
// Says in words what SemValor would otherwise show as a count of 0.
inline const QString NenhumSemValor = QStringLiteral("Nenhum item ficou sem valor.");
// The place takes fragments such as the three below, which carry their own count and no full stop:
// "Arquivos não aproveitados: 2 de cadastro do fornecedor."
inline const QString Descartados = QStringLiteral("Arquivos não aproveitados: %1.");
inline const QString DescartadoCadastro = QStringLiteral("%1 de cadastro do fornecedor");
inline const QString DescartadoSemFornecedor = QStringLiteral("%1 cotação(ões) sem fornecedor");
inline const QString DescartadoRecusado = QStringLiteral("%1 recusado(s) na leitura");
// Ends in a colon, so the reason has to follow it.
inline const QString ListaRecusada = QStringLiteral("A lista de preços %1 não foi usada:");
// After the counts, each item filled and where its price came from.
inline const QString OrigemTitulo = QStringLiteral("Origem de cada item preenchido:");
// The fourth place takes an origin phrase such as those below, which start in lower case because
// they follow the colon: "Item 3 (código 15, unidade UN): lista de preços X".
inline const QString OrigemItem = QStringLiteral("Item %1 (código %2, unidade %3): %4");
inline const QString OrigemCodigoEOrgao = QStringLiteral("proposta %1 de %2, pelo código e órgão");
inline const QString OrigemDescricao = QStringLiteral("proposta %1 de %2, pela descrição");
inline const QString OrigemLista = QStringLiteral("lista de preços %1");
// In Qt formats "MM" is the month and "mm" the minutes; changing the case swaps them.
inline const QString FormatoData = QStringLiteral("dd/MM/yyyy HH:mm");

// Refusals of the fill itself: nothing of the proposal changed.
inline const QString SemCotacao = QStringLiteral(
    "Carregue um arquivo de cotação (\"Localizar Arquivo\") antes de reaproveitar preços.");
inline const QString LoteAberto = QStringLiteral(
    "Volte à lista de lotes (botão \"Voltar\") antes de reaproveitar preços.");
// Heads the faults of the prices found; each "Linha N" there is the quotation's item N.
inline const QString Recusa = QStringLiteral(
    "Os preços não foram reaproveitados; nada mudou. Cada linha abaixo é o item de mesmo número na cotação:");

// The command on the proposal screen.
inline const QString Menu = QStringLiteral("Reaproveitar preços...");
// The text promises what each of the three answers does, so a change in how an answer is handled
// must be made here too.
inline const QString PerguntaSubstituir = QStringLiteral(
    "Alguns itens que já têm valor ou marca digitados também têm preço nas propostas anteriores ou na lista "
    "de preços.\n\n"
    "Sim: substituir o que foi digitado pelos preços reaproveitados.\n"
    "Não: manter o que foi digitado e preencher só os itens sem valor nem marca.\n"
    "Cancelar: não reaproveitar nada.");
// Qt file dialog syntax: the pattern in parentheses is what filters, the words before it are only
// shown.
inline const QString FiltroPropostas = QStringLiteral("Arquivos de proposta (*.LCT)");
inline const QString FiltroTodos = QStringLiteral("Todos os arquivos (*.*)");

// The dialog where the sources are chosen.
inline const QString Explicacao = QStringLiteral(
    "Escolha as propostas que você já enviou (arquivos, ou uma pasta: dela são lidos os arquivos que estão "
    "nela, não os das subpastas) e, se quiser, a sua lista de preços (.xlsx, .ods ou .csv, com as colunas "
    "\"Código\", \"Unidade\", \"Valor Unitário\" e \"Marca\"). A proposta mais recente tem preferência; a "
    "lista de preços vale para os itens que nenhuma proposta tem.");
inline const QString RotuloFontes = QStringLiteral("Propostas anteriores e lista de preços:");
// In the button texts "&" marks the shortcut letter. A, P, L, R and C are each used once;
// Reaproveitar has none, its R being taken by Remover.
inline const QString BotaoArquivos = QStringLiteral("Adicionar &arquivos...");
inline const QString BotaoPasta = QStringLiteral("Adicionar &pasta...");
inline const QString BotaoLista = QStringLiteral("&Lista de preços...");
inline const QString BotaoRemover = QStringLiteral("&Remover");
inline const QString BotaoReaproveitar = QStringLiteral("Reaproveitar");
inline const QString BotaoCancelar = QStringLiteral("&Cancelar");
inline const QString ItemArquivo = QStringLiteral("Proposta: %1");
inline const QString ItemPasta = QStringLiteral("Pasta: %1");
inline const QString ItemLista = QStringLiteral("Lista de preços: %1");
inline const QString TituloArquivos = QStringLiteral("Propostas anteriores");
inline const QString TituloPasta = QStringLiteral("Pasta das propostas anteriores");
inline const QString TituloLista = QStringLiteral("Lista de preços");

} // namespace TextosReaproveitamento
