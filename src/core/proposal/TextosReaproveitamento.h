#pragma once

#include <QString>

// The texts of "Reaproveitar preços...": the summary the person reads after the fill.
namespace TextosReaproveitamento {

inline const QString Titulo = QStringLiteral("Reaproveitar preços");
inline const QString Preenchidos = QStringLiteral("Preços reaproveitados: %1 item(ns) preenchido(s).");
inline const QString DaProposta = QStringLiteral("- da proposta %1 (%2): %3 item(ns)");
inline const QString DaLista = QStringLiteral("- da lista de preços %1: %2 item(ns)");
inline const QString Formas = QStringLiteral(
    "Pelo código e unidade na proposta ao mesmo órgão: %1; pela descrição em proposta a outro órgão: %2; "
    "pela lista de preços: %3.");
inline const QString Mantidos = QStringLiteral("Itens que já tinham valor ou marca e foram mantidos: %1.");
inline const QString SemValor = QStringLiteral("Itens que ficaram sem valor: %1.");
inline const QString NenhumSemValor = QStringLiteral("Nenhum item ficou sem valor.");
inline const QString Descartados = QStringLiteral("Arquivos não aproveitados: %1.");
inline const QString DescartadoCadastro = QStringLiteral("%1 de cadastro do fornecedor");
inline const QString DescartadoSemFornecedor = QStringLiteral("%1 cotação(ões) sem fornecedor");
inline const QString DescartadoRecusado = QStringLiteral("%1 recusado(s) na leitura");
inline const QString ListaRecusada = QStringLiteral("A lista de preços %1 não foi usada:");
inline const QString FormatoData = QStringLiteral("dd/MM/yyyy HH:mm");

// Refusals of the fill itself: nothing of the proposal changed.
inline const QString SemCotacao = QStringLiteral(
    "Carregue um arquivo de cotação (\"Localizar Arquivo\") antes de reaproveitar preços.");
inline const QString LoteAberto = QStringLiteral(
    "Volte à lista de lotes (botão \"Voltar\") antes de reaproveitar preços.");
// Heads the faults of the prices found; each "Linha N" there is the quotation's item N.
inline const QString Recusa = QStringLiteral(
    "Os preços não foram reaproveitados; nada mudou. Cada linha abaixo é o item de mesmo número na cotação:");

} // namespace TextosReaproveitamento
