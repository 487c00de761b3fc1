/*
 * Keeps the form's labels, hints and messages as compile-time views over string literals: they own
 * no memory and stay valid for the whole run, and code that needs a QString makes one with
 * toString().
 */
#pragma once

#include "core/app/TextosPrincipal.h"
#include "core/common/Avisos.h"

#include <QStringView>

// The identification form's own texts.
namespace TextosExercicio {

// The program is named as the main window names it, so the supplier sees one name.
inline constexpr QStringView TituloForm = TextosPrincipal::TituloProduto;
inline constexpr QStringView FrameRazaoSocial = u"Razão Social";
inline constexpr QStringView FrameDocumento = u"Documento Obrigatório";
inline constexpr QStringView OpcaoJuridica = u"C.N.P.J.";
inline constexpr QStringView OpcaoFisica = u"C.P.F.";
inline constexpr QStringView Obrigatorio = u"*";
inline constexpr QStringView DicaObrigatorio = u"INFORMAÇÃO OBRIGATÓRIA";
inline constexpr QStringView DicaConfirma = u"Confirmar/Entrar";
inline constexpr QStringView RotuloConfirma = u"Iniciar";
inline constexpr QStringView DicaSair = u"Sair/Desistir";
inline constexpr QStringView RotuloSair = u"Desistir";

inline constexpr QStringView CnpjInvalido = u"CNPJ Inválido.";
inline constexpr QStringView CpfInvalido = u"CPF Inválido.";
// TituloAtencao is a plain char16_t pointer from Aviso.h, outside this namespace; the view finds
// its length at compile time by looking for the final null.
inline constexpr QStringView TituloDocumento = TituloAtencao;
inline constexpr QStringView RazaoSocialFalta = u"A razão social deve ser informada!";
inline constexpr QStringView TituloRazaoSocial = u"Informe os dados";

} // namespace TextosExercicio
