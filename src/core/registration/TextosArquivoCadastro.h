#pragma once

#include <QString>

// The texts of the supplier registration file and of its reader and writer, in one place.
namespace TextosArquivoCadastro {

// A record whose marker is not "#": the screen shows this, with the information icon and
// the title "Atenção", and keeps what the records before it loaded.
inline const QString ArquivoInvalido =
    QStringLiteral("Arquivo Inválido! Favor gerar novamente o arquivo de Cadastro do Fornecedor.");

// A ticked box and a cleared one.
inline const QString Sim = QStringLiteral("SIM");
inline const QString Nao = QStringLiteral("NÃO");

// The file's name: prefix, the document's characters, extension.
inline const QString PrefixoArquivoCnpj = QStringLiteral("Cadastro_Fornecedor_CNPJ_");
inline const QString PrefixoArquivoCpf = QStringLiteral("Cadastro_Fornecedor_CPF_");
inline const QString ExtensaoArquivo = QStringLiteral(".LCT");

// An owner's document carries its kind before it.
inline const QString PrefixoDocCpf = QStringLiteral("CPF. ");
inline const QString PrefixoDocCnpj = QStringLiteral("CNPJ. ");
// An owner's address as the owners list shows it: type, blank, street, ", ", number,
// " comple. ", complement.
inline const QString SeparadorNumero = QStringLiteral(", ");
inline const QString SeparadorComplemento = QStringLiteral(" comple. ");

// The writer's own refusals (the screen shows the common error box; mero-lct prints them).
inline const QString SemAtividade =
    QStringLiteral("Nenhuma atividade comercial na lista: o arquivo de cadastro não foi gravado.");
inline const QString DestinoNaoComum =
    QStringLiteral("\"%1\" existe e não é um arquivo comum: o arquivo de cadastro não foi gravado.");

} // namespace TextosArquivoCadastro
