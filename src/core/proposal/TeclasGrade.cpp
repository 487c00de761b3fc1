#include "TeclasGrade.h"

#include "common/CodigoPagina.h"

namespace TeclasGrade {

namespace {

// The whole digits before the first comma may hold nine digits at most.
bool ExcedeNoveDigitos(const QString& texto)
{
    const qsizetype virgula = texto.indexOf(u',');
    const QStringView inteiros = virgula < 0 ? QStringView(texto) : QStringView(texto).left(virgula);
    int significativos = 0;
    for (QChar c : inteiros) {
        if (!c.isDigit()) continue;
        if (significativos == 0 && c == u'0') continue;
        ++significativos;
    }
    return significativos > 9;
}

Efeito Acrescenta(QString& celula, QChar c, bool& celulaNova, bool excede)
{
    if (celulaNova) {
        celula = QString(c);
        celulaNova = false;
        return Efeito::Alterou;
    }
    if (excede) return Efeito::Excedeu;
    celula.append(c);
    return Efeito::Alterou;
}

Efeito ApagaUltimo(QString& celula)
{
    if (celula.isEmpty()) return Efeito::Nenhum;
    celula.chop(1);
    return Efeito::Alterou;
}

} // namespace

Efeito TeclaValor(QString& celula, int codigo, bool& celulaNova)
{
    const bool digito = codigo >= '0' && codigo <= '9';
    if (!digito && codigo != Virgula && codigo != Backspace) return Efeito::Nenhum;
    if (codigo == Backspace) return ApagaUltimo(celula);
    // A second comma would make the value no number at all.
    if (codigo == Virgula && !celulaNova && celula.contains(u',')) return Efeito::Nenhum;
    const QChar c{char16_t(codigo)};
    return Acrescenta(celula, c, celulaNova, !celulaNova && ExcedeNoveDigitos(celula + c));
}

Efeito TeclaMarca(QString& celula, int codigo, bool& celulaNova)
{
    if (codigo == Backspace) return ApagaUltimo(celula);
    // Enter is dropped; so is any other control character (Esc, Ctrl+letters): it would
    // end up inside the brand in the proposal file.
    if (codigo < 32 || codigo == 127 || codigo > 0xFFFF) return Efeito::Nenhum;
    // Nor is a character the proposal file cannot hold: it would be written as "?".
    const QChar c{char16_t(codigo)};
    if (CodigoPagina::PrimeiroForaDoCodigo(QStringView(&c, 1)) >= 0) return Efeito::Nenhum;
    return Acrescenta(celula, QChar(char16_t(codigo)), celulaNova, !celulaNova && celula.size() >= TamanhoMarca);
}

} // namespace TeclasGrade
