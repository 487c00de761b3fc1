#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/DescricaoRegistro.h"
#include "core/exchange/MapaArquivo.h"
#include "core/exchange/RegistroItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <memory>

class QFile;
class QIODevice;

// Reads the item records of one file during one command.
//
// A file opened by path is mapped into memory where the system allows it (MapaArquivo):
// whole records are copied out of the map a block at a time into one buffer, with no system
// call, and a pass that looks at a few fields copies only those of each record. Otherwise, and for a device
// given by the caller, the file is read in large blocks of whole records into one buffer
// that is reused for the whole pass. Record n may be asked for in any order; reading in
// order costs one read() per block. Either way the file's length is looked at again once
// per block of records, and a page of the map lost under a copy (another program cut the
// file, a disk failed) sends the reader back to the file itself for that same record, so
// a file cut shorter while it is read reads as blanks from there on, as the block reads
// always did, and no byte the file never held is handed out.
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
    // Record n where it lies in the reader's buffer; empty on failure. Valid until the next
    // call on this reader.
    QByteArrayView Vista(qint64 n);
    // The same, for a pass that looks at a few fields only: only the bytes of `campos` are
    // sure to be record n's, the others may be any bytes.
    QByteArrayView VistaDosCampos(qint64 n, std::initializer_list<PosicaoCampo> campos);

    // Whether the file is being read through a map rather than in blocks: false from the
    // moment a page of the map was lost.
    bool Mapeado() const { return m_mapa.Mapeado(); }

    const QString& Erro() const { return m_erro; }

    // The exchange files' count of records in a file of that many bytes.
    static qint64 ContaRegistros(qint64 tamanhoArquivo, int tamRegistro);

private:
    QByteArrayView Vista(qint64 n, const PosicaoCampo* campos, qsizetype quantos);
    bool CarregaBloco(qint64 n);
    bool ConfereMapa(qint64 n);
    bool CopiaBlocoDoMapa(qint64 n);
    QByteArrayView CopiaDoMapa(qint64 n, const PosicaoCampo* campos, qsizetype quantos);
    void DeixaMapa();
    QByteArrayView Parcial(const char* dados, qint64 presentes);
    bool Falha(const QString& erro);
    void DefineDescricao(DescricaoRegistro descricao);

    std::unique_ptr<QFile> m_proprio; // the file opened by path
    QIODevice* m_dispositivo = nullptr;
    MapaArquivo m_mapa;
    QString m_caminho;
    LayoutItem m_layout = LayoutItem::Atual;
    DescricaoRegistro m_descricao = DescricaoDe(LayoutItem::Atual);
    qint64 m_tamanho = 0;
    qint64 m_totRegistros = 0;

    QByteArray m_bloco;
    // The records the buffer holds, read from the file or copied out of the map.
    qint64 m_primeiroDoBloco = 0; // record number of the block's first record; 0: none
    // Mapped passes over a few fields: the records served since the file's length was last
    // looked at.
    qint64 m_primeiroConferido = 0;
    qint64 m_registrosNoBloco = 0;
    qint64 m_bytesNoBloco = 0;    // how many bytes the file gave for this block
    QString m_erroNoBloco;        // why the file gave no more, when it failed
    QByteArray m_parcial;         // a record cut short by the end of the data, padded
    QByteArray m_registro;        // mapped: the record (or the fields) copied out of the map
    QString m_erro;
};
