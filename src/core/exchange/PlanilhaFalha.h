#pragma once

#include <QList>
#include <QString>

// One reason a spreadsheet is refused: the physical line of the file it is about (1 is the
// header; 0 when it is about the file as a whole) and the full Portuguese text the person
// reads, "Linha N: " included when there is a line.
struct FalhaPlanilha {
    int linha = 0;
    QString mensagem;

    static FalhaPlanilha DoArquivo(const QString& mensagem);
    static FalhaPlanilha NaLinha(int linha, const QString& motivo);

    friend bool operator==(const FalhaPlanilha&, const FalhaPlanilha&) = default;
};

// Faults of the whole file first, then by line; faults of one line keep their order.
void OrdenaFalhas(QList<FalhaPlanilha>& falhas);
