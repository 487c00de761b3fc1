/*
 * Builds a zip archive in memory for tests. Each member adds a local record to one buffer and a
 * directory entry to another; Bytes joins the two and closes them with the end record.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <zlib.h>

// A zip made here, member by member: stored, or deflated from text given in pieces that
// repeat (so a small archive can claim and hold a huge member).
class Zip final {
public:
    void Guarda(const QString& nome, const QByteArray& conteudo) { Membro(nome, conteudo, 0, 1); }
    // Compresses antes, pedaco repeated vezes times and depois as one stream. Only the compressed
    // bytes accumulate: 1 MiB repeated 1024 times passes 1 GiB through without holding it.
    void Compacta(const QString& nome, const QByteArray& pedaco, qint64 vezes, const QByteArray& antes = {},
                  const QByteArray& depois = {})
    {
        z_stream z{};
        // Negative window bits give raw deflate, without zlib's header and trailer, as zip method
        // 8 requires.
        deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        QByteArray saida;
        auto passa = [&](const QByteArray& entrada, int modo) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.data()));
            z.avail_in = uInt(entrada.size());
            // A full buffer may mean more output is waiting, so it goes on until room is left.
            do {
                char buf[65536];
                z.next_out = reinterpret_cast<Bytef*>(buf);
                z.avail_out = sizeof buf;
                deflate(&z, modo);
                saida.append(buf, qsizetype(sizeof buf - z.avail_out));
            } while (z.avail_out == 0);
        };
        passa(antes, Z_NO_FLUSH);
        for (qint64 k = 0; k < vezes; ++k) passa(pedaco, Z_NO_FLUSH);
        // Needed even when depois is empty: Z_FINISH closes the stream.
        passa(depois, Z_FINISH);
        deflateEnd(&z);
        Membro(nome, saida, 8, 1);
    }
    QByteArray Bytes() const
    {
        QByteArray r = m_locais;
        // The directory starts where the local records end.
        const qint64 inicio = r.size();
        r += m_central;
        QByteArray fim("PK\x05\x06", 4);
        fim += U16(0) + U16(0) + U16(m_membros) + U16(m_membros) + U32(quint32(m_central.size())) + U32(quint32(inicio)) + U16(0);
        return r + fim;
    }

private:
    // Low byte first, as zip stores its numbers.
    static QByteArray U16(quint16 v)
    {
        QByteArray r(2, '\0');
        r[0] = char(v & 0xFF);
        r[1] = char(v >> 8);
        return r;
    }
    static QByteArray U32(quint32 v) { return U16(quint16(v & 0xFFFF)) + U16(quint16(v >> 16)); }
    void Membro(const QString& nome, const QByteArray& dados, quint16 metodo, int)
    {
        const QByteArray n = nome.toUtf8();
        // Taken before appending, so the directory entry points at this member's own header.
        const quint32 local = quint32(m_locais.size());
        m_locais += QByteArray("PK\x03\x04", 4) + U16(20) + U16(0) + U16(metodo) + U32(0) + U32(0)
                    + U32(quint32(dados.size())) + U32(0) + U16(quint16(n.size())) + U16(0) + n + dados;
        m_central += QByteArray("PK\x01\x02", 4) + U16(20) + U16(20) + U16(0) + U16(metodo) + U32(0) + U32(0)
                     + U32(quint32(dados.size())) + U32(0) + U16(quint16(n.size())) + U16(0) + U16(0) + U16(0) + U16(0)
                     + U32(0) + U32(local) + n;
        ++m_membros;
    }
    QByteArray m_locais, m_central;
    quint16 m_membros = 0;
};
