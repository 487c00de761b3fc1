/*
 * Decides whether a supplier's document and name may be used, and hands a refusal back as data, so
 * the caller chooses how to show it.
 */
#include "core/app/ConfirmacaoIdentificacao.h"

#include "core/app/TextosExercicio.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"

std::optional<RecusaIdentificacao> ConfirmaIdentificacao(const QString& nome, bool pessoaJuridica,
                                                         const QString& documentoExibido,
                                                         IdentificacaoFornecedor& identificacao)
{
    using Campo = RecusaIdentificacao::Campo;
    const QString titulo = TextosExercicio::TituloDocumento.toString();
    // The two kinds are cleaned differently: a company's document goes through
    // DocumentoContribuinte, a person's is cut down to its digits.
    if (pessoaJuridica) {
        // The whole document: a CNPJ root would be padded into another company's CNPJ.
        if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, documentoExibido)))
            return RecusaIdentificacao{{TextosExercicio::CnpjInvalido.toString(), titulo, Icone::Informacao},
                                       Campo::Documento};
    } else if (!CheckCPF(Mascaras::Digitos(documentoExibido))) {
        return RecusaIdentificacao{{TextosExercicio::CpfInvalido.toString(), titulo, Icone::Informacao},
                                   Campo::Documento};
    }
    // A name of blanks alone counts as missing, but only the test trims: an accepted name is
    // stored with its outer blanks.
    if (nome.trimmed().isEmpty())
        return RecusaIdentificacao{{TextosExercicio::RazaoSocialFalta.toString(),
                                    TextosExercicio::TituloRazaoSocial.toString(), Icone::Informacao},
                                   Campo::Nome};
    // Nothing is written before both checks pass, so the returns above have nothing to undo.
    identificacao.NomeFornecedor = nome;
    identificacao.TipoDocumento = pessoaJuridica ? QStringLiteral("1") : QStringLiteral("2");
    identificacao.DocumentoFormatado = documentoExibido;
    return std::nullopt;
}
