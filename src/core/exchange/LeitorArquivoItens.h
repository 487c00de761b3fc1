#pragma once

#include "CampoItem.h"
#include "RegistroItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QIODevice;

// Reads the item records of one file during one command.
//
// The file is read in large blocks of whole records into one buffer that is reused for
// the whole pass; a record is then copied out of it (or looked at in place). Record n may
// be asked for in any order; reading in order costs one read() per block.
//
// The count of records follows the exchange files' rule: the file length divided by the
// record length, rounded to the nearest whole number (an exact half to the even
// neighbour), and never less than 1. So the last record counted may lie partly or wholly
// beyond the end of the data: the bytes that are missing read as blanks, exactly like the
// padding of a field, so such a record has empty fields and a blank marker. Nothing is
// ever read beyond what the file gave.
//
// Failures are results, never exceptions: Abre and Le answer false and Erro() says why.
class LeitorArquivoItens final {
    Q_DISABLE_COPY_MOVE(LeitorArquivoItens)
public:
    LeitorArquivoItens();
    ~LeitorArquivoItens();

    // Opens the file for reading only; a missing file is an error (nothing is created).
    bool Abre(const QString& caminho, LayoutItem layout);
    // Reads from a device already open for reading and able to seek; it is not taken over.
    bool Abre(QIODevice* dispositivo, LayoutItem layout);
    void Fecha();
    bool Aberto() const { return m_dispositivo != nullptr; }

    LayoutItem Layout() const { return m_layout; }
    int TamRegistro() const { return int(m_layout); }
    qint64 TotRegistros() const { return m_totRegistros; }
    qint64 TamanhoArquivo() const { return m_tamanho; }

    // Record n, counted from 1. A record of another layout is switched to this one first.
    bool Le(qint64 n, RegistroItem& registro);
    // Record n where it lies in the buffer, without a copy; empty on failure. Valid until
    // the next call on this reader.
    QByteArrayView Vista(qint64 n);

    const QString& Erro() const { return m_erro; }

    // The exchange files' count of records in a file of that many bytes.
    static qint64 ContaRegistros(qint64 tamanhoArquivo, int tamRegistro);

private:
    bool CarregaBloco(qint64 n);
    bool Falha(const QString& erro);

    std::unique_ptr<QIODevice> m_proprio; // the file opened by path
    QIODevice* m_dispositivo = nullptr;
    QString m_caminho;
    LayoutItem m_layout = LayoutItem::Atual;
    qint64 m_tamanho = 0;
    qint64 m_totRegistros = 0;

    QByteArray m_bloco;
    qint64 m_primeiroDoBloco = 0; // record number of the block's first record; 0: none
    qint64 m_registrosNoBloco = 0;
    qint64 m_bytesNoBloco = 0;    // how many bytes the file gave for this block
    QString m_erroNoBloco;        // why the file gave no more, when it failed
    QByteArray m_parcial;         // a record cut short by the end of the data, padded
    QString m_erro;
};
