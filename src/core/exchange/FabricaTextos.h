#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// Makes the text of many short fields (a loaded quotation has some hundred thousand), each
// an ordinary QString with memory of its own.
//
// Making a text costs an allocation, in time and in memory, so fewer texts are made: a short
// text the rows repeat (a quantity, a brand, a unit) is made once and the rows share it, as
// Qt shares any copied QString. A shared text changed later gets memory of its own first,
// so the rows that share it never see the change.
class FabricaTextos final {
    Q_DISABLE_COPY_MOVE(FabricaTextos)
public:
    FabricaTextos();
    ~FabricaTextos();

    // The bytes decoded from the code page, as CodigoPagina::Decodifica does.
    QString Texto(QByteArrayView bytes);
    // The same, but `conhecido` itself when it is already that text (a sequence field that
    // repeats the row's number), so no second copy of it is made.
    QString Texto(QByteArrayView bytes, const QString& conhecido);
    // A whole number as plain digits, as QString::number writes it.
    QString Numero(qint64 valor);

private:
    struct Entrada;
    // The texts short enough to be worth sharing, by their bytes; a new text takes the place
    // of the one its bytes fall on, so the memory stays the same however many texts are made.
    std::unique_ptr<Entrada[]> m_repetidos;
};
