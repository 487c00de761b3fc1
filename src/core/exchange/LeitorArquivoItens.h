#pragma once

#include "CampoItem.h"
#include "DescricaoRegistro.h"
#include "MapaArquivo.h"
#include "RegistroItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QFile;
class QIODevice;

// Reads the item records of one file during one command.
//
// A file opened by path is mapped into memory where the system allows it (MapaArquivo), so
// a record is looked at where it lies and nothing is copied; otherwise, and for a device
// given by the caller, the file is read in large blocks of whole records into one buffer
// that is reused for the whole pass. Record n may be asked for in any order; reading in
// order costs one read() per block. Either way the file's length is looked at again once
// per block of records, so a file cut shorter while it is read reads as blanks from there
// on, as the block reads always did.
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
    // The same for records of any other description (the registration file's): Vista()
    // serves them; Le() into an item record refuses them.
    bool Abre(const QString& caminho, DescricaoRegistro descricao);
    bool Abre(QIODevice* dispositivo, DescricaoRegistro descricao);
    void Fecha();
    bool Aberto() const { return m_dispositivo != nullptr; }

    LayoutItem Layout() const { return m_layout; }
    // Reads the same file in records of another length from now on (TotRegistros with it).
    void DefineLayout(LayoutItem layout);
    const DescricaoRegistro& Descricao() const { return m_descricao; }
    int TamRegistro() const { return m_descricao.tamanho; }
    qint64 TotRegistros() const { return m_totRegistros; }
    qint64 TamanhoArquivo() const { return m_tamanho; }

    // Record n, counted from 1. A record of another layout is switched to this one first.
    bool Le(qint64 n, RegistroItem& registro);
    // Record n where it lies in the buffer, without a copy; empty on failure. Valid until
    // the next call on this reader.
    QByteArrayView Vista(qint64 n);

    // Whether the file is being read through a map rather than in blocks.
    bool Mapeado() const { return m_mapa.Mapeado(); }
    // True once after a page of the mapped file was lost under a view already handed out
    // (another program cut the file shorter, a disk failed): what was read through that
    // view may be blanks the file never held. The reader has gone back to reading the file
    // itself, so a pass that must be exact starts again and meets the file as it now is.
    bool RecomecaPassagem();

    const QString& Erro() const { return m_erro; }

    // The exchange files' count of records in a file of that many bytes.
    static qint64 ContaRegistros(qint64 tamanhoArquivo, int tamRegistro);

private:
    bool CarregaBloco(qint64 n);
    bool ConfereMapa(qint64 n);
    void DeixaMapa();
    QByteArrayView Parcial(const char* dados, qint64 presentes);
    bool Falha(const QString& erro);
    void DefineDescricao(DescricaoRegistro descricao);

    std::unique_ptr<QFile> m_proprio; // the file opened by path
    QIODevice* m_dispositivo = nullptr;
    MapaArquivo m_mapa;
    bool m_perdeuMapa = false;
    QString m_caminho;
    LayoutItem m_layout = LayoutItem::Atual;
    DescricaoRegistro m_descricao = DescricaoDe(LayoutItem::Atual);
    qint64 m_tamanho = 0;
    qint64 m_totRegistros = 0;

    QByteArray m_bloco;
    // Block reads: the records the buffer holds. Mapped: the records served since the
    // file's length was last looked at.
    qint64 m_primeiroDoBloco = 0; // record number of the block's first record; 0: none
    qint64 m_registrosNoBloco = 0;
    qint64 m_bytesNoBloco = 0;    // how many bytes the file gave for this block
    QString m_erroNoBloco;        // why the file gave no more, when it failed
    QByteArray m_parcial;         // a record cut short by the end of the data, padded
    QString m_erro;
};
