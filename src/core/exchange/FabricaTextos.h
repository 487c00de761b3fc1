#pragma once

#include <QByteArrayView>
#include <QString>

// Makes the text of many short fields (a loaded quotation has some hundred thousand) in
// shared blocks of memory: one allocation for the texts of a run of records instead of one
// for each text, which costs time to make and to free, and memory besides.
//
// Each text is an ordinary QString holding a share of its block, with its characters
// followed by a '\0' as any QString's are. The block goes when the last of its texts goes;
// a text changed later gets memory of its own first, as any shared QString does, and the
// texts beside it never see the change.
//
// Long texts (a worst-case description) get memory of their own: in a block they would
// keep it alive for little gain.
class FabricaTextos final {
    Q_DISABLE_COPY_MOVE(FabricaTextos)
public:
    FabricaTextos() = default;

    // The bytes decoded from the code page, as CodigoPagina::Decodifica does.
    QString Texto(QByteArrayView bytes);
    // A whole number as plain digits, as QString::number writes it.
    QString Numero(qint64 valor);

private:
    char16_t* Reserva(qsizetype caracteres);
    QString Entrega(char16_t* inicio, qsizetype caracteres);

    QString::DataPointer m_bloco; // the block being filled, and this factory's share of it
};
