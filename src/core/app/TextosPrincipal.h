#pragma once

#include <QString>
#include <QStringView>

// The main window's own texts.
namespace TextosPrincipal {

inline constexpr QStringView TituloProduto = u"MERO - Sistema de Cotação de Preço";
inline constexpr QStringView SeparadorVersao = u" - Vs: ";
inline constexpr QStringView MenuMovimentacao = u"&Movimentação";
inline constexpr QStringView ItemEmissaoProposta = u"&Emissão de Proposta";
inline constexpr QStringView ItemDadosCadastrais = u"&Dados Cadastrais do Fornecedor";
inline constexpr QStringView ItemSair = u"&Sair";

inline constexpr QStringView TituloTelaProposta = u"Recebimento de Proposta";
inline constexpr QStringView TituloTelaCadastro = u"Dados Cadastrais do Fornecedor";

// The build's version, major.minor.revision, as plain decimal numbers.
QString Versao();
// "MERO - Sistema de Cotação de Preço - Vs: " and the version.
QString TituloJanela();

} // namespace TextosPrincipal
