#pragma once

#include "core/exchange/PlanilhaCsv.h"
#include "core/exchange/PlanilhaPrecos.h"

#include <QList>
#include <QString>
#include <array>

// The columns, in the order they are written.
struct ColunaPlanilha {
    const QString& nome;
    QString LinhaPlanilha::*campo;
    bool numerica;     // holds a number: a negative one is not taken for a formula
    bool obrigatoria;  // on reading
};
const std::array<ColunaPlanilha, 9>& ColunasPlanilha();

// One cell of a workbook row, as its stored value reads as text; `data` when the cell
// holds a date or a time; `numero` when it holds a number, a date or a time, with
// `exibido` the text the spreadsheet program shows for it (empty when it is `texto`).
struct CelulaPlanilha {
    QString texto;
    bool data = false;
    bool numero = false;
    QString exibido = QString();
};

// Rows of any of the formats into spreadsheet lines, one row at a time, so a reader holds
// no more than the row it is at and the lines kept: the header is the first row with
// anything in it; its columns are found by name; rows with nothing in them are skipped;
// past `maximoItens` item rows the spreadsheet is refused at once.
class MontagemPlanilha final {
public:
    enum class Origem { Csv, Pasta };
    MontagemPlanilha(Origem origem, qsizetype maximoItens, ColunaRegistro registro = ColunaRegistro::Exigida)
        : m_origem(origem), m_maximo(maximoItens), m_registro(registro)
    {
    }

    // False when the rest need not be read: the header was faulty, or too many rows.
    bool Linha(const PlanilhaCsv::LinhaCsv& linha);
    bool Linha(int numero, const QList<CelulaPlanilha>& celulas);
    // The lines, or every fault (the reader's own first passed in), sorted by line.
    ResultadoPlanilha Termina(QList<FalhaPlanilha> falhasDoLeitor);

private:
    bool Cabecalho(int numero, const QStringList& nomes);
    bool Item(int numero, qsizetype campos, const auto& celula);

    Origem m_origem;
    qsizetype m_maximo;
    ColunaRegistro m_registro;
    bool m_temCabecalho = false;
    bool m_parou = false;
    bool m_algumItem = false;
    qsizetype m_itens = 0;
    qsizetype m_camposCabecalho = 0;
    std::array<qsizetype, 9> m_posicao{};
    ResultadoPlanilha m_r;
};
