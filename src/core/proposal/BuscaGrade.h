#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

class TabelaTexto;

// Finding rows of a grid's table: an item by a piece of its code or description, the next
// item still without a price, the next lot that holds an item. Every search starts on the
// row after the current one and goes round past the last row to the first, so repeating it
// visits every match in turn; one pass over the table's texts, no text made.
namespace BuscaGrade {

// What a supplier types to find an item, ready to compare: letters compare without their
// case and their accents ("cafe" finds "Café", "AÇÚCAR" finds "açucar"); every other
// character, blanks included, as it is.
class Procura final {
public:
    explicit Procura(QStringView texto);
    bool Vazia() const { return m_dobrado.isEmpty(); }
    bool Em(QStringView texto) const;

private:
    QString m_dobrado;
};

// The row found (0: none) and whether the search went round past the last row to find it.
struct Achado {
    int linha = 0;
    bool deuVolta = false;
    bool operator==(const Achado&) const = default;
};

// Rows are the table's (the first item row is 1); `depoisDe` is the current row, 0 (the
// header) to start on the first item row.
Achado ProximaLinha(const TabelaTexto& tabela, std::initializer_list<int> colunas, const Procura& procura,
                    int depoisDe);

// The next row whose `coluna` holds no value: empty, not a number or zero ("0,0000"), as the
// proposal file would carry it.
Achado ProximaSemValor(const TabelaTexto& tabela, int coluna, int depoisDe);

// The lot list: the next row of `lotes` whose lot (a whole number in `colunaNumero`) has an
// item in `itens` (its lot in `colunaLote`) with the text in one of `colunas`.
Achado ProximoLote(const TabelaTexto& lotes, int colunaNumero, const TabelaTexto& itens, int colunaLote,
                   std::initializer_list<int> colunas, const Procura& procura, int depoisDe);

} // namespace BuscaGrade
