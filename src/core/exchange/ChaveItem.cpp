/*
 * Cuts the 39-character key into pieces by 1-based position, joins them with the punctuation the
 * screens use, and builds a proposal's key from a loaded one. The display forms count from the key
 * as given, while the prefix is taken after trimming, so leading blanks shift the former but not
 * the latter. No state is kept between calls.
 */
#include "ChaveItem.h"

#include "common/DocumentoContribuinte.h"

#include <initializer_list>

namespace {

// Characters `inicio` (1-based) to `inicio + quantos - 1`, as far as the text reaches.
QStringView Trecho(QStringView texto, qsizetype inicio, qsizetype quantos)
{
    const qsizetype de = inicio - 1;
    // sliced needs a range inside the text, so a start past the end is answered here. With 18
    // characters, position 15 for 6 gives offset 14 and the 4 characters left.
    if (de >= texto.size()) return {};
    return texto.sliced(de, qMin(quantos, texto.size() - de));
}

QStringView AparaBrancos(QStringView t)
{
    qsizetype i = 0;
    qsizetype f = t.size();
    while (f > i && t[f - 1] == u' ') --f;
    while (i < f && t[i] == u' ') ++i;
    return t.sliced(i, f - i);
}

// Pads but never cuts: "123" at width 6 gets three zeros, while a text already wider comes back
// whole.
QString ZerosAEsquerda(QStringView digitos, qsizetype largura)
{
    QString r;
    if (digitos.size() < largura) r.fill(u'0', largura - digitos.size());
    r += digitos;
    return r;
}

// Pieces of the key with the mask's punctuation between them.
QString Junta(std::initializer_list<QStringView> partes)
{
    QString r;
    for (const QStringView p : partes) r += p;
    return r;
}

} // namespace

namespace ChaveItem {

QString Prefixo(QStringView chave)
{
    return AparaBrancos(chave).left(TamanhoPrefixo).toString();
}

QString ComporChaveProposta(QStringView chaveCarregada, bool pessoaJuridica, QStringView documento)
{
    QString chave = Prefixo(chaveCarregada).leftJustified(TamanhoPrefixo, u' ');
    chave += pessoaJuridica ? u'1' : u'0';
    chave += DocumentoContribuinte::Preenchido(pessoaJuridica, documento);
    // The three blanks bring 24 + 1 + 11 to 39, the length that 24 + 1 + 14 gives with a CNPJ.
    if (!pessoaJuridica) chave += QStringLiteral("   ");
    return chave;
}

QString FormataCnpjCliente(QStringView chave)
{
    return Junta({Trecho(chave, 1, 2), u".", Trecho(chave, 3, 3), u".", Trecho(chave, 6, 3), u"/",
                  Trecho(chave, 9, 4), u"-", Trecho(chave, 13, 2)});
}

QString FormataProcesso(QStringView chave)
{
    return ZerosAEsquerda(AparaBrancos(Trecho(chave, 15, 6)), 6) + u'/'
           + ZerosAEsquerda(AparaBrancos(Trecho(chave, 21, 4)), 4);
}

QChar TipoPessoa(QStringView chave)
{
    // A null QChar, equal to neither '0' nor '1', marks a key that ends before the person type.
    return chave.size() >= 25 ? chave[24] : QChar();
}

QString FormataCpfFornecedor(QStringView chave)
{
    return Junta({Trecho(chave, 26, 3), u".", Trecho(chave, 29, 3), u".", Trecho(chave, 32, 3), u"-",
                  Trecho(chave, 35, 2)});
}

QString FormataCnpjFornecedor(QStringView chave)
{
    return Junta({Trecho(chave, 26, 2), u".", Trecho(chave, 28, 3), u".", Trecho(chave, 31, 3), u"/",
                  Trecho(chave, 34, 4), u"-", Trecho(chave, 38, 2)});
}

QString FormataUnidade(QStringView unidade)
{
    const QStringView u = AparaBrancos(unidade);
    if (u.isEmpty()) return QString();
    if (u.size() == 1) return u' ' + u.toString();
    return u.right(2).toString();
}

} // namespace ChaveItem
