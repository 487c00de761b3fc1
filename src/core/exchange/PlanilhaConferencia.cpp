/*
 * Checks the rows of a spreadsheet against the quotation's codes and gathers the failures in a
 * list instead of stopping at the first. ConferePlanilha takes each row's record number through
 * LeRegistro, looks its code up, compares the two codes, then checks the value and the brand. Code
 * comparison reduces both sides to a normal form, digits and a power of ten, so that different
 * spellings of one number meet. MontaMensagemRecusa turns the list into one text of limited
 * length.
 */
#include "core/exchange/PlanilhaConferencia.h"

#include "core/exchange/PlanilhaTextos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/NumeroTexto.h"

namespace {

using namespace PlanilhaTextos;

// Compares with "0" to "9" directly, because QChar::isDigit would also take the digits of other
// scripts.
bool SoDigitos(QStringView texto)
{
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QStringView SemZerosIniciais(QStringView digitos)
{
    // Stops before the last digit, so "000" gives "0" and not an empty text. The result is a view
    // into the caller's text, which must outlive it.
    qsizetype i = 0;
    while (i + 1 < digitos.size() && digitos[i] == u'0') ++i;
    return digitos.sliced(i);
}

bool DigitosEPontos(QStringView texto)
{
    // At least one digit is required, so a text of dots alone is not taken for a code.
    bool digito = false;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') digito = true;
        else if (c != u'.') return false;
    }
    return digito;
}

QString SemPontosNemZeros(QStringView texto)
{
    QString digitos = texto.toString();
    // The dots go first, so that zeros behind them count as leading too: "0.012" becomes "0012",
    // then "12".
    digitos.remove(u'.');
    return SemZerosIniciais(digitos).toString();
}

// A positive number as its significant digits (no zeros at either end) and the power of ten
// of the last one: 1,00E+05 is {"1", 5}; 30001 is {"30001", 0}.
struct Numero {
    QString digitos;
    int expoente = 0;
    friend bool operator==(const Numero&, const Numero&) = default;
};

// Gives equal numbers equal fields, which operator== relies on: {"1200", 0} and {"12", 2} both end
// as {"12", 2}. Zero ends with no digits and exponent 0, whatever exponent came in.
Numero Normaliza(QString digitos, int expoente)
{
    while (!digitos.isEmpty() && digitos.front() == u'0') digitos.remove(0, 1);
    while (!digitos.isEmpty() && digitos.back() == u'0') {
        digitos.chop(1);
        ++expoente;
    }
    if (digitos.isEmpty()) return {QString(), 0};
    return {digitos, expoente};
}

// "1E5", "1,00E+05", "1.23456789012346E+016": a mantissa (decimals after "," or ".") and a
// power of ten. `mostrados` is how many digits the mantissa shows, zeros included.
std::optional<Numero> LeCientifico(QStringView t, int& mostrados)
{
    const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e <= 0 || e + 1 >= t.size()) return std::nullopt;
    const QStringView mantissa = t.first(e);
    QStringView potencia = t.sliced(e + 1);
    bool negativa = false;
    if (potencia.front() == u'+' || potencia.front() == u'-') {
        negativa = potencia.front() == u'-';
        potencia = potencia.sliced(1);
    }
    // Four digits at most keep toInt() and the exponent arithmetic far from overflow.
    if (!SoDigitos(potencia) || potencia.size() > 4) return std::nullopt;
    QString digitos;
    int decimais = 0;
    bool separador = false;
    for (QChar c : mantissa) {
        if (c >= u'0' && c <= u'9') {
            digitos.append(c);
            if (separador) ++decimais;
        } else if ((c == u',' || c == u'.') && !separador) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitos.isEmpty()) return std::nullopt;
    // Leading zeros are not counted: "0,50E+3" shows two digits. The caller's variable is written
    // on success alone.
    mostrados = int(SemZerosIniciais(digitos).size());
    // Each decimal lowers the exponent by one: "1,00E+05" gives digits "100" and 5 - 2 = 3, which
    // Normaliza turns into {"1", 5}.
    const int expoente = (negativa ? -1 : 1) * potencia.toInt() - decimais;
    return Normaliza(digitos, expoente);
}

// The number rounded, half up, to `casas` significant digits.
Numero Arredonda(const Numero& n, int casas)
{
    if (casas <= 0 || n.digitos.size() <= casas) return n;
    QString digitos = n.digitos.left(casas);
    // Each digit cut off raises the exponent by one, so the magnitude stays: 12996 to four digits
    // starts as "1299" with exponent 1.
    int expoente = n.expoente + int(n.digitos.size() - casas);
    if (n.digitos[casas] >= u'5') {
        qsizetype i = digitos.size() - 1;
        // The carry runs left through the nines: "1299" becomes "1300". If all are nines, as in
        // 9996 to three digits, "000" gets a "1" in front, and Normaliza makes {"1", 4} of it.
        for (; i >= 0 && digitos[i] == u'9'; --i) digitos[i] = u'0';
        if (i < 0) digitos.prepend(u'1');
        else digitos[i] = QChar(digitos[i].unicode() + 1);
    }
    return Normaliza(digitos, expoente);
}

// Codes compared as a spreadsheet program gives them back: "30.001" read as the number
// 30001, "0001.002" as 1002, "1E5" written "1,00E+05", a 17-digit code written with the
// 15 digits the program keeps. Anything else must be the same text.
bool CodigosConferem(QStringView daPlanilha, QStringView daCotacao)
{
    daPlanilha = daPlanilha.trimmed();
    daCotacao = daCotacao.trimmed();
    if (daPlanilha == daCotacao) return true;
    if (DigitosEPontos(daPlanilha) && DigitosEPontos(daCotacao))
        return SemPontosNemZeros(daPlanilha) == SemPontosNemZeros(daCotacao);
    // The cotation's code as a number: digits (and grouping dots), or scientific itself.
    int mostradosCotacao = 0;
    std::optional<Numero> cotacao;
    if (DigitosEPontos(daCotacao)) cotacao = Normaliza(SemPontosNemZeros(daCotacao), 0);
    else cotacao = LeCientifico(daCotacao, mostradosCotacao);
    // A quotation code that is plain text, or worth zero, can match only through the comparisons
    // above.
    if (!cotacao || cotacao->digitos.isEmpty()) return false;
    int mostrados = 0;
    // For the code 12345678901234567 and the cell "1,23456789012346E+16", 15 digits are shown; the
    // code rounded to 15 is 123456789012346 with exponent 2, the same as the cell's 16 - 14.
    if (const auto lido = LeCientifico(daPlanilha, mostrados))
        // The program wrote only the digits it showed: the code rounded to them.
        return *lido == Arredonda(*cotacao, mostrados);
    // A code written in scientific notation in the quotation, read back as the number.
    if (mostradosCotacao > 0 && DigitosEPontos(daPlanilha))
        return Normaliza(SemPontosNemZeros(daPlanilha), 0) == *cotacao;
    return false;
}

// "." may only group thousands: "1.234.567,5" yes; "12.5", "1.23", ".5", "1..234" no.
bool PontosAgrupamMilhares(QStringView valor)
{
    if (!valor.isEmpty() && (valor.front() == u'+' || valor.front() == u'-')) valor = valor.sliced(1);
    const qsizetype virgula = valor.indexOf(u',');
    const QStringView inteiros = virgula < 0 ? valor : valor.first(virgula);
    if (!inteiros.contains(u'.')) return true;
    qsizetype grupo = 0;
    bool primeiro = true;
    for (QChar c : inteiros) {
        if (c == u'.') {
            // The first group may have one to three digits and the later ones exactly three. The
            // last group has no dot after it, so the return checks it.
            if (grupo == 0 || grupo > 3 || (!primeiro && grupo != 3)) return false;
            primeiro = false;
            grupo = 0;
        } else {
            ++grupo;
        }
    }
    return grupo == 3;
}

bool TemControle(QStringView texto)
{
    for (QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

void ConfereValor(const LinhaPlanilha& l, QList<FalhaPlanilha>& falhas)
{
    // The text needs a name of its own: valor is a view into it and would dangle over a temporary.
    const QString semMoeda = ValorSemMoeda(l.valorUnitario);
    const QStringView valor = semMoeda;
    // An empty value is no failure. Otherwise the tests form a chain, so a value yields one
    // failure at most.
    if (valor.isEmpty()) return;
    const auto numero = NumeroTexto::Le(valor);
    if (!numero) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorNaoNumero.arg(CitaTexto(valor))));
    } else if (numero->negativo && !numero->EhZero()) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorNegativo.arg(CitaTexto(valor))));
    } else if (!PontosAgrupamMilhares(valor)) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorPontoDecimal.arg(CitaTexto(valor))));
    } else if (numero->inteiros.size() > MaximoDigitosValor) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorDigitosDemais));
    }
}

void ConfereMarca(const LinhaPlanilha& l, QList<FalhaPlanilha>& falhas)
{
    // The tests below are independent, so one brand can yield several failures. Tabs or line feeds
    // at its ends are trimmed here and do not count as control characters.
    const QStringView marca = QStringView(l.marca).trimmed();
    // Characters as the person counts them: a pair of surrogates is one.
    const qsizetype caracteres = marca.toUcs4().size();
    if (caracteres > MaximoCaracteresMarca)
        falhas.append(FalhaPlanilha::NaLinha(l.linha, MarcaLonga.arg(caracteres).arg(MaximoCaracteresMarca)));
    if (TemControle(marca)) falhas.append(FalhaPlanilha::NaLinha(l.linha, MarcaControle));
    // The proposal file would hold a "?" instead.
    if (const QString fora = CodigoPagina::CaractereForaDoCodigo(marca); !fora.isEmpty())
        falhas.append(FalhaPlanilha::NaLinha(l.linha, MarcaForaDoCodigo.arg(fora)));
}

} // namespace

QString CitaTexto(QStringView texto)
{
    qsizetype fim = 0;
    // A surrogate pair advances two units but counts as one character, so the cut never splits a
    // pair.
    for (int caracteres = 0; fim < texto.size() && caracteres < MaximoCaracteresCitados; ++caracteres)
        fim += fim + 1 < texto.size() && texto[fim].isHighSurrogate() && texto[fim + 1].isLowSurrogate() ? 2 : 1;
    if (fim >= texto.size()) return texto.toString();
    return texto.first(fim).toString() + QStringLiteral("...");
}

QString ValorSemMoeda(QStringView valor)
{
    valor = valor.trimmed();
    if (valor.startsWith(QLatin1String("R$"))) {
        valor = valor.sliced(2);
        // Blanks after the symbol: a space, or the no-break space spreadsheets put there.
        while (!valor.isEmpty() && (valor.front() == u' ' || valor.front() == QChar(0xA0))) valor = valor.sliced(1);
        // The symbol alone is kept, or ConfereValor would take the cell for an empty one and let
        // it pass.
        if (valor.isEmpty()) return QStringLiteral("R$");
    }
    return valor.toString();
}

std::optional<qint64> LeRegistro(QStringView texto)
{
    texto = texto.trimmed();
    if (!SoDigitos(texto)) return std::nullopt;
    texto = SemZerosIniciais(texto);
    // Any 18-digit number fits in a qint64. Leading zeros are already gone, so they do not use up
    // the limit.
    if (texto.size() > 18) return std::nullopt;
    return NumeroTexto::LeInteiroInicial(texto);
}

QList<FalhaPlanilha> ConferePlanilha(const QList<LinhaPlanilha>& linhas, const CodigosCotacao& codigos)
{
    QList<FalhaPlanilha> falhas;
    QHash<qint64, int> linhaDoRegistro;
    for (const LinhaPlanilha& l : linhas) {
        const QStringView registro = QStringView(l.registro).trimmed();
        if (registro.isEmpty()) {
            falhas.append(FalhaPlanilha::NaLinha(l.linha, FaltaRegistro));
        } else if (!SoDigitos(registro)) {
            falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroNaoInteiro.arg(CitaTexto(registro))));
        } else {
            const auto numero = LeRegistro(registro);
            // A number too long for LeRegistro is treated like one the quotation does not have.
            const auto item = numero ? codigos.constFind(*numero) : codigos.constEnd();
            if (item == codigos.constEnd()) {
                falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroInexistente.arg(CitaTexto(SemZerosIniciais(registro)))));
            } else {
                // Finding the item proves that numero holds a value, so it may be dereferenced
                // from here on.
                const auto anterior = linhaDoRegistro.constFind(*numero);
                // The first row keeps its place in the hash: with the same record in rows 2, 5 and
                // 9, both 5 and 9 name row 2. A repeated row still has its code compared.
                if (anterior != linhaDoRegistro.constEnd())
                    falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroRepetido.arg(*numero).arg(*anterior)));
                else
                    linhaDoRegistro.insert(*numero, l.linha);
                if (!CodigosConferem(l.codigo, *item))
                    // One arg() with every piece: a "%2" inside a code must stay as it is.
                    falhas.append(FalhaPlanilha::NaLinha(
                        l.linha, CodigoDiferente.arg(CitaTexto(QStringView(l.codigo).trimmed()), QString::number(*numero),
                                                     CitaTexto(QStringView(*item).trimmed()))));
            }
        }
        // Run even when the record number failed, so that one pass reports the row's other
        // problems too.
        ConfereValor(l, falhas);
        ConfereMarca(l, falhas);
    }
    return falhas;
}

QString MontaMensagemRecusa(QList<FalhaPlanilha> falhas, int maximo, const QString& cabecalho)
{
    // Sorting comes before the cut, since the order decides which failures are shown. The list is
    // a copy, so the caller's order stays.
    OrdenaFalhas(falhas);
    QString texto = cabecalho;
    // A negative maximum counts as zero, leaving the header and the count. With 12 failures and a
    // maximum of 10, ten are listed and the last line counts 2.
    const qsizetype mostradas = std::min<qsizetype>(falhas.size(), std::max(maximo, 0));
    for (qsizetype k = 0; k < mostradas; ++k) texto += u'\n' + falhas[k].mensagem;
    if (falhas.size() > mostradas) texto += u'\n' + MaisProblemas.arg(falhas.size() - mostradas);
    return texto;
}
