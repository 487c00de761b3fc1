/*
 * Holds the user-facing texts of the preview as inline constants, so all sources that include them
 * share one instance of each. Texts with %1 or %2 are templates to be completed with arg before
 * they are shown.
 */
#pragma once

#include "core/common/Aviso.h"

#include <QString>

// The texts of the printed copy of the proposal: the preview window, its dialogs and the
// messages of the PDF, in the screen's own words.
namespace TextosImpressao {

inline const QString MenuVisualizar = QStringLiteral("Visualizar proposta...");
inline const QString TituloJanela = QStringLiteral("Visualizar proposta");
inline const QString BotaoImprimir = QStringLiteral("Imprimir...");
inline const QString BotaoSalvarPdf = QStringLiteral("Salvar PDF...");
inline const QString BotaoNavegador = QStringLiteral("Abrir no navegador");
inline const QString BotaoReduzir = QStringLiteral("Reduzir");
inline const QString BotaoAmpliar = QStringLiteral("Ampliar");
inline const QString BotaoLargura = QStringLiteral("Ajustar à largura");
inline const QString ContaFolhas = QStringLiteral("Folhas A4: %1");
inline const QString TituloSalvarPdf = QStringLiteral("Salvar PDF");
// Qt file dialogs take the pattern from inside the parentheses; the words before it are only a
// description.
inline const QString FiltroPdf = QStringLiteral("Documentos PDF (*.pdf)");
inline const QString PadraoPdf = QStringLiteral("*.pdf");
// Without a size, fromUtf16 reads up to the terminating zero, so TituloAtencao must end with one.
inline const QString TituloAviso = QString::fromUtf16(TituloAtencao);

inline const QString SemProposta = QStringLiteral("Não há proposta para visualizar: carregue uma cotação com itens.");
inline const QString FalhaPreparo = QStringLiteral("Não foi possível preparar a proposta para impressão.");
inline const QString PdfGravado = QStringLiteral("PDF da proposta gravado em %1");
inline const QString PdfNaoGravado = QStringLiteral("Não foi possível gravar o PDF da proposta em %1.");
inline const QString ImpressaoFalhou = QStringLiteral("A proposta não pôde ser impressa.");
inline const QString NavegadorNaoAbriu = QStringLiteral("Não foi possível abrir a página da proposta no navegador.");

// The pages and their stylesheet are replaced together, or not at all.
inline const QString NadaAlterado = QStringLiteral("Nenhum arquivo foi alterado.");
// NadaAlterado must stay defined above: this text is joined from it at start-up, in order of
// definition.
inline const QString FalhaPaginas
    = QStringLiteral("Não foi possível gravar as páginas da proposta para impressão.\n\n%1\n\n") + NadaAlterado;
// %2 lists what was already replaced. Fill both places in one arg call, or a "%2" inside the first
// text would be replaced too.
inline const QString PaginasEmParte = QStringLiteral(
    "Não foi possível substituir todas as páginas da proposta para impressão.\n\n%1\n\n"
    "Já tinham sido substituídos: %2. Os demais arquivos continuam como estavam: use \"Imprimir\" de novo "
    "antes de imprimir a proposta.");

} // namespace TextosImpressao
