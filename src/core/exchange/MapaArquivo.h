#pragma once

#include <QtGlobal>

class QFile;

// A whole file seen in memory for one pass, so its bytes are copied straight out of the
// system's cache with no read() per block, and only the bytes asked for: the layout
// detection takes two fields of each record, not the record.
//
// A mapped page can vanish while it is read: another program cuts the file shorter, or
// the disk or network share behind it fails. Touching such a page would end the process.
// So nothing touches the mapped bytes but Copia(), a plain copy done under the system's
// guard (GuardaMapa): where the system lets us catch the fault (Linux) the copy is
// abandoned, Copia() answers false and the map notes the loss (Perdeu()); the caller goes
// back to reading the file itself. No byte of a lost page is ever handed out. Where the
// fault cannot be caught (Windows), Mapeia() refuses and the file is read in blocks.
//
// A map is used by one thread at a time (the reader that owns it).
class MapaArquivo final {
    Q_DISABLE_COPY_MOVE(MapaArquivo)
public:
    MapaArquivo() = default;
    ~MapaArquivo();

    // The first `tamanho` bytes of an open file; false when the file cannot be mapped here
    // (empty, a device, a system without the guard): the caller reads it in blocks.
    bool Mapeia(QFile& arquivo, qint64 tamanho);
    void Desfaz();

    bool Mapeado() const { return m_dados != nullptr; }
    qint64 Tamanho() const { return m_tamanho; }

    // A stretch of the map to copy: `bytes` bytes from `deslocamento` to `destino`.
    struct Trecho {
        qint64 deslocamento = 0;
        qint64 bytes = 0;
        char* destino = nullptr;
    };
    // Copies the stretches, in one guarded step. False when a stretch lies outside the map
    // or a page was lost during the copy: the destinations then hold nothing usable.
    bool Copia(const Trecho* trechos, qsizetype quantos);
    // Tells the processor which bytes come next, so they are in its cache when copied; a
    // hint only, it never touches the pages and cannot fault.
    void Antecipa(qint64 deslocamento, qint64 bytes) const;
    // Whether a page was lost since Mapeia.
    bool Perdeu() const;

private:
    QFile* m_arquivo = nullptr;
    uchar* m_dados = nullptr;
    qint64 m_tamanho = 0;
    int m_vaga = -1; // this map's place in the table the guard looks up
};
