#include "core/app/InfoJsonCotacao.h"

#include "core/common/TabelaTexto.h"

#include <QStringView>
#include <cstring>

namespace InfoJsonCotacao {

namespace {

constexpr char Hexa(unsigned n) { return "0123456789abcdef"[n & 0xF]; }

// The text grows into one buffer, written through a pointer: a cell costs one check of room,
// not an append per character.
class Saida final {
public:
    char* Abre(qsizetype mais)
    {
        if (m_usados + mais > m_bytes.size()) m_bytes.resize(qMax(2 * m_bytes.size(), m_usados + mais));
        return m_bytes.data() + m_usados;
    }
    void Fecha(const char* ate) { m_usados = ate - m_bytes.constData(); }
    void Poe(const char* texto, qsizetype bytes)
    {
        char* p = Abre(bytes);
        std::memcpy(p, texto, size_t(bytes));
        Fecha(p + bytes);
    }
    template <qsizetype N>
    void Poe(const char (&literal)[N])
    {
        Poe(literal, N - 1);
    }
    void Recuo(int nivel)
    {
        char* p = Abre(4 * nivel);
        std::memset(p, ' ', size_t(4 * nivel));
        Fecha(p + 4 * nivel);
    }
    void Numero(qint64 n)
    {
        const QByteArray texto = QByteArray::number(n);
        Poe(texto.constData(), texto.size());
    }
    // A JSON string: what QJsonDocument escapes (the quote, the backslash, U+0000-U+001F, a
    // surrogate without its pair) as it escapes it, and DEL and U+0080-U+009F as "\u007f",
    // "\u0080"..., so no control character reaches a terminal; everything else as UTF-8.
    void Cadeia(QStringView texto)
    {
        const char16_t* c = texto.utf16();
        const char16_t* const fim = c + texto.size();
        // At most six bytes for each unit ("\u001b"), and the two quotes.
        char* p = Abre(6 * texto.size() + 2);
        *p++ = '"';
        while (c < fim) {
            const char16_t u = *c++;
            if (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\') {
                *p++ = char(u);
                continue;
            }
            if (u == u'"' || u == u'\\') {
                *p++ = '\\';
                *p++ = char(u);
                continue;
            }
            const char curto = u == 0x08 ? 'b' : u == 0x0C ? 'f' : u == 0x0A ? 'n' : u == 0x0D ? 'r' : u == 0x09 ? 't' : 0;
            if (curto != 0) {
                *p++ = '\\';
                *p++ = curto;
                continue;
            }
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || (QChar::isSurrogate(u) && !Par(u, c, fim))) {
                *p++ = '\\';
                *p++ = 'u';
                *p++ = Hexa(u >> 12);
                *p++ = Hexa(u >> 8);
                *p++ = Hexa(u >> 4);
                *p++ = Hexa(u);
                continue;
            }
            if (u < 0x800) {
                *p++ = char(0xC0 | (u >> 6));
                *p++ = char(0x80 | (u & 0x3F));
            } else if (QChar::isHighSurrogate(u)) {
                const char32_t codigo = QChar::surrogateToUcs4(u, *c++);
                *p++ = char(0xF0 | (codigo >> 18));
                *p++ = char(0x80 | ((codigo >> 12) & 0x3F));
                *p++ = char(0x80 | ((codigo >> 6) & 0x3F));
                *p++ = char(0x80 | (codigo & 0x3F));
            } else {
                *p++ = char(0xE0 | (u >> 12));
                *p++ = char(0x80 | ((u >> 6) & 0x3F));
                *p++ = char(0x80 | (u & 0x3F));
            }
        }
        *p++ = '"';
        Fecha(p);
    }
    QByteArray Pronto()
    {
        m_bytes.truncate(m_usados);
        return std::move(m_bytes);
    }

private:
    // A high surrogate with its low one after it: one character, four bytes of UTF-8.
    static bool Par(char16_t u, const char16_t* seguinte, const char16_t* fim)
    {
        return QChar::isHighSurrogate(u) && seguinte < fim && QChar::isLowSurrogate(*seguinte);
    }

    QByteArray m_bytes;
    qsizetype m_usados = 0;
};

void Membro(Saida& s, const char* chave, qsizetype tamanho)
{
    s.Recuo(1);
    s.Poe("\"");
    s.Poe(chave, tamanho);
    s.Poe("\": ");
}

template <qsizetype N>
void Membro(Saida& s, const char (&chave)[N])
{
    Membro(s, chave, N - 1);
}

template <qsizetype N>
void MembroTexto(Saida& s, const char (&chave)[N], QStringView valor)
{
    Membro(s, chave);
    s.Cadeia(valor);
    s.Poe(",\n");
}

// An array at the first level of the document: "[", its elements each on a line of their
// own, "]" under the key, as QJsonDocument lays it out (an empty one too).
template <typename Elemento>
void Lista(Saida& s, qsizetype quantos, Elemento elemento)
{
    s.Poe("[\n");
    for (qsizetype i = 0; i < quantos; ++i) {
        if (i > 0) s.Poe(",\n");
        elemento(i);
    }
    if (quantos > 0) s.Poe("\n");
    s.Recuo(1);
    s.Poe("]");
}

} // namespace

QByteArray Escreve(const Descricao& d)
{
    Saida s;
    const TabelaTexto* const itens = d.itens;
    const int linhas = itens ? itens->LinhasItens() : 0;
    const int colunas = itens ? itens->Colunas() : 0;
    s.Abre(qsizetype(linhas) * 600);
    s.Poe("{\n");
    // The keys in QJsonObject's order, which is the order of their texts.
    MembroTexto(s, "cliente", d.cliente);
    MembroTexto(s, "cnpjCliente", d.cnpjCliente);
    const bool comFornecedor = !d.tipoPessoa.isEmpty();
    if (comFornecedor) MembroTexto(s, "documentoFornecedor", d.documentoFornecedor);
    Membro(s, "itens");
    Lista(s, linhas, [&](qsizetype i) {
        s.Recuo(2);
        s.Poe("[\n");
        for (int c = 0; c < colunas; ++c) {
            if (c > 0) s.Poe(",\n");
            s.Recuo(3);
            s.Cadeia(itens->Texto(int(i) + 1, c));
        }
        if (colunas > 0) s.Poe("\n");
        s.Recuo(2);
        s.Poe("]");
    });
    s.Poe(",\n");
    Membro(s, "lotes");
    Lista(s, qsizetype(d.lotes.size()), [&](qsizetype i) {
        const Lote& l = d.lotes[size_t(i)];
        s.Recuo(2);
        s.Poe("{\n");
        s.Recuo(3);
        s.Poe("\"itens\": ");
        s.Numero(l.itens);
        s.Poe(",\n");
        s.Recuo(3);
        s.Poe("\"lote\": ");
        s.Cadeia(l.lote);
        s.Poe(",\n");
        s.Recuo(3);
        s.Poe("\"valor\": ");
        s.Cadeia(l.valor);
        s.Poe("\n");
        s.Recuo(2);
        s.Poe("}");
    });
    s.Poe(",\n");
    MembroTexto(s, "nomeCliente", d.nomeCliente);
    MembroTexto(s, "processo", d.processo);
    // A whole number of records: QJsonDocument writes it without a fraction or an exponent.
    Membro(s, "registros");
    s.Numero(d.registros);
    s.Poe(",\n");
    Membro(s, "tamanhoRegistro");
    s.Numero(d.tamanhoRegistro);
    s.Poe(",\n");
    Membro(s, "tipo");
    s.Cadeia(u"cotacao");
    if (comFornecedor) {
        s.Poe(",\n");
        Membro(s, "tipoPessoa");
        s.Cadeia(d.tipoPessoa);
    }
    s.Poe("\n}\n");
    return s.Pronto();
}

} // namespace InfoJsonCotacao
