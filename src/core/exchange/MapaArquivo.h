#pragma once

#include <QtGlobal>

class QFile;

// A whole file seen in memory for one pass, instead of copied into a buffer block after
// block: where the records are only looked at (the layout detection reads two fields of
// each, the loader trims fields where they lie) no byte is copied at all.
//
// A mapped page can vanish while it is read: another program cuts the file shorter, or
// the disk or network share behind it fails. Touching such a page would end the process.
// Where the system lets us catch that (POSIX systems), the lost page is replaced by a page
// of blanks, the map notes it (Perdeu()), and the reader goes back to reading the file
// itself. Where it does not, Mapeia() refuses and the file is read in blocks.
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
    const char* Dados() const { return reinterpret_cast<const char*>(m_dados); }
    qint64 Tamanho() const { return m_tamanho; }
    // Whether a page was lost (and replaced by blanks) since Mapeia.
    bool Perdeu() const;

private:
    QFile* m_arquivo = nullptr;
    uchar* m_dados = nullptr;
    qint64 m_tamanho = 0;
    int m_vaga = -1; // this map's place in the table the guard looks up
};
