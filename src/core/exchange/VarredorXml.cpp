#include "core/exchange/VarredorXml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// What each byte may be, looked up once per byte.
enum Classe : unsigned char { ClasseBranco = 1, ClasseInicioNome = 2, ClasseNome = 4, ClasseValorEspecial = 8 };

constexpr std::array<unsigned char, 256> Classes = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') k |= ClasseBranco;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80)
            k |= ClasseInicioNome | ClasseNome;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') k |= ClasseNome;
        // What an attribute's value needs resolved or turned into a space.
        if (c == '&' || c == '\t' || c == '\n' || c == '\r') k |= ClasseValorEspecial;
        t[size_t(c)] = k;
    }
    return t;
}();

bool Branco(char c) { return Classes[static_cast<unsigned char>(c)] & ClasseBranco; }
bool InicioNome(char c) { return Classes[static_cast<unsigned char>(c)] & ClasseInicioNome; }
bool CaractereNome(char c) { return Classes[static_cast<unsigned char>(c)] & ClasseNome; }

bool CaractereXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// A reference at p[i] == '&' within n bytes: the character it stands for, and i past its ';'.
// Nullopt for anything but the five named entities and a character reference to a
// character XML allows: without a DTD no other entity exists.
std::optional<char32_t> Referencia(const char* p, qsizetype n, qsizetype& i)
{
    constexpr qsizetype MaisLonga = 12; // "&#x0010FFFF;" and a little more
    const char* inicio = p + i + 1;
    const qsizetype resta = std::min(n - i - 1, MaisLonga);
    const void* pv = std::memchr(inicio, ';', size_t(std::max<qsizetype>(resta, 0)));
    if (!pv) return std::nullopt;
    const QByteArrayView ref(inicio, static_cast<const char*>(pv) - inicio);
    i += ref.size() + 2;
    if (ref.size() >= 2 && ref[0] == '#') {
        const bool hexa = ref[1] == 'x';
        const QByteArrayView digitos = ref.sliced(hexa ? 2 : 1);
        if (digitos.isEmpty()) return std::nullopt;
        char32_t c = 0;
        for (char d : digitos) {
            int v;
            if (d >= '0' && d <= '9') v = d - '0';
            else if (hexa && d >= 'a' && d <= 'f') v = d - 'a' + 10;
            else if (hexa && d >= 'A' && d <= 'F') v = d - 'A' + 10;
            else return std::nullopt;
            c = c * (hexa ? 16 : 10) + char32_t(v);
            if (c > 0x10FFFF) return std::nullopt;
        }
        if (!CaractereXml(c)) return std::nullopt;
        return c;
    }
    if (ref == "lt") return U'<';
    if (ref == "gt") return U'>';
    if (ref == "amp") return U'&';
    if (ref == "apos") return U'\'';
    if (ref == "quot") return U'"';
    return std::nullopt;
}

// Writes c as UTF-8 at o, returning the end.
char* PoeUtf8(char* o, char32_t c)
{
    if (c < 0x80) {
        *o++ = char(c);
    } else if (c < 0x800) {
        *o++ = char(0xC0 | (c >> 6));
        *o++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *o++ = char(0xE0 | (c >> 12));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    } else {
        *o++ = char(0xF0 | (c >> 18));
        *o++ = char(0x80 | ((c >> 12) & 0x3F));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    }
    return o;
}

char16_t* PoeUtf16(char16_t* o, char32_t c)
{
    if (c < 0x10000) {
        *o++ = char16_t(c);
    } else {
        *o++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
        *o++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return o;
}

} // namespace

void VarredorXml::Acrescenta(QByteArrayView dados)
{
    if (m_erro || m_fimDados) return;
    if (!m_inicioVisto) {
        m_pendente.append(dados);
        PrimeirosBytes();
        return;
    }
    Compacta();
    if (m_converte) {
        m_buf.append(QString(m_decodificador.decode(dados)).toUtf8());
        if (m_decodificador.hasError()) m_erro = true;
    } else {
        m_buf.append(dados);
    }
    Valida(false);
}

void VarredorXml::FimDosDados()
{
    if (m_fimDados) return;
    if (!m_inicioVisto) {
        m_fimDados = true; // the start is taken as it is
        PrimeirosBytes();
    }
    m_fimDados = true;
    Valida(true);
}

// The start of the part says how it is encoded: a UTF-16 or UTF-8 mark, or else the
// declaration's encoding; without either it is UTF-8. False while too little has come to
// tell.
bool VarredorXml::PrimeirosBytes()
{
    QByteArrayView v = m_pendente;
    if (!m_fimDados && v.size() < 5) return false;
    if (v.startsWith("\xFE\xFF") || v.startsWith("\xFF\xFE")) {
        m_decodificador = QStringDecoder(QStringDecoder::Utf16);
        m_converte = true;
    } else if (v.startsWith("\xEF\xBB\xBF")) {
        v = v.sliced(3); // the mark says UTF-8, whatever a declaration says after it
    } else {
        if (v.startsWith("<?xml")) {
            const qsizetype fimDecl = v.indexOf("?>");
            if (fimDecl < 0 && !m_fimDados && v.size() < 4096) return false;
            const QByteArrayView decl = fimDecl < 0 ? v : v.first(fimDecl);
            const qsizetype e = decl.indexOf("encoding");
            if (e >= 0) {
                qsizetype i = e + 8;
                while (i < decl.size() && Branco(decl[i])) ++i;
                if (i < decl.size() && decl[i] == '=') ++i;
                while (i < decl.size() && Branco(decl[i])) ++i;
                if (i < decl.size() && (decl[i] == '"' || decl[i] == '\'')) {
                    const qsizetype f = decl.indexOf(decl[i], i + 1);
                    const QByteArray nome = decl.sliced(i + 1, (f < 0 ? decl.size() : f) - i - 1).toByteArray();
                    if (nome.compare("UTF-8", Qt::CaseInsensitive) != 0 && nome.compare("UTF8", Qt::CaseInsensitive) != 0) {
                        m_decodificador = QStringDecoder(nome.constData());
                        if (!m_decodificador.isValid()) m_erro = true;
                        m_converte = true;
                    }
                }
            }
        }
    }
    m_inicioVisto = true;
    const QByteArray inicio = v.toByteArray();
    m_pendente.clear();
    if (m_erro) return true;
    if (m_converte) {
        m_buf.append(QString(m_decodificador.decode(inicio)).toUtf8());
        if (m_decodificador.hasError()) m_erro = true;
    } else {
        m_buf.append(inicio);
    }
    Valida(m_fimDados);
    return true;
}

// What was read is dropped before more comes, counting its lines for the messages.
void VarredorXml::Compacta()
{
    if (m_pos == 0) return;
    m_linhasDescartadas += std::count(m_buf.constData(), m_buf.constData() + m_pos, '\n');
    m_buf.remove(0, m_pos);
    m_validado -= m_pos;
    m_pos = 0;
}

// Checks UTF-8 from where the last check stopped, up to the last whole character (all of
// it at the end).
void VarredorXml::Valida(bool fim)
{
    const auto* b = reinterpret_cast<const unsigned char*>(m_buf.constData());
    const qsizetype n = m_buf.size();
    qsizetype i = m_validado;
    while (i < n) {
        // Eight plain characters at a time: none above 0x7F and none below a blank.
        if (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, b + i, 8);
            constexpr quint64 Altos = 0x8080808080808080ULL;
            if (((w | ((w & ~Altos) + 0x6060606060606060ULL)) & Altos) == Altos && (w & Altos) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = b[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                m_erro = true;
                return;
            }
            ++i;
            continue;
        }
        int tam;
        char32_t cp;
        char32_t minimo;
        if ((c & 0xE0) == 0xC0) {
            tam = 2, cp = c & 0x1F, minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            tam = 3, cp = c & 0x0F, minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            tam = 4, cp = c & 0x07, minimo = 0x10000;
        } else {
            m_erro = true;
            return;
        }
        if (i + tam > n) {
            if (fim) m_erro = true;
            break;
        }
        for (int k = 1; k < tam; ++k) {
            const unsigned char cc = b[i + k];
            if ((cc & 0xC0) != 0x80) {
                m_erro = true;
                return;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < minimo || !CaractereXml(cp)) {
            m_erro = true;
            return;
        }
        i += tam;
    }
    m_validado = i;
}

VarredorXml::Token VarredorXml::Falha()
{
    m_erro = true;
    return Token::Erro;
}

qint64 VarredorXml::Linha() const
{
    const qsizetype ate = std::min(m_pos, m_buf.size());
    return 1 + m_linhasDescartadas + std::count(m_buf.constData(), m_buf.constData() + ate, '\n');
}

VarredorXml::Token VarredorXml::Proximo()
{
    if (m_erro) return Token::Erro;
    if (m_acabou) return Token::FimDocumento;
    m_atributos.clear();
    if (m_fimPendente) {
        m_fimPendente = false;
        return FechaTopo(m_nome);
    }
    for (;;) {
        if (m_erro) return Token::Erro;
        if (!m_fimDados && m_validado - m_pos < m_espera) return Token::FaltamDados;
        m_espera = 0;
        if (m_pos >= m_validado) {
            if (!m_fimDados) return Token::FaltamDados;
            if (!m_raizVista || !m_inicios.empty() || m_pos < m_buf.size()) return Falha();
            m_acabou = true;
            return Token::FimDocumento;
        }
        const std::optional<Token> t = m_buf[m_pos] == '<' ? Marcacao() : TextoSolto();
        if (t) return *t;
    }
}

// A token not whole yet is looked at again only once what is held of it has doubled: a
// comment or a tag of millions of bytes is then scanned a few times, never once a piece.
std::optional<VarredorXml::Token> VarredorXml::Incompleto()
{
    if (m_fimDados) return Falha();
    m_espera = 2 * (m_validado - m_pos);
    return Token::FaltamDados;
}

std::optional<VarredorXml::Token> VarredorXml::TextoSolto()
{
    const char* b = m_buf.constData();
    const qsizetype lim = m_validado;
    const void* menor = std::memchr(b + m_pos, '<', size_t(lim - m_pos));
    qsizetype fim = menor ? static_cast<const char*>(menor) - b : lim;
    if (!menor && !m_fimDados) {
        // A long run is given in pieces, never a reference or a line end cut in two.
        const char* ultimo = nullptr;
        for (qsizetype k = fim - 1; k >= m_pos && k >= fim - 16 && !ultimo; --k)
            if (b[k] == '&') ultimo = b + k;
        if (ultimo && !std::memchr(ultimo, ';', size_t(b + fim - ultimo))) fim = ultimo - b;
        if (fim > m_pos && b[fim - 1] == '\r') --fim;
        if (fim == m_pos) return Token::FaltamDados;
    }
    if (m_inicios.empty()) {
        // Outside the root element only blanks may stand.
        for (qsizetype k = m_pos; k < fim; ++k)
            if (!Branco(b[k])) return Falha();
        m_algoLido = true;
        m_pos = fim;
        return std::nullopt;
    }
    if (!DecodificaTexto(b + m_pos, fim - m_pos, false)) return Falha();
    m_pos = fim;
    return Token::Texto;
}

// Character data into m_texto: references resolved (not in CDATA), line ends as "\n".
bool VarredorXml::DecodificaTexto(const char* p, qsizetype n, bool cdata)
{
    m_texto.resize(n);
    char16_t* const inicio = reinterpret_cast<char16_t*>(m_texto.data());
    char16_t* o = inicio;
    qsizetype i = 0;
    while (i < n) {
        // Plain characters, the most of any text, one to one.
        while (i < n && static_cast<unsigned char>(p[i]) < 0x80 && p[i] != '&' && p[i] != '\r') *o++ = char16_t(p[i++]);
        if (i >= n) break;
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < 0x80) {
            if (c == '&' && !cdata) {
                const auto r = Referencia(p, n, i);
                if (!r) return false;
                o = PoeUtf16(o, *r);
                continue;
            }
            if (c == '\r') {
                *o++ = u'\n';
                i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            *o++ = char16_t(c);
            ++i;
            continue;
        }
        // Already checked to be whole and valid.
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            cp = (char32_t(c & 0x1F) << 6) | (p[i + 1] & 0x3F);
            i += 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = (char32_t(c & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            i += 3;
        } else {
            cp = (char32_t(c & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12) | (char32_t(p[i + 2] & 0x3F) << 6)
                 | (p[i + 3] & 0x3F);
            i += 4;
        }
        o = PoeUtf16(o, cp);
    }
    m_texto.resize(o - inicio);
    return true;
}

std::optional<VarredorXml::Token> VarredorXml::Marcacao()
{
    const char* b = m_buf.constData();
    const qsizetype lim = m_validado;
    const qsizetype disp = lim - m_pos;
    if (disp < 2) return Incompleto();
    const char d = b[m_pos + 1];
    if (d == '/') return FimElemento();
    if (d == '?') {
        const qsizetype fim = QByteArrayView(b, lim).indexOf("?>", m_pos + 2);
        if (fim < 0) return Incompleto();
        qsizetype a = m_pos + 2;
        while (a < fim && !Branco(b[a])) ++a;
        const QByteArrayView alvo(b + m_pos + 2, a - m_pos - 2);
        // The declaration only at the very start of the part.
        if (alvo.compare("xml", Qt::CaseInsensitive) == 0 && (m_algoLido || m_raizVista || m_pos > 0 || m_linhasDescartadas > 0))
            return Falha();
        if (alvo.isEmpty()) return Falha();
        m_algoLido = true;
        m_pos = fim + 2;
        return std::nullopt;
    }
    m_algoLido = true;
    if (d == '!') {
        const QByteArrayView resto(b + m_pos, disp);
        if (disp < 9 && !m_fimDados) return Token::FaltamDados;
        if (resto.startsWith("<!--")) {
            const qsizetype fim = QByteArrayView(b, lim).indexOf("-->", m_pos + 4);
            if (fim < 0) return Incompleto();
            m_pos = fim + 3;
            return std::nullopt;
        }
        if (resto.startsWith("<![CDATA[")) {
            if (m_inicios.empty()) return Falha();
            const qsizetype fim = QByteArrayView(b, lim).indexOf("]]>", m_pos + 9);
            if (fim < 0) return Incompleto();
            if (!DecodificaTexto(b + m_pos + 9, fim - m_pos - 9, true)) return Falha();
            m_pos = fim + 3;
            return Token::Texto;
        }
        return Falha(); // a DTD, or nothing XML knows
    }
    return InicioElemento();
}

// An attribute named twice. A tag has a handful, compared pair by pair; a tag made to have
// thousands is sorted, so it costs no more than reading it.
bool VarredorXml::Repetido(const char* b) const
{
    const auto nome = [b](const Atrib& a) { return QByteArrayView(b + a.qualificado, a.tamQualificado); };
    const size_t n = m_atributos.size();
    if (n <= 16) {
        for (size_t k = 0; k < n; ++k)
            for (size_t j = 0; j < k; ++j)
                if (nome(m_atributos[k]) == nome(m_atributos[j])) return true;
        return false;
    }
    std::vector<QByteArrayView> nomes;
    nomes.reserve(n);
    for (const Atrib& a : m_atributos) nomes.push_back(nome(a));
    std::sort(nomes.begin(), nomes.end());
    return std::adjacent_find(nomes.begin(), nomes.end()) != nomes.end();
}

// Most names use the prefix the one before used; a part that declares hundreds is looked up
// in the count of those in scope.
bool VarredorXml::PrefixoDeclarado(QByteArrayView prefixo) const
{
    if (prefixo == "xml") return true;
    if (m_ultimo < m_prefixos.size() && QByteArrayView(m_prefixos[m_ultimo].nome) == prefixo) return true;
    if (m_prefixos.size() > 64) return m_emEscopo.contains(std::string(prefixo.data(), size_t(prefixo.size())));
    for (size_t k = m_prefixos.size(); k-- > 0;) {
        if (QByteArrayView(m_prefixos[k].nome) == prefixo) {
            m_ultimo = k;
            return true;
        }
    }
    return false;
}

void VarredorXml::Declara(QByteArrayView prefixo, int profundidade)
{
    m_prefixos.push_back({std::string(prefixo.data(), size_t(prefixo.size())), profundidade});
    ++m_emEscopo[m_prefixos.back().nome];
}

// Resolves the references of a value where it lies (what they stand for is never longer),
// and turns its blanks into spaces as XML reads an attribute.
bool VarredorXml::ResolveValor(Atrib& a)
{
    char* const b = m_buf.data();
    char* o = b + a.valor;
    qsizetype i = 0;
    const char* p = b + a.valor;
    const qsizetype n = a.tamValor;
    if (std::none_of(p, p + n, [](char c) { return Classes[static_cast<unsigned char>(c)] & ClasseValorEspecial; }))
        return true;
    while (i < n) {
        const char c = p[i];
        if (c == '&') {
            const auto r = Referencia(p, n, i);
            if (!r) return false;
            o = PoeUtf8(o, *r);
        } else if (c == '\r') {
            *o++ = ' ';
            i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        } else {
            *o++ = (c == '\t' || c == '\n') ? ' ' : c;
            ++i;
        }
    }
    a.tamValor = o - (b + a.valor);
    return true;
}

std::optional<VarredorXml::Token> VarredorXml::InicioElemento()
{
    const char* b = m_buf.constData();
    const qsizetype lim = m_validado;
    const auto fimNome = [&](qsizetype q) {
        while (q < lim && CaractereNome(b[q])) ++q;
        return q;
    };
    const qsizetype n0 = m_pos + 1;
    qsizetype q = fimNome(n0);
    if (q >= lim) return Incompleto();
    if (q == n0 || !InicioNome(b[n0]) || m_raizFechada) return Falha();
    const qsizetype n1 = q;
    bool vazio = false;
    qsizetype fimTag = 0;
    for (;;) {
        const qsizetype s = q;
        while (q < lim && Branco(b[q])) ++q;
        if (q >= lim) return Incompleto();
        if (b[q] == '>') {
            fimTag = q + 1;
            break;
        }
        if (b[q] == '/') {
            if (q + 1 >= lim) return Incompleto();
            if (b[q + 1] != '>') return Falha();
            vazio = true;
            fimTag = q + 2;
            break;
        }
        if (q == s) return Falha(); // an attribute needs a blank before it
        const qsizetype a0 = q;
        q = fimNome(q);
        if (q >= lim) return Incompleto();
        if (q == a0 || !InicioNome(b[a0])) return Falha();
        const qsizetype a1 = q;
        while (q < lim && Branco(b[q])) ++q;
        if (q >= lim) return Incompleto();
        if (b[q] != '=') return Falha();
        ++q;
        while (q < lim && Branco(b[q])) ++q;
        if (q >= lim) return Incompleto();
        const char aspas = b[q];
        if (aspas != '"' && aspas != '\'') return Falha();
        const void* fecha = std::memchr(b + q + 1, aspas, size_t(lim - q - 1));
        if (!fecha) return Incompleto();
        const qsizetype v0 = q + 1;
        const qsizetype v1 = static_cast<const char*>(fecha) - b;
        if (std::memchr(b + v0, '<', size_t(v1 - v0))) return Falha();
        m_atributos.push_back({a0, a1 - a0, v0, v1 - v0, a0, a1 - a0, false});
        q = v1 + 1;
    }
    // The whole tag is here: it is read now, and its values may be resolved in place.
    m_pos = fimTag;
    const int profundidade = int(m_inicios.size()) + 1;
    if (Repetido(b)) return Falha();
    // Namespace declarations are no attributes of the element; they hold from it down.
    size_t mantidos = 0;
    for (size_t k = 0; k < m_atributos.size(); ++k) {
        Atrib& a = m_atributos[k];
        if (!ResolveValor(a)) return Falha();
        const QByteArrayView nome(b + a.qualificado, a.tamQualificado);
        if (nome.size() >= 5 && nome.startsWith("xmlns")) {
            if (nome.size() == 5) continue;
            if (nome[5] == ':') {
                if (a.tamValor == 0 || nome.size() == 6) return Falha();
                Declara(nome.sliced(6), profundidade);
                continue;
            }
        }
        if (mantidos != k) m_atributos[mantidos] = a;
        ++mantidos;
    }
    m_atributos.resize(mantidos);
    for (Atrib& a : m_atributos) {
        const QByteArrayView nome(b + a.qualificado, a.tamQualificado);
        const qsizetype doisPontos = nome.indexOf(':');
        if (doisPontos >= 0) {
            if (doisPontos == 0 || doisPontos == nome.size() - 1 || !PrefixoDeclarado(nome.first(doisPontos))) return Falha();
            a.prefixo = true;
            a.nome = a.qualificado + doisPontos + 1;
            a.tamNome = a.tamQualificado - doisPontos - 1;
        }
    }
    QByteArrayView elemento(b + n0, n1 - n0);
    const qsizetype doisPontos = elemento.indexOf(':');
    if (doisPontos >= 0) {
        if (doisPontos == 0 || doisPontos == elemento.size() - 1 || !PrefixoDeclarado(elemento.first(doisPontos)))
            return Falha();
    }
    m_inicios.push_back(qsizetype(m_pilha.size()));
    m_pilha.append(elemento.data(), size_t(elemento.size()));
    m_raizVista = true;
    m_nome = doisPontos >= 0 ? elemento.sliced(doisPontos + 1) : elemento;
    m_fimPendente = vazio;
    return Token::Inicio;
}

std::optional<VarredorXml::Token> VarredorXml::FimElemento()
{
    const char* b = m_buf.constData();
    const qsizetype lim = m_validado;
    const qsizetype n0 = m_pos + 2;
    qsizetype q = n0;
    while (q < lim && CaractereNome(b[q])) ++q;
    const qsizetype n1 = q;
    while (q < lim && Branco(b[q])) ++q;
    if (q >= lim) return Incompleto();
    if (b[q] != '>' || m_inicios.empty()) return Falha();
    const qsizetype topo = m_inicios.back();
    const QByteArrayView nome(b + n0, n1 - n0);
    if (nome != QByteArrayView(m_pilha).sliced(topo)) return Falha();
    m_pos = q + 1;
    const qsizetype doisPontos = nome.indexOf(':');
    return FechaTopo(doisPontos >= 0 ? nome.sliced(doisPontos + 1) : nome);
}

// `nome`: the local name, a view into the tag still in the buffer (an empty element's own
// start tag: nothing is read between it and its end).
VarredorXml::Token VarredorXml::FechaTopo(QByteArrayView nome)
{
    const int profundidade = int(m_inicios.size());
    const qsizetype topo = m_inicios.back();
    m_pilha.resize(size_t(topo));
    m_inicios.pop_back();
    while (!m_prefixos.empty() && m_prefixos.back().profundidade >= profundidade) {
        const auto p = m_emEscopo.find(m_prefixos.back().nome);
        if (p != m_emEscopo.end() && --p->second == 0) m_emEscopo.erase(p);
        m_prefixos.pop_back();
    }
    if (m_inicios.empty()) m_raizFechada = true;
    m_nome = nome;
    return Token::Fim;
}

QByteArrayView VarredorXml::Atributo(QByteArrayView local, bool* tem, bool comPrefixo) const
{
    const char* b = m_buf.constData();
    for (const Atrib& a : m_atributos) {
        if (comPrefixo && !a.prefixo) continue;
        if (Igual(QByteArrayView(b + a.nome, a.tamNome), local)) {
            if (tem) *tem = true;
            return QByteArrayView(b + a.valor, a.tamValor);
        }
    }
    if (tem) *tem = false;
    return {};
}
