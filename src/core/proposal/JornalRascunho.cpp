/*
 * Turns draft changes into checksummed lines of bytes and rebuilds an EstadoRascunho from them;
 * reading and writing the disk is left to the caller. Linha builds a line field by field for the
 * writing functions, and Completo joins their lines into a whole journal. Le goes the other way:
 * it cuts the bytes at each LF, Conferida checks the CRC, Divide splits the fields, and Campos
 * decodes them for CabecalhoConfere on the first line and Aplica on the others. Writer and reader
 * share no table of fields, so a change to a line's layout must be made on both sides.
 */
#include "core/proposal/JornalRascunho.h"

#include "core/exchange/CampoItem.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include <zlib.h>

namespace JornalRascunho {

namespace {

constexpr char Separador = '\t';
constexpr char FimLinha = '\n';
const QByteArray Marca = QByteArrayLiteral("MERO-RASCUNHO");
const QByteArray Versao = QByteArrayLiteral("1");
constexpr qint64 InstanteMaximo = qint64(253402300799999); // 9999-12-31 23:59:59.999 UTC

// zlib takes the length as a uInt, narrower than qsizetype on 64-bit systems, so the bytes go in
// parts of at most 1 GiB. The running value is passed back in, which gives the same CRC as one
// call would.
quint32 Crc(QByteArrayView bytes)
{
    uLong valor = crc32(0L, Z_NULL, 0);
    const auto* dados = reinterpret_cast<const Bytef*>(bytes.data());
    qsizetype resta = bytes.size();
    while (resta > 0) {
        const uInt parte = uInt(qMin<qsizetype>(resta, qsizetype(1) << 30));
        valor = crc32(valor, dados, parte);
        dados += parte;
        resta -= parte;
    }
    return quint32(valor);
}

// Lower case and zero-padded: 0x1a2b becomes "00001a2b". The reader compares this as text, so both
// the case and the width matter.
QByteArray Hex8(quint32 valor) { return QByteArray::number(valor, 16).rightJustified(8, '0'); }

// A line built field by field, closed with its CRC.
class Linha {
public:
    // The first field goes in without a separator; each later one puts its own tab before itself.
    explicit Linha(char tipo) { m_bytes.append(tipo); }
    explicit Linha(const QByteArray& inicio) { m_bytes.append(inicio); }

    // 24 characters hold any qint64, sign included. Campos::Numero reads back only plain digits,
    // 18 at most, so callers must pass values that are not negative and stay within that length.
    Linha& Numero(qint64 n)
    {
        char digitos[24];
        const auto fim = std::to_chars(digitos, digitos + sizeof digitos, n).ptr;
        m_bytes.append(Separador).append(digitos, fim - digitos);
        return *this;
    }
    // Nothing is escaped here: the field must hold no tab or LF, or the line would split in the
    // wrong place.
    Linha& Bruto(QByteArrayView campo)
    {
        m_bytes.append(Separador).append(campo);
        return *this;
    }
    Linha& Texto(const QString& texto)
    {
        m_bytes.append(Separador);
        const QByteArray utf8 = texto.toUtf8();
        // Most texts (values, brands) need no escape: taken whole.
        if (std::none_of(utf8.cbegin(), utf8.cend(), [](char c) {
                // Cast to unsigned because char may be signed: the bytes of an accented letter are
                // 0x80 or more, and as negative numbers they would pass for control characters.
                const auto u = static_cast<unsigned char>(c);
                return u < 0x20 || u == 0x7F || c == '\\';
            })) {
            m_bytes.append(utf8);
            return *this;
        }
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '\\': m_bytes.append("\\\\"); break;
            case '\t': m_bytes.append("\\t"); break;
            case '\n': m_bytes.append("\\n"); break;
            case '\r': m_bytes.append("\\r"); break;
            default:
                // Two hex digits at all times, as the reader expects: byte 0x01 becomes \x01 and
                // 0x7F becomes \x7f.
                if (u < 0x20 || u == 0x7F) m_bytes.append("\\x").append(QByteArray::number(u, 16).rightJustified(2, '0'));
                else m_bytes.append(c);
            }
        }
        return *this;
    }
    // The CRC covers the bytes up to, but not including, the tab that precedes it, which is the
    // same stretch Conferida checks. The buffer is moved out, so a Linha is closed once and not
    // used again.
    QByteArray Fecha()
    {
        const quint32 crc = Crc(m_bytes);
        m_bytes.append(Separador).append(Hex8(crc)).append(FimLinha);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
};

void AcrescentaItem(QByteArray& saida, const AlteracaoItem& a, qint64 instante)
{
    // 1 for a value, 2 for a brand, 3 for both. Both text fields are written in any case, and the
    // flags tell a text typed empty from one not changed. At least one must be set, since the
    // reader refuses 0.
    const int bandeiras = (a.valor ? 1 : 0) | (a.marca ? 2 : 0);
    saida.append(Linha('I')
                     .Numero(instante)
                     .Numero(a.registro)
                     .Numero(bandeiras)
                     .Texto(a.valor.value_or(QString()))
                     .Texto(a.marca.value_or(QString()))
                     .Fecha());
}

// Lower case only, as Linha writes it; -1 for any other character.
int DigitoHex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The fields of one line as it was read.
class Campos {
public:
    // The fields are views into the journal's bytes, which must outlive this object. A failure
    // stays noted once it happens, so a caller can read several fields in a row and check Falhou
    // once, before using any of them.
    explicit Campos(QList<QByteArrayView> campos) : m_campos(std::move(campos)) {}

    qsizetype Tamanho() const { return m_campos.size(); }
    bool Fim() const { return m_i == m_campos.size(); }
    // Reading past the last field gives an empty view and notes the failure, so a short line never
    // reads out of bounds.
    QByteArrayView Bruto()
    {
        if (Fim()) {
            m_falhou = true;
            return {};
        }
        return m_campos[m_i++];
    }
    // Plain digits, at most `maximo`.
    qint64 Numero(qint64 minimo, qint64 maximo)
    {
        const QByteArrayView c = Bruto();
        // At most 18 digits: any of them fits in 64 bits.
        if (c.isEmpty() || c.size() > 18) {
            m_falhou = true;
            return 0;
        }
        qint64 n = 0;
        for (const char d : c) {
            if (d < '0' || d > '9') {
                m_falhou = true;
                break;
            }
            n = n * 10 + (d - '0');
        }
        if (n < minimo || n > maximo) m_falhou = true;
        // Also 0 when an earlier field of the line failed, even if this one is good.
        return m_falhou ? 0 : n;
    }
    QString Texto()
    {
        const QByteArrayView c = Bruto();
        QByteArray bytes;
        bytes.reserve(c.size());
        for (qsizetype i = 0; i < c.size(); ++i) {
            if (c[i] != '\\') {
                bytes.append(c[i]);
                continue;
            }
            // A backslash as the last byte has nothing to escape.
            if (++i == c.size()) {
                m_falhou = true;
                break;
            }
            switch (c[i]) {
            case '\\': bytes.append('\\'); break;
            case 't': bytes.append('\t'); break;
            case 'n': bytes.append('\n'); break;
            case 'r': bytes.append('\r'); break;
            case 'x': {
                // i stands on the x, so both digits exist only if i + 2 is still inside the field.
                // In \x1f the digits give 1 * 16 + 15 = 31.
                const int alto = i + 2 < c.size() ? DigitoHex(c[i + 1]) : -1;
                const int baixo = i + 2 < c.size() ? DigitoHex(c[i + 2]) : -1;
                // A first digit above 7 would make a byte of 0x80 or more, which the writer never
                // escapes.
                if (alto < 0 || baixo < 0 || alto > 7) m_falhou = true;
                else bytes.append(char(alto * 16 + baixo));
                // Leaves i on the second digit; the loop's own increment goes past it.
                i += 2;
                break;
            }
            default: m_falhou = true;
            }
            if (m_falhou) break;
        }
        // Decoded only once all the bytes are together, since one character may take several of
        // them.
        return m_falhou ? QString() : QString::fromUtf8(bytes);
    }
    bool Falhou() const { return m_falhou; }
    void Falha() { m_falhou = true; }

private:
    QList<QByteArrayView> m_campos;
    qsizetype m_i = 0;
    bool m_falhou = false;
};

// Empty fields are kept, because position gives a field its meaning: "a", tab, tab, "b" is three
// fields, the middle one empty. An empty line gives one empty field. Tabs inside texts were
// escaped, so each tab found here is a separator.
QList<QByteArrayView> Divide(QByteArrayView linha)
{
    QList<QByteArrayView> campos;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype tab = linha.indexOf(Separador, inicio);
        if (tab < 0) {
            campos.append(linha.sliced(inicio));
            return campos;
        }
        campos.append(linha.sliced(inicio, tab - inicio));
        inicio = tab + 1;
    }
}

// The line without its CRC, when the CRC matches.
std::optional<QByteArrayView> Conferida(QByteArrayView linha)
{
    // The last tab is the one Fecha wrote before the CRC; exactly 8 characters must follow it.
    const qsizetype tab = linha.lastIndexOf(Separador);
    if (tab < 0 || linha.size() - tab - 1 != 8) return std::nullopt;
    const QByteArrayView conteudo = linha.first(tab);
    return linha.sliced(tab + 1) == Hex8(Crc(conteudo)) ? std::optional(conteudo) : std::nullopt;
}

// Tells two refusals apart. A header that does not read, a different mark or version included,
// also notes the failure in `c`, and Le calls the journal corrupt. One that reads well but carries
// another key only returns false, and Le answers OutroArquivo.
bool CabecalhoConfere(Campos& c, const ChaveRascunho& chave, qint64& instante)
{
    if (c.Bruto() != Marca || c.Bruto() != Versao) {
        c.Falha();
        return false;
    }
    instante = c.Numero(0, InstanteMaximo);
    const QString cnpj = c.Texto();
    const QString processo = c.Texto();
    const QString ano = c.Texto();
    // The largest qint64 divided by 10 still has 18 digits, the most that Numero accepts.
    const qint64 tamanho = c.Numero(0, std::numeric_limits<qint64>::max() / 10);
    const QByteArrayView impressao = c.Bruto();
    if (c.Falhou() || !c.Fim()) {
        c.Falha();
        return false;
    }
    return cnpj == chave.cnpj && processo == chave.processo && ano == chave.ano && tamanho == chave.tamanho
           && impressao == Hex8(chave.impressao);
}

// One change line applied to the state; false when it does not read. `itensEmLotes` counts
// the items of the lots held, which no quotation has more of than records: what a journal
// makes the reader hold stays within what the quotation itself could.
bool Aplica(Campos& c, qint64 maiorRegistro, EstadoRascunho& estado, qint64& itensEmLotes)
{
    // Each branch reads and checks its whole line before it touches `estado`, so a line refused
    // halfway leaves the state as it was.
    const QByteArrayView tipo = c.Bruto();
    const qint64 instante = c.Numero(0, InstanteMaximo);
    if (tipo == "I") {
        AlteracaoItem a;
        a.registro = int(c.Numero(1, maiorRegistro));
        const qint64 bandeiras = c.Numero(1, 3);
        const QString valor = c.Texto();
        const QString marca = c.Texto();
        // Both texts were read to keep the position in the line; the one whose flag is off is
        // dropped.
        if (bandeiras & 1) a.valor = valor;
        if (bandeiras & 2) a.marca = marca;
        if (c.Falhou() || !c.Fim()) return false;
        estado.AplicaItem(a, instante);
    } else if (tipo == "L") {
        LoteRascunho lote;
        lote.lote = int(c.Numero(1, maiorRegistro));
        lote.valorLote = c.Texto();
        lote.instante = instante;
        const qint64 n = c.Numero(0, maiorRegistro);
        const auto anterior = estado.lotes.find(lote.lote);
        const qint64 jaNoLote = anterior == estado.lotes.end() ? 0 : qint64(anterior->second.itens.size());
        // Five fields come before the items and each item takes four, so a lot of 2 items has 13.
        // Checking this before the reserve keeps a large n from asking for memory the line cannot
        // fill. A lot already held gives up its old items in the count: with a limit of 10, 8
        // items held and 3 of them in this lot, a new line may bring 5 (8 - 3 + 5 = 10) but not 6.
        if (c.Falhou() || c.Tamanho() != 5 + 4 * n || itensEmLotes - jaNoLote + n > maiorRegistro) return false;
        itensEmLotes += n - jaNoLote;
        lote.itens.reserve(size_t(n));
        for (qint64 i = 0; i < n; ++i) {
            ItemLoteRascunho item;
            item.registro = int(c.Numero(1, maiorRegistro));
            item.valor = c.Texto();
            item.marca = c.Texto();
            item.total = c.Texto();
            lote.itens.push_back(std::move(item));
        }
        if (c.Falhou() || !c.Fim()) return false;
        estado.AplicaLote(lote);
    } else if (tipo == "X") {
        const qint64 n = c.Numero(0, maiorRegistro);
        // Type, time and n come before the record numbers. n may be 0, as in the line Completo
        // writes.
        if (c.Falhou() || c.Tamanho() != 3 + n) return false;
        std::vector<int> registros;
        registros.reserve(size_t(n));
        for (qint64 i = 0; i < n; ++i) registros.push_back(int(c.Numero(1, maiorRegistro)));
        if (c.Falhou() || !c.Fim()) return false;
        estado.AplicaItensDescartados(registros, instante);
    } else if (tipo == "D") {
        const QString texto = c.Texto();
        if (c.Falhou() || !c.Fim()) return false;
        estado.AplicaValidade(texto, instante);
    } else if (tipo == "P") {
        // The limit comes from the fields present: 7 of them allow n up to 2. With 6, n can be at
        // most 1, which needs 5, so the line is refused just below.
        const qint64 n = c.Numero(0, (c.Tamanho() - 3) / 2);
        if (c.Falhou() || c.Tamanho() != 3 + 2 * n) return false;
        std::map<QString, QString> campos;
        for (qint64 i = 0; i < n; ++i) {
            QString nome = c.Texto();
            QString texto = c.Texto();
            // An empty name is refused, also when it is empty because a field failed to read.
            // Should a name come twice, the later text stays.
            if (nome.isEmpty()) c.Falha();
            campos[std::move(nome)] = std::move(texto);
        }
        if (c.Falhou() || !c.Fim()) return false;
        estado.AplicaDadosPessoais(campos, instante);
    } else {
        return false;
    }
    return true;
}

} // namespace

// CabecalhoConfere reads the fields in this same order.
QByteArray Cabecalho(const ChaveRascunho& chave, qint64 instante)
{
    return Linha(Marca)
        .Bruto(Versao)
        .Numero(instante)
        .Texto(chave.cnpj)
        .Texto(chave.processo)
        .Texto(chave.ano)
        .Numero(chave.tamanho)
        .Bruto(Hex8(chave.impressao))
        .Fecha();
}

// All the items get the one time given, while Completo writes each with its own.
QByteArray LinhasItens(std::span<const AlteracaoItem> alteracoes, qint64 instante)
{
    QByteArray saida;
    for (const AlteracaoItem& a : alteracoes) AcrescentaItem(saida, a, instante);
    return saida;
}

// The number of items goes before them, since the reader checks the length of the line against it.
QByteArray LinhaLote(const LoteRascunho& lote)
{
    Linha linha('L');
    linha.Numero(lote.instante).Numero(lote.lote).Texto(lote.valorLote).Numero(qint64(lote.itens.size()));
    for (const ItemLoteRascunho& item : lote.itens)
        linha.Numero(item.registro).Texto(item.valor).Texto(item.marca).Texto(item.total);
    return linha.Fecha();
}

QByteArray LinhaItensDescartados(std::span<const int> registros, qint64 instante)
{
    Linha linha('X');
    linha.Numero(instante).Numero(qint64(registros.size()));
    for (const int registro : registros) linha.Numero(registro);
    return linha.Fecha();
}

QByteArray LinhaValidade(const QString& texto, qint64 instante)
{
    return Linha('D').Numero(instante).Texto(texto).Fecha();
}

QByteArray LinhaDadosPessoais(const std::map<QString, QString>& campos, qint64 instante)
{
    Linha linha('P');
    linha.Numero(instante).Numero(qint64(campos.size()));
    for (const auto& [nome, texto] : campos) linha.Texto(nome).Texto(texto);
    return linha.Fecha();
}

// Each entry keeps the time it has in `estado`; only the header takes the new one.
QByteArray Completo(const ChaveRascunho& chave, const EstadoRascunho& estado, qint64 instanteCabecalho)
{
    QByteArray saida = Cabecalho(chave, instanteCabecalho);
    // Lots first: a lot line takes its items out of the pending ones, and the pending items
    // written after it are those typed since.
    for (const auto& [numero, lote] : estado.lotes) saida.append(LinhaLote(lote));
    for (const auto& [registro, item] : estado.itens)
        AcrescentaItem(saida, AlteracaoItem{registro, item.valor, item.marca}, item.instante);
    // No record numbers are listed: the line is there to carry the time of the discard.
    if (estado.instanteDescarte != 0) saida.append(LinhaItensDescartados({}, estado.instanteDescarte));
    if (estado.validade) saida.append(LinhaValidade(*estado.validade, estado.instanteValidade));
    // Written with no fields too when only the time is set, so that this time is not lost in the
    // rewrite.
    if (!estado.dadosPessoais.empty() || estado.instanteDadosPessoais != 0)
        saida.append(LinhaDadosPessoais(estado.dadosPessoais, estado.instanteDadosPessoais));
    return saida;
}

// Stops at the first line that does not read and returns what was gathered up to it.
Leitura Le(QByteArrayView bytes, const ChaveRascunho& chave)
{
    Leitura leitura;
    if (bytes.size() > TamanhoMaximo) {
        leitura.situacao = Situacao::Corrompido;
        leitura.linhaCorrompida = 1;
        return leitura;
    }
    // No record number past what a file of that size holds in the shorter layout.
    const qint64 maiorRegistro = qMin<qint64>(chave.tamanho / TamRegistroAntigo, std::numeric_limits<int>::max());
    qsizetype inicio = 0;
    int numero = 0;
    qint64 itensEmLotes = 0;
    for (;;) {
        const qsizetype fim = bytes.indexOf(FimLinha, inicio);
        if (fim < 0) break; // nothing more, or a line cut short: ignored
        ++numero;
        const std::optional<QByteArrayView> conteudo = Conferida(bytes.sliced(inicio, fim - inicio));
        bool leu = false;
        if (conteudo) {
            Campos campos(Divide(*conteudo));
            // Only the first line is taken as a header; a second one further on has no type Aplica
            // knows and makes the journal corrupt.
            if (numero == 1) {
                qint64 instante = 0;
                const bool confere = CabecalhoConfere(campos, chave, instante);
                if (!campos.Falhou() && !confere) {
                    leitura.situacao = Situacao::OutroArquivo;
                    return leitura;
                }
                leu = confere;
            } else {
                leu = Aplica(campos, maiorRegistro, leitura.estado, itensEmLotes);
            }
        }
        if (!leu) {
            leitura.situacao = Situacao::Corrompido;
            leitura.linhaCorrompida = numero;
            return leitura;
        }
        inicio = fim + 1;
        // Moves on only after a line was accepted. With lines of 60 and 40 bytes and then 25 bytes
        // without an LF, it ends at 100, short of the 125 given, which is how the caller sees the
        // cut line.
        leitura.bytesLidos = inicio;
    }
    // A journal with only its header ends here as Nenhum, with bytesLidos already past that
    // header.
    leitura.situacao = leitura.estado.Vazio() ? Situacao::Nenhum : Situacao::Encontrado;
    return leitura;
}

} // namespace JornalRascunho
