/*
 * Holds the different ways of reading a number from text to one another, and checks that a number
 * written with a fixed count of decimals reads back and is written again unchanged. The input is
 * decoded twice, as UTF-8 and as Latin-1, and both texts go through the same comparisons. An empty
 * result means agreement; otherwise it is the message of the first disagreement found.
 */
#include "Verificacoes.h"

#include "core/common/NumeroTexto.h"

namespace Fuzz {

namespace {

QString Mostra(const QString& t) { return QStringLiteral("\"%1\"").arg(t); }

QString Confere(const QString& texto)
{
    using namespace NumeroTexto;
    const auto lido = Le(texto);
    const ValorLido valor = LeValor(texto);
    const auto dinheiro = LeDinheiro(texto);
    if (EhNumero(texto) != lido.has_value() || valor.numero != lido.has_value())
        return QStringLiteral("Le, EhNumero e LeValor discordam sobre %1 ser número").arg(Mostra(texto));
    if (LeDinheiroOuZero(texto) != dinheiro.value_or(Dinheiro{}))
        return QStringLiteral("LeDinheiroOuZero difere de LeDinheiro em %1").arg(Mostra(texto));
    if (valor.dinheiro != dinheiro) return QStringLiteral("LeValor e LeDinheiro discordam em %1").arg(Mostra(texto));
    // Text that is no number must give no value by the other routes either. The return below also
    // guarantees that `lido` holds a value wherever it is dereferenced later.
    if (!lido) {
        if (dinheiro || LeDouble(texto)) return QStringLiteral("%1 não é número mas deu valor").arg(Mostra(texto));
        for (int casas : {0, 3, 4})
            if (Reformata(texto, casas)) return QStringLiteral("%1 não é número mas foi reformatado").arg(Mostra(texto));
        return {};
    }
    if (valor.zero != lido->EhZero()) return QStringLiteral("LeValor e Le discordam sobre o zero de %1").arg(Mostra(texto));
    if (!LeDouble(texto)) return QStringLiteral("%1 é número mas LeDouble recusou").arg(Mostra(texto));

    for (int casas : {0, 3, 4}) {
        const auto escrito = Reformata(texto, casas);
        if (!escrito || *escrito != Formata(*lido, casas))
            return QStringLiteral("Reformata(%1, %2) difere de Formata(Le)").arg(Mostra(texto)).arg(casas);
        // What is written reads back as a number and writes again the same.
        const auto relido = Le(*escrito);
        if (!relido) return QStringLiteral("%1, escrito como %2, não lê de volta").arg(Mostra(texto), Mostra(*escrito));
        if (Formata(*relido, casas) != *escrito)
            return QStringLiteral("%1 escrito de novo com %2 casas muda").arg(Mostra(*escrito)).arg(casas);
        // The size counts trailing zeros too: with `casas` 3 the fraction must have three digits,
        // and with 0 it must be empty.
        if (relido->fracao.size() != casas)
            return QStringLiteral("%1 não tem %2 casas decimais").arg(Mostra(*escrito)).arg(casas);
    }
    // Money rounds once, to four decimals, exactly as the four-decimal text does.
    if (dinheiro) {
        const QString quatro = Formata(*dinheiro, 4);
        if (quatro != Formata(*lido, 4))
            return QStringLiteral("o dinheiro de %1 escreve %2, o texto %3")
                .arg(Mostra(texto), Mostra(quatro), Mostra(Formata(*lido, 4)));
        // Both sides are optionals, so a four-decimal text refused as money fails here just as one
        // read as another amount does.
        if (LeDinheiro(quatro) != dinheiro) return QStringLiteral("%1 não lê de volta o mesmo dinheiro").arg(Mostra(quatro));
    }
    return {};
}

} // namespace

QString VerificaNumeroTexto(QByteArrayView entrada)
{
    // The text as a field of a spreadsheet gives it (UTF-8), and the bytes as a record's
    // field (one byte a character) for the whole-number reading of lots and records.
    const QString texto = QString::fromUtf8(entrada);
    if (QString falha = Confere(texto); !falha.isEmpty()) return falha;
    // The bytes C2 A0, a single no-break space in UTF-8, become two characters here; for plain
    // ASCII both texts are equal.
    const QString latin = QString::fromLatin1(entrada);
    if (NumeroTexto::LeInteiroInicial(entrada) != NumeroTexto::LeInteiroInicial(latin))
        return QStringLiteral("LeInteiroInicial difere entre os bytes e o texto de %1").arg(Mostra(latin));
    return Confere(latin);
}

} // namespace Fuzz
