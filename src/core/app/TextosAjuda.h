#pragma once

#include <QString>

// The main window's help and its memory of the quotations opened: menus, the guide's window,
// "Sobre o MERO" and the recent files.
namespace TextosAjuda {

inline const QString MenuAjuda = QStringLiteral("Aj&uda");
inline const QString ItemComoUsar = QStringLiteral("&Como usar");
inline const QString ItemSobre = QStringLiteral("&Sobre o MERO");
inline const QString TituloComoUsar = QStringLiteral("Como usar o MERO");
inline const QString TituloSobre = QStringLiteral("Sobre o MERO");
inline const QString Fechar = QStringLiteral("Fechar");
// The guide compiled into the program.
inline const QString PaginaComoUsar = QStringLiteral("qrc:/ajuda/como-usar.html");

// %1 the version line, %2 the folder of the proposal files, %3 the registration files' folder.
inline const QString TextoSobre = QStringLiteral(
    "%1\n\n"
    "Sistema de Cotação de Preço: resposta a cotações de órgãos públicos e cadastro do fornecedor.\n\n"
    "Licença: programa proprietário, todos os direitos reservados. A fonte Liberation Sans, "
    "embutida para a proposta impressa, é distribuída sob a licença SIL Open Font.\n\n"
    "Pastas de trabalho:\n"
    "Arquivos: %2\n"
    "Cadastro do Fornecedor: %3");

inline const QString ItemAbrirRecente = QStringLiteral("Abrir &recente");
inline const QString SemRecentes = QStringLiteral("(nenhum arquivo aberto ainda)");
inline const QString TituloAtencao = QStringLiteral("Atenção");
inline const QString RecenteNaoEncontrado = QStringLiteral(
    "O arquivo de cotação não foi encontrado:\n%1\n\n"
    "Ele pode ter sido movido, renomeado ou apagado, e foi retirado da lista de arquivos recentes.");

} // namespace TextosAjuda
