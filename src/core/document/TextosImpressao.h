#pragma once

#include "core/common/Avisos.h"

#include <QString>

// The texts of the printed copy of the proposal: the preview window, its dialogs and the
// messages of the PDF, in the screen's own words.
namespace TextosImpressao {

inline const QString MenuVisualizar = QStringLiteral("Visualizar proposta...");
inline const QString TituloJanela = QStringLiteral("Visualizar proposta");
inline const QString BotaoImprimir = QStringLiteral("Imprimir...");
inline const QString BotaoSalvarPdf = QStringLiteral("Salvar PDF...");
inline const QString TituloSalvarPdf = QStringLiteral("Salvar PDF");
inline const QString FiltroPdf = QStringLiteral("Documentos PDF (*.pdf)");
inline const QString PadraoPdf = QStringLiteral("*.pdf");
inline const QString TituloAviso = QString::fromUtf16(TituloAtencao);

inline const QString SemProposta = QStringLiteral("Não há proposta para visualizar: carregue uma cotação com itens.");
inline const QString PaginaIlegivel = QStringLiteral("Não foi possível ler a página da proposta %1.");
inline const QString FalhaPreparo = QStringLiteral("Não foi possível preparar a proposta para impressão.");
inline const QString PdfGravado = QStringLiteral("PDF da proposta gravado em %1");
inline const QString PdfNaoGravado = QStringLiteral("Não foi possível gravar o PDF da proposta em %1.");
inline const QString MotorComoRoot = QStringLiteral(
    "A proposta não pode ser preparada para impressão por um usuário administrador (root): o motor de páginas "
    "recusa-se a iniciar assim. Use um usuário comum.");
inline const QString ImpressaoFalhou = QStringLiteral("A proposta não pôde ser impressa.");

// The pages and their stylesheet are replaced together, or not at all.
inline const QString NadaAlterado = QStringLiteral("Nenhum arquivo foi alterado.");
inline const QString FalhaPaginas
    = QStringLiteral("Não foi possível gravar as páginas da proposta para impressão.\n\n%1\n\n") + NadaAlterado;
inline const QString PaginasEmParte = QStringLiteral(
    "Não foi possível substituir todas as páginas da proposta para impressão.\n\n%1\n\n"
    "Já tinham sido substituídos: %2. Os demais arquivos continuam como estavam: use \"Imprimir\" de novo "
    "antes de imprimir a proposta.");

// The line that ends the printed copy of a proposal cut into several pages.
inline const QString RotuloTotalGeral = QStringLiteral("Valor Total da Proposta (todas as páginas): R$ ");

} // namespace TextosImpressao
