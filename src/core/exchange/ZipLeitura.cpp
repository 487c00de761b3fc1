/*
 * Reads an archive already in memory, with zlib doing the inflating. Abre comes first: it finds
 * the end record, walks the central directory and fills m_entradas. Procura turns a name into an
 * index in that list, and AbreMembro turns the index into a Membro whose Le hands out the content
 * piece by piece. The archive's bytes are viewed, not copied, so they must outlive the reader and
 * its members.
 */
#include "ZipLeitura.h"

#include <zlib.h>

namespace {

quint16 U16(QByteArrayView b, qsizetype i)
{
    return quint16(quint8(b[i]) | quint16(quint8(b[i + 1])) << 8);
}

quint32 U32(QByteArrayView b, qsizetype i) { return quint32(U16(b, i)) | quint32(U16(b, i + 2)) << 16; }

constexpr quint32 AssinaturaFim = 0x06054b50;
constexpr quint32 AssinaturaCentral = 0x02014b50;
constexpr quint32 AssinaturaLocal = 0x04034b50;

} // namespace

struct ZipLeitura::Membro::Fluxo {
    z_stream z{};
    bool iniciado = false;
    ~Fluxo()
    {
        if (iniciado) inflateEnd(&z);
    }
};

// Defined here, where Fluxo is complete, because unique_ptr needs the whole type to delete it.
ZipLeitura::Membro::~Membro() = default;

bool ZipLeitura::Abre(int maximoMembros)
{
    const QByteArrayView b = m_bytes;
    if (b.size() < 22) return false;
    // The end record lies within the last 64 KiB plus its own size (the comment's bound).
    qsizetype fim = -1;
    for (qsizetype i = b.size() - 22; i >= 0 && i >= b.size() - 22 - 65535; --i)
        if (U32(b, i) == AssinaturaFim) {
            fim = i;
            break;
        }
    if (fim < 0) return false;
    const quint16 membros = U16(b, fim + 10);
    // Held in 64 bits so that the sum of two 32-bit values below cannot wrap past the check.
    const qint64 tamanho = U32(b, fim + 12);
    const qint64 inicio = U32(b, fim + 16);
    if (membros > maximoMembros || inicio + tamanho > fim) return false;
    qsizetype i = qsizetype(inicio);
    for (int k = 0; k < membros; ++k) {
        if (i + 46 > fim || U32(b, i) != AssinaturaCentral) return false;
        Entrada e;
        e.marcas = U16(b, i + 8);
        e.metodo = U16(b, i + 10);
        e.compactado = U32(b, i + 20);
        const quint16 nome = U16(b, i + 28), extra = U16(b, i + 30), comentario = U16(b, i + 32);
        e.local = U32(b, i + 42);
        if (i + 46 + nome > fim) return false;
        e.nome = QString::fromUtf8(b.sliced(i + 46, nome));
        m_entradas.append(e);
        // Only the name's length was checked; the next turn's bound catches an extra field or
        // comment that runs past the end record.
        i += 46 + nome + extra + comentario;
    }
    return true;
}

int ZipLeitura::Procura(const QString& nome) const
{
    for (int k = 0; k < m_entradas.size(); ++k)
        if (m_entradas[k].nome.compare(nome, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

std::unique_ptr<ZipLeitura::Membro> ZipLeitura::AbreMembro(int indice) const
{
    if (indice < 0 || indice >= m_entradas.size()) return nullptr;
    const Entrada& e = m_entradas[indice];
    const QByteArrayView b = m_bytes;
    if ((e.marcas & 1) != 0 || (e.metodo != 0 && e.metodo != 8)) return nullptr; // encrypted, or unknown
    if (e.local < 0 || e.local + 30 > b.size() || U32(b, qsizetype(e.local)) != AssinaturaLocal) return nullptr;
    // The local header has its own name and extra lengths, which may differ from the central ones,
    // so the data start comes from these: header at 100, lengths 8 and 4, data at 142.
    const qint64 dados = e.local + 30 + U16(b, qsizetype(e.local) + 26) + U16(b, qsizetype(e.local) + 28);
    if (dados + e.compactado > b.size()) return nullptr;
    std::unique_ptr<Membro> m(new Membro);
    m->m_dados = b.sliced(qsizetype(dados), qsizetype(e.compactado));
    m->m_deflate = e.metodo == 8;
    if (m->m_deflate) {
        m->m_fluxo = std::make_unique<Membro::Fluxo>();
        // Negative window bits mean raw deflate, as zip members carry no zlib header. On failure
        // iniciado stays false, so inflateEnd is skipped.
        if (inflateInit2(&m->m_fluxo->z, -MAX_WBITS) != Z_OK) return nullptr;
        m->m_fluxo->iniciado = true;
        m->m_fluxo->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m->m_dados.data()));
        m->m_fluxo->z.avail_in = uInt(m->m_dados.size());
    }
    return m;
}

QByteArray ZipLeitura::Membro::Le(qsizetype maximo)
{
    if (m_fim || m_erro) return QByteArray();
    if (!m_deflate) {
        const QByteArray r = m_dados.sliced(m_lidos, std::min(maximo, m_dados.size() - m_lidos)).toByteArray();
        m_lidos += r.size();
        m_fim = m_lidos >= m_dados.size();
        return r;
    }
    QByteArray r(maximo, Qt::Uninitialized);
    z_stream& z = m_fluxo->z;
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(maximo);
    // When the output fills just as the data ends, the end may show only on the next call, which
    // then returns empty.
    while (z.avail_out > 0) {
        const int estado = inflate(&z, Z_NO_FLUSH);
        if (estado == Z_STREAM_END) {
            m_fim = true;
            break;
        }
        if (estado != Z_OK) {
            // Z_BUF_ERROR with no input left: the member was cut short.
            m_erro = true;
            return QByteArray();
        }
    }
    r.resize(maximo - z.avail_out);
    return r;
}
