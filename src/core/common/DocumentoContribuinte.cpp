/*
 * Chooses the mask or the width by kind of document; Mascaras does the unmasking.
 */
#include "DocumentoContribuinte.h"

#include "Mascaras.h"

namespace DocumentoContribuinte {

QString Caracteres(bool cnpj, QStringView exibido)
{
    return Mascaras::Caracteres(cnpj ? Mascaras::MascaraCnpj : Mascaras::MascaraCpf, exibido);
}

QString Preenchido(bool cnpj, QStringView caracteres)
{
    const qsizetype largura = cnpj ? TamanhoCnpj : TamanhoCpf;
    QString r;
    // As a CPF, "123456789" becomes "00123456789"; a longer text is not cut.
    if (caracteres.size() < largura) r.fill(u'0', largura - caracteres.size());
    r += caracteres;
    return r;
}

} // namespace DocumentoContribuinte
