#include "DigitosVerificadores.h"

#include <array>

namespace {

int ValorDigito(QChar c)
{
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// Only blanks: the check is fed the digits of a field, where nothing else can surround them.
QStringView SemBrancosNasPontas(QStringView valor)
{
    qsizetype inicio = 0;
    qsizetype fim = valor.size();
    while (inicio < fim && valor[inicio] == u' ') ++inicio;
    while (fim > inicio && valor[fim - 1] == u' ') --fim;
    return valor.sliced(inicio, fim - inicio);
}

int DigitoCpf(QStringView valor, int quantos)
{
    int soma = 0;
    for (int i = 0; i < quantos; ++i) soma += ValorDigito(valor[i]) * (quantos + 1 - i);
    const int resultado = 11 - soma % 11;
    return resultado >= 10 ? 0 : resultado;
}

bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The first twelve characters of a CNPJ: a digit or a capital letter.
bool EhBaseCnpj(QChar c) { return EhDigito(c) || (c >= u'A' && c <= u'Z'); }

// Digits keep their value, letters go on from 17 (A) to 42 (Z).
int ValorCnpj(QChar c) { return c.unicode() - u'0'; }

bool SoZeros(QStringView valor)
{
    for (QChar c : valor)
        if (c != u'0') return false;
    return true;
}

bool FormaCnpj(QStringView valor)
{
    for (qsizetype i = 0; i < 12; ++i)
        if (!EhBaseCnpj(valor[i])) return false;
    return EhDigito(valor[12]) && EhDigito(valor[13]) && !SoZeros(valor);
}

bool FormaRaiz(QStringView valor)
{
    for (QChar c : valor)
        if (!EhDigito(c)) return false;
    return !SoZeros(valor);
}

int DigitoCnpj(QStringView valor, const int* pesos, int quantos)
{
    int soma = 0;
    for (int i = 0; i < quantos; ++i) soma += ValorCnpj(valor[i]) * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

bool CheckCPF(QStringView valor)
{
    if (SemBrancosNasPontas(valor).size() != 11) return false;
    // Positions are those of the value as given: a leading blank shifts the digits.
    if (DigitoCpf(valor, 9) != ValorDigito(valor[9])) return false;
    return DigitoCpf(valor, 10) == ValorDigito(valor[10]);
}

bool CheckCGC(QStringView valor)
{
    if (valor.size() == 14 && FormaCnpj(valor)) {
        static constexpr std::array<int, 13> pesos{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        // The thirteenth digit uses the same weights without the leading 6.
        if (DigitoCnpj(valor, pesos.data() + 1, 12) != ValorCnpj(valor[12])) return false;
        return DigitoCnpj(valor, pesos.data(), 13) == ValorCnpj(valor[13]);
    }
    if (valor.size() == 8 && FormaRaiz(valor)) {
        // An odd digit is doubled and its two digits added; an even one counts as itself.
        static constexpr std::array<int, 10> contribuicao{0, 2, 2, 6, 4, 1, 6, 5, 8, 9};
        int soma = 0;
        for (int i = 0; i < 7; ++i) soma += contribuicao[size_t(ValorDigito(valor[i]))];
        const int digito = soma % 10 == 0 ? 0 : 10 - soma % 10;
        return ValorDigito(valor[7]) == digito;
    }
    return false;
}

bool CheckCGCCompleto(QStringView valor)
{
    return valor.size() == 14 && CheckCGC(valor);
}
