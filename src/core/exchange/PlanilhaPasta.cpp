#include "core/exchange/PlanilhaPasta.h"

#include "core/exchange/PlanilhaMontagem.h"
#include "core/exchange/PlanilhaTextos.h"

#include "core/exchange/VarredorXml.h"
#include "core/exchange/ZipLeitura.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace PlanilhaTextos;

constexpr int MaximoPartes = 10000;
constexpr int MaximoLinhas = 1048576;
constexpr int MaximoColunas = 16384;
constexpr qint64 Pedaco = 64 * 1024;

const QString TipoPlanilhaOds = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

// The zip and what has been decompressed from it so far; the first fault ends everything.
class Pasta {
public:
    explicit Pasta(QByteArrayView bytes) : m_zip(bytes) {}

    bool Abre() { return m_zip.Abre(MaximoPartes); }
    bool Tem(const QString& nome) const { return m_zip.Procura(nome) >= 0; }
    std::unique_ptr<ZipLeitura::Membro> AbreParte(const QString& nome) const { return m_zip.AbreMembro(m_zip.Procura(nome)); }

    // Counts what a part gave; false once the bound is passed.
    bool Conta(qint64 bytes)
    {
        m_descompactados += bytes;
        if (m_descompactados <= LimiteDescompactadoPasta) return true;
        Falha(PastaGrandeDemais.arg(LimiteDescompactadoPasta / (1024 * 1024)));
        return false;
    }

    // Counts the text of the cells held (two bytes a character, as it is held); false once
    // it passes the same bound as the XML, so a few bytes that expand ("<text:s c=...>",
    // a repeated column) never become more text than a real sheet of that size could hold.
    bool ContaTexto(qint64 caracteres)
    {
        m_texto += 2 * caracteres;
        if (m_texto <= LimiteDescompactadoPasta) return true;
        Falha(PastaTextoDemais.arg(LimiteDescompactadoPasta / (1024 * 1024)));
        return false;
    }

    void Falha(const QString& mensagem)
    {
        if (!m_falha) m_falha = FalhaPlanilha::DoArquivo(mensagem);
    }
    bool Falhou() const { return m_falha.has_value(); }
    QList<FalhaPlanilha> Falhas() const { return m_falha ? QList<FalhaPlanilha>{*m_falha} : QList<FalhaPlanilha>{}; }

    // The start of a small part (the mimetype), within the bound.
    std::optional<QByteArray> LeInicio(const QString& nome, qint64 maximo)
    {
        const auto parte = AbreParte(nome);
        if (!parte) return std::nullopt;
        QByteArray r = parte->Le(maximo);
        if (parte->Erro() || !Conta(r.size())) return std::nullopt;
        return r;
    }

private:
    ZipLeitura m_zip;
    qint64 m_descompactados = 0;
    qint64 m_texto = 0;
    std::optional<FalhaPlanilha> m_falha;
};

// A whole number in an attribute, read as QString::toLongLong reads it; the plain digits
// workbooks write are read from the bytes, without making text of them.
qint64 Inteiro(QByteArrayView v, bool* ok)
{
    if (v.isEmpty()) {
        *ok = false;
        return 0;
    }
    if (!v.isEmpty() && v.size() <= 18 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        qint64 n = 0;
        for (char c : v) n = n * 10 + (c - '0');
        *ok = true;
        return n;
    }
    return QString::fromUtf8(v).toLongLong(ok);
}

// The same within an int, as QString::toInt reads it.
int InteiroCurto(QByteArrayView v, bool* ok)
{
    const qint64 n = Inteiro(v, ok);
    if (*ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
    *ok = false;
    return 0;
}

// One XML part, decompressed a piece at a time into the scanner, so that neither the part
// nor its text is ever held whole.
class ParteXml {
public:
    // `releitura`: the part was already read (and counted) once.
    ParteXml(Pasta& pasta, QString nome, bool releitura = false)
        : m_pasta(pasta), m_nome(std::move(nome)), m_arquivo(pasta.AbreParte(m_nome)), m_releitura(releitura)
    {
        if (!m_arquivo) {
            m_pasta.Falha(PastaDanificada.arg(m_nome));
            m_fim = true;
        }
    }

    // The next token; false at the end of the part or at the first fault.
    bool Proximo()
    {
        if (m_fim) return false;
        for (;;) {
            const VarredorXml::Token t = m_xml.Proximo();
            switch (t) {
            case VarredorXml::Token::FaltamDados:
                if (!Alimenta()) return Termina();
                continue;
            case VarredorXml::Token::Erro:
                m_pasta.Falha(PastaXmlInvalido.arg(m_nome).arg(m_xml.Linha()));
                return Termina();
            case VarredorXml::Token::FimDocumento:
                return Termina();
            case VarredorXml::Token::Inicio:
                if (++m_profundidade > ProfundidadeMaximaPasta) {
                    m_pasta.Falha(PastaAninhada.arg(ProfundidadeMaximaPasta).arg(m_nome));
                    return Termina();
                }
                break;
            case VarredorXml::Token::Fim:
                --m_profundidade;
                break;
            case VarredorXml::Token::Texto:
                break;
            }
            m_token = t;
            return true;
        }
    }

    int Profundidade() const { return m_profundidade; }
    bool Inicio(QByteArrayView nome) const { return m_token == VarredorXml::Token::Inicio && VarredorXml::Igual(m_xml.Nome(), nome); }
    bool Fim(QByteArrayView nome) const { return m_token == VarredorXml::Token::Fim && VarredorXml::Igual(m_xml.Nome(), nome); }
    bool EhTexto() const { return m_token == VarredorXml::Token::Texto; }
    QStringView Texto() const { return m_xml.Texto(); }
    // The attributes of the element just started, valid until the next token.
    QByteArrayView Valor(QByteArrayView nome) const { return m_xml.Atributo(nome); }
    QString Atributo(QByteArrayView nome) const { return m_xml.AtributoTexto(nome); }
    const VarredorXml& Xml() const { return m_xml; }

    // Appends characters to a cell's text, within its bound.
    bool Acrescenta(QString& texto, QStringView mais)
    {
        if (texto.size() + mais.size() > MaximoCaracteresCelula) {
            m_pasta.Falha(CelulaLonga.arg(MaximoCaracteresCelula));
            Termina();
            return false;
        }
        texto.append(mais);
        return true;
    }

private:
    bool Alimenta()
    {
        const QByteArray pedaco = m_arquivo->Le(Pedaco);
        if (m_arquivo->Erro()) {
            m_pasta.Falha(PastaDanificada.arg(m_nome));
            return false;
        }
        if (pedaco.isEmpty() && m_arquivo->Fim()) {
            m_xml.FimDosDados(); // the scanner now says whether the document was complete
            return true;
        }
        if (!m_releitura && !m_pasta.Conta(pedaco.size())) return false;
        m_xml.Acrescenta(pedaco);
        return true;
    }

    bool Termina()
    {
        m_fim = true;
        return false;
    }

    Pasta& m_pasta;
    QString m_nome;
    std::unique_ptr<ZipLeitura::Membro> m_arquivo;
    VarredorXml m_xml;
    VarredorXml::Token m_token = VarredorXml::Token::FimDocumento;
    bool m_releitura = false;
    int m_profundidade = 0;
    bool m_fim = false;
};

// --- numbers ---

bool EhFormatoData(QString codigo)
{
    // What is quoted, bracketed ("[$R$-416]", "[Red]") or escaped is shown as it is.
    QString solto;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo[i];
        if (c == u'"') {
            const qsizetype fim = codigo.indexOf(u'"', i + 1);
            i = fim < 0 ? codigo.size() : fim;
        } else if (c == u'[') {
            const qsizetype fim = codigo.indexOf(u']', i + 1);
            i = fim < 0 ? codigo.size() : fim;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else {
            solto.append(c.toLower());
        }
    }
    if (solto.contains(QLatin1String("general"))) solto.remove(QLatin1String("general"));
    for (QChar c : solto)
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's') return true;
    return false;
}

// How a number format shows a plain number: at least `inteiros` whole digits (zeros in
// front), `decimais` places, "." between thousands. Formats with anything else (text,
// colours, several sections, scientific) are shown as the general format shows them.
struct FormatoNumero {
    bool geral = true;
    int inteiros = 1;
    int decimais = 0;
    bool agrupa = false;
};

FormatoNumero LeFormatoNumero(QStringView codigo)
{
    FormatoNumero f;
    if (codigo.isEmpty() || codigo.size() > 64) return f;
    int zeros = 0, decimais = 0;
    bool ponto = false, agrupa = false;
    for (QChar c : codigo) {
        if (c == u'0' || c == u'#') {
            if (ponto) ++decimais;
            else if (c == u'0') ++zeros;
        } else if (c == u'.' && !ponto) {
            ponto = true;
        } else if (c == u',' && !ponto) {
            agrupa = true;
        } else {
            return f;
        }
    }
    return {false, zeros, decimais, agrupa};
}

FormatoNumero FormatoEmbutido(int id)
{
    switch (id) {
    case 1: return {false, 1, 0, false};
    case 2: return {false, 1, 2, false};
    case 3: return {false, 1, 0, true};
    case 4: return {false, 1, 2, true};
    default: return {};
    }
}

// A number stored in plain decimals ("-1234.50"), as its digits: what both programs write for
// nearly every number. Nullopt for anything else (an exponent, a sign "+", a bare point).
struct Decimais {
    bool negativo = false;
    QStringView inteiros; // without the zeros in front; empty for 0,...
    QStringView fracao;   // as written
    int significativos = 0; // counted without zeros at either end
};

std::optional<Decimais> LeDecimais(QStringView texto)
{
    texto = texto.trimmed();
    Decimais d;
    if (texto.startsWith(u'-')) {
        d.negativo = true;
        texto = texto.sliced(1);
    }
    const qsizetype ponto = texto.indexOf(u'.');
    QStringView inteiros = ponto < 0 ? texto : texto.first(ponto);
    d.fracao = ponto < 0 ? QStringView() : texto.sliced(ponto + 1);
    if (inteiros.isEmpty() || (ponto >= 0 && d.fracao.isEmpty())) return std::nullopt;
    const auto digitos = [](QStringView v) {
        return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!digitos(inteiros) || !digitos(d.fracao)) return std::nullopt;
    while (!inteiros.isEmpty() && inteiros.front() == u'0') inteiros = inteiros.sliced(1);
    d.inteiros = inteiros;
    QStringView fracao = d.fracao;
    while (!fracao.isEmpty() && fracao.back() == u'0') fracao.chop(1);
    if (inteiros.isEmpty())
        while (!fracao.isEmpty() && fracao.front() == u'0') fracao = fracao.sliced(1);
    d.significativos = int(inteiros.size() + fracao.size());
    if (inteiros.isEmpty() && fracao.isEmpty()) d.significativos = 0;
    else if (!inteiros.isEmpty() && fracao.isEmpty())
        while (d.significativos > 1 && inteiros[d.significativos - 1] == u'0') --d.significativos;
    return d;
}

// The number as the format shows it in a Brazilian spreadsheet program ("007", "1.234,50");
// nullopt when the format is the general one or the number too large for it.
std::optional<QString> NumeroFormatado(QStringView guardado, const FormatoNumero& f)
{
    if (f.geral) return std::nullopt;
    // Plain decimals that fit the places and the precision of a double are the digits
    // themselves, as printing the double would give them; the rest is printed.
    QString fixo;
    bool negativo = false;
    const auto d = LeDecimais(guardado);
    if (d && d->fracao.size() <= f.decimais && d->inteiros.size() + f.decimais <= 15) {
        negativo = d->negativo;
        fixo = d->inteiros.isEmpty() ? QStringLiteral("0") : d->inteiros.toString();
        if (f.decimais > 0) fixo += u'.' + d->fracao.toString() + QString(f.decimais - d->fracao.size(), u'0');
    } else {
        bool ok = false;
        const double v = guardado.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v) || std::fabs(v) >= 1e15) return std::nullopt;
        negativo = v < 0;
        fixo = QString::number(std::fabs(v), 'f', f.decimais);
    }
    const qsizetype ponto = fixo.indexOf(u'.');
    QString inteiros = ponto < 0 ? fixo : fixo.left(ponto);
    if (inteiros == u"0" && f.inteiros == 0) inteiros.clear();
    if (inteiros.size() < f.inteiros) inteiros.prepend(QString(f.inteiros - inteiros.size(), u'0'));
    if (f.agrupa)
        for (qsizetype k = inteiros.size() - 3; k > 0; k -= 3) inteiros.insert(k, u'.');
    QString r = inteiros;
    if (ponto >= 0) r += u',' + fixo.mid(ponto + 1);
    if (negativo && std::any_of(r.begin(), r.end(), [](QChar c) { return c >= u'1' && c <= u'9'; })) r.prepend(u'-');
    return r;
}

bool EhFormatoDataEmbutido(int id) { return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58); }

// Column number (from 0) of a cell reference such as "AB12"; -1 when it has no letters.
int ColunaDaReferencia(QStringView ref)
{
    int coluna = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const char16_t c = ref[i].toUpper().unicode();
        if (c < u'A' || c > u'Z') return -1;
        coluna = coluna * 26 + (c - u'A' + 1);
        if (coluna > MaximoColunas) return MaximoColunas;
    }
    return i == 0 ? -1 : coluna - 1;
}

// The same from the attribute's bytes; a reference with anything but plain letters and
// digits is read as text.
int ColunaDaReferencia(QByteArrayView ref)
{
    if (std::any_of(ref.begin(), ref.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return ColunaDaReferencia(QStringView(QString::fromUtf8(ref)));
    int coluna = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        char c = ref[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        coluna = coluna * 26 + (c - 'A' + 1);
        if (coluna > MaximoColunas) return MaximoColunas;
    }
    return i == 0 ? -1 : coluna - 1;
}

// Excel escapes characters XML cannot carry as "_xHHHH_" ("_x005F_" for the "_" itself).
QString DesfazEscapesOoxml(const QString& texto)
{
    // Looked for as a character, the cheap search: nearly no cell has one.
    const qsizetype primeiro = texto.indexOf(u'_');
    if (primeiro < 0 || texto.indexOf(QLatin1String("_x"), primeiro) < 0) return texto;
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'_' && i + 6 < texto.size() && texto[i + 1] == u'x' && texto[i + 6] == u'_') {
            bool ok = false;
            const ushort c = QStringView(texto).sliced(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                r.append(QChar(c));
                i += 6;
                continue;
            }
        }
        r.append(texto[i]);
    }
    return r;
}

// --- rows ---

// Collects a row's cells by column and hands it on when it ends.
class Linha {
public:
    void Comeca() { m_celulas.clear(); }
    void Poe(int coluna, CelulaPlanilha celula, int vezes = 1)
    {
        if (QStringView(celula.texto).trimmed().isEmpty()) return;
        for (int k = 0; k < vezes && coluna + k < MaximoColunas; ++k) {
            if (m_celulas.size() <= coluna + k) m_celulas.resize(coluna + k + 1);
            m_celulas[coluna + k] = celula;
        }
    }
    bool Vazia() const { return m_celulas.isEmpty(); }
    const QList<CelulaPlanilha>& Celulas() const { return m_celulas; }

private:
    QList<CelulaPlanilha> m_celulas;
};

// --- .xlsx ---

struct Relacoes {
    QHash<QString, QString> alvoDoId;
    QString porTipo(QStringView sufixo) const { return m_porTipo.value(sufixo.toString()); }
    QHash<QString, QString> m_porTipo; // the last segment of the type → target
};

QString Resolve(const QString& pastaDaParte, const QString& alvo)
{
    if (alvo.startsWith(u'/')) return QDir::cleanPath(alvo.mid(1));
    return QDir::cleanPath(pastaDaParte.isEmpty() ? alvo : pastaDaParte + u'/' + alvo);
}

QString PastaDe(const QString& parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra);
}

QString RelacoesDe(const QString& parte)
{
    const QString pasta = PastaDe(parte);
    const QString nome = parte.mid(pasta.isEmpty() ? 0 : pasta.size() + 1);
    return (pasta.isEmpty() ? QString() : pasta + u'/') + QStringLiteral("_rels/") + nome + QStringLiteral(".rels");
}

std::optional<Relacoes> LeRelacoes(Pasta& pasta, const QString& parte)
{
    Relacoes r;
    const QString nome = RelacoesDe(parte);
    if (!pasta.Tem(nome)) return r; // a part may have no relationships
    ParteXml xml(pasta, nome);
    const QString base = PastaDe(parte);
    while (xml.Proximo()) {
        if (!xml.Inicio("Relationship")) continue;
        const QString alvo = Resolve(base, xml.Atributo("Target"));
        const QString tipo = xml.Atributo("Type");
        r.alvoDoId.insert(xml.Atributo("Id"), alvo);
        const QString ultimo = tipo.mid(tipo.lastIndexOf(u'/') + 1);
        if (!r.m_porTipo.contains(ultimo)) r.m_porTipo.insert(ultimo, alvo);
    }
    if (pasta.Falhou()) return std::nullopt;
    return r;
}

// A cell format (by index): whether it shows a date or a time, and how it shows a number.
struct FormatoCelula {
    bool data = false;
    FormatoNumero numero;
};

QList<FormatoCelula> LeFormatos(Pasta& pasta, const QString& parte)
{
    QList<FormatoCelula> formatos;
    if (parte.isEmpty() || !pasta.Tem(parte)) return formatos;
    ParteXml xml(pasta, parte);
    QHash<int, FormatoCelula> proprios;
    bool emCellXfs = false;
    while (xml.Proximo()) {
        if (xml.Inicio("numFmt")) {
            const QString codigo = xml.Atributo("formatCode");
            proprios.insert(xml.Atributo("numFmtId").toInt(), {EhFormatoData(codigo), LeFormatoNumero(codigo)});
        } else if (xml.Inicio("cellXfs")) {
            emCellXfs = true;
        } else if (xml.Fim("cellXfs")) {
            emCellXfs = false;
        } else if (emCellXfs && xml.Inicio("xf")) {
            const int id = xml.Atributo("numFmtId").toInt();
            formatos.append(proprios.contains(id) ? proprios.value(id)
                                                  : FormatoCelula{EhFormatoDataEmbutido(id), FormatoEmbutido(id)});
        }
    }
    return formatos;
}

// The text of a shared or inline string: its runs' texts, but not the phonetic guides.
bool LeTextoRico(ParteXml& xml, QByteArrayView fim, QString& texto)
{
    int foneticos = 0;
    bool emT = false;
    while (xml.Proximo()) {
        if (xml.Fim(fim)) {
            texto = DesfazEscapesOoxml(texto);
            return true;
        }
        if (xml.Inicio("rPh")) ++foneticos;
        else if (xml.Fim("rPh")) --foneticos;
        else if (xml.Inicio("t")) emT = true;
        else if (xml.Fim("t")) emT = false;
        else if (emT && foneticos == 0 && xml.EhTexto() && !xml.Acrescenta(texto, xml.Texto()))
            return false;
    }
    return false;
}

// The shared strings the sheet uses, and only those: a table of millions of strings that
// no cell points at costs the time to read it, not the memory to hold it.
class Compartilhados {
public:
    // The indexes the cells name, in any order and repeated.
    void Usa(quint32 indice)
    {
        m_indices.push_back(indice);
        // Sorted and made unique now and then, so that a sheet naming one string a million
        // times holds it once.
        if (m_indices.size() >= m_compacta) {
            Compacta();
            m_compacta = std::max<size_t>(m_compacta, 2 * m_indices.size());
        }
    }
    void Compacta()
    {
        std::sort(m_indices.begin(), m_indices.end());
        m_indices.erase(std::unique(m_indices.begin(), m_indices.end()), m_indices.end());
    }
    bool Usado(quint32 indice) const { return std::binary_search(m_indices.begin(), m_indices.end(), indice); }
    void Guarda(quint32 indice, QString texto) { m_textos.insert(indice, std::move(texto)); }
    QString Texto(quint32 indice) const { return m_textos.value(indice); }

private:
    std::vector<quint32> m_indices;
    size_t m_compacta = size_t(1) << 16;
    QHash<quint32, QString> m_textos;
};

std::optional<quint32> IndiceCompartilhado(QStringView valor)
{
    bool ok = false;
    const qint64 k = valor.trimmed().toLongLong(&ok);
    if (!ok || k < 0 || k > qint64(std::numeric_limits<quint32>::max())) return std::nullopt;
    return quint32(k);
}

// The first reading of the sheet: which shared strings its cells name.
void LeUsoCompartilhados(Pasta& pasta, const QString& parte, Compartilhados& compartilhados)
{
    ParteXml xml(pasta, parte);
    bool compartilhado = false, emV = false;
    QString valor;
    while (xml.Proximo()) {
        if (xml.Inicio("c")) {
            compartilhado = xml.Valor("t") == "s";
        } else if (compartilhado && xml.Inicio("v")) {
            emV = true;
            valor.clear();
        } else if (emV && xml.EhTexto()) {
            if (!xml.Acrescenta(valor, xml.Texto())) return;
        } else if (emV && xml.Fim("v")) {
            emV = false;
            if (const auto k = IndiceCompartilhado(valor)) compartilhados.Usa(*k);
        } else if (xml.Fim("c")) {
            compartilhado = false;
        }
    }
    compartilhados.Compacta();
}

void LeTextosCompartilhados(Pasta& pasta, const QString& parte, Compartilhados& compartilhados)
{
    if (parte.isEmpty() || !pasta.Tem(parte)) return;
    ParteXml xml(pasta, parte);
    quint32 indice = 0;
    while (xml.Proximo()) {
        if (!xml.Inicio("si")) continue;
        QString texto;
        if (!LeTextoRico(xml, "si", texto)) break;
        if (compartilhados.Usado(indice)) {
            if (!pasta.ContaTexto(texto.size())) return;
            compartilhados.Guarda(indice, std::move(texto));
        }
        if (indice == std::numeric_limits<quint32>::max()) break;
        ++indice;
    }
}

CelulaPlanilha CelulaXlsx(QByteArrayView tipo, const QString& valor, const QString& inline_, const FormatoCelula& formato,
                          const Compartilhados& compartilhados)
{
    if (tipo == "s") {
        const auto k = IndiceCompartilhado(valor);
        return {k ? compartilhados.Texto(*k) : QString()};
    }
    if (tipo == "inlineStr") return {inline_};
    if (tipo == "str" || tipo == "e") return {DesfazEscapesOoxml(valor)};
    if (tipo == "b") return {valor.trimmed() == u"1" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO")};
    if (tipo == "d") {
        // An ISO date ("2026-12-10T00:00:00"), shown as the person saw it.
        const QDateTime quando = QDateTime::fromString(valor.trimmed(), Qt::ISODate);
        return {quando.isValid() ? quando.date().toString(QStringLiteral("dd/MM/yyyy")) : valor, true, true};
    }
    if (valor.isEmpty()) return {};
    if (formato.data) {
        // Days since 30/12/1899, as both programs count them, shown as the person saw them.
        bool ok = false;
        const double dias = valor.trimmed().toDouble(&ok);
        if (ok && dias >= 0 && dias < 3e6)
            return {QDate(1899, 12, 30).addDays(qint64(dias)).toString(QStringLiteral("dd/MM/yyyy")), true, true};
        return {valor, true, true};
    }
    return {TextoDoNumeroGuardado(valor).value_or(valor), false, true, NumeroFormatado(valor, formato.numero).value_or(QString())};
}

void LeFolhaXlsx(Pasta& pasta, const QString& parte, const Compartilhados& compartilhados,
                 const QList<FormatoCelula>& formatos, MontagemPlanilha& montagem, bool releitura)
{
    ParteXml xml(pasta, parte, releitura);
    Linha linha;
    int numero = 0;
    bool emLinha = false;
    int coluna = -1;
    while (xml.Proximo()) {
        if (xml.Inicio("row")) {
            bool ok = false;
            const int r = InteiroCurto(xml.Valor("r"), &ok);
            numero = ok && r > numero ? r : numero + 1;
            if (numero > MaximoLinhas) {
                pasta.Falha(PastaLinhasDemais.arg(MaximoLinhas).arg(MaximoColunas));
                return;
            }
            linha.Comeca();
            emLinha = true;
            coluna = -1;
        } else if (xml.Fim("row")) {
            emLinha = false;
            if (!linha.Vazia() && !montagem.Linha(numero, linha.Celulas())) return;
        } else if (emLinha && xml.Inicio("c")) {
            const int c = ColunaDaReferencia(xml.Valor("r"));
            coluna = c >= 0 ? c : coluna + 1;
            // Taken now: the attributes last only as long as the element's start.
            const std::string tipo(xml.Valor("t").data(), size_t(xml.Valor("t").size()));
            bool ok = false;
            const int estilo = InteiroCurto(xml.Valor("s"), &ok);
            const FormatoCelula formato = ok && estilo >= 0 && estilo < formatos.size() ? formatos[estilo] : FormatoCelula{};
            QString valor, inline_;
            bool emV = false;
            while (xml.Proximo() && !xml.Fim("c")) {
                if (xml.Inicio("v")) emV = true;
                else if (xml.Fim("v")) emV = false;
                else if (xml.Inicio("is")) {
                    if (!LeTextoRico(xml, "is", inline_)) return;
                } else if (emV && xml.EhTexto() && !xml.Acrescenta(valor, xml.Texto()))
                    return;
            }
            if (pasta.Falhou() || !pasta.ContaTexto(valor.size() + inline_.size())) return;
            if (coluna < MaximoColunas) linha.Poe(coluna, CelulaXlsx(tipo, valor, inline_, formato, compartilhados));
        }
    }
}

void LeXlsx(Pasta& pasta, MontagemPlanilha& montagem)
{
    const auto raiz = LeRelacoes(pasta, QString());
    if (!raiz) return;
    const QString livro = raiz->porTipo(u"officeDocument");
    if (livro.isEmpty() || !pasta.Tem(livro)) {
        pasta.Falha(PastaDanificada.arg(livro.isEmpty() ? QStringLiteral("_rels/.rels") : livro));
        return;
    }
    // The first sheet in the workbook's order, which is the order of its tabs.
    QString idPrimeira;
    {
        ParteXml xml(pasta, livro);
        while (xml.Proximo()) {
            if (!xml.Inicio("sheet")) continue;
            bool tem = false;
            const QByteArrayView id = xml.Xml().Atributo("id", &tem, true);
            if (tem) idPrimeira = QString::fromUtf8(id);
            break;
        }
        if (pasta.Falhou()) return;
    }
    const auto relacoes = LeRelacoes(pasta, livro);
    if (!relacoes) return;
    if (idPrimeira.isEmpty()) {
        pasta.Falha(PastaSemPlanilha);
        return;
    }
    const QString folha = relacoes->alvoDoId.value(idPrimeira);
    if (folha.isEmpty() || !pasta.Tem(folha)) {
        pasta.Falha(PastaDanificada.arg(folha.isEmpty() ? RelacoesDe(livro) : folha));
        return;
    }
    const QList<FormatoCelula> formatos = LeFormatos(pasta, relacoes->porTipo(u"styles"));
    if (pasta.Falhou()) return;
    // Without a table of shared strings (inline strings, as MERO writes them) the sheet is
    // read once.
    Compartilhados compartilhados;
    const QString tabela = relacoes->porTipo(u"sharedStrings");
    const bool temTabela = !tabela.isEmpty() && pasta.Tem(tabela);
    if (temTabela) {
        LeUsoCompartilhados(pasta, folha, compartilhados);
        if (pasta.Falhou()) return;
        LeTextosCompartilhados(pasta, tabela, compartilhados);
        if (pasta.Falhou()) return;
    }
    LeFolhaXlsx(pasta, folha, compartilhados, formatos, montagem, temTabela);
}

// --- .ods ---

int Repeticoes(const ParteXml& xml, QByteArrayView atributo)
{
    bool ok = false;
    const qint64 n = Inteiro(xml.Valor(atributo), &ok);
    return ok && n > 1 ? int(std::min<qint64>(n, qint64(MaximoLinhas) + 1)) : 1;
}

// The text of a cell: its paragraphs one per line, with the spaces, tabs and breaks they
// mark; notes attached to it are not its text.
bool LeTextoOds(ParteXml& xml, QString& texto)
{
    bool primeiro = true;
    int notas = 0;
    while (xml.Proximo()) {
        if (xml.Fim("table-cell") || xml.Fim("covered-table-cell")) return true;
        if (xml.Inicio("annotation")) ++notas;
        else if (xml.Fim("annotation")) --notas;
        if (notas > 0) continue;
        bool ok = true;
        if (xml.Inicio("p") || xml.Inicio("h")) {
            if (!primeiro) ok = xml.Acrescenta(texto, u"\n");
            primeiro = false;
        } else if (xml.Inicio("s")) {
            bool lido = false;
            const int c = InteiroCurto(xml.Valor("c"), &lido);
            const int n = lido && c > 0 ? std::min(c, MaximoCaracteresCelula + 1) : 1;
            ok = xml.Acrescenta(texto, QString(n, u' '));
        } else if (xml.Inicio("tab")) {
            ok = xml.Acrescenta(texto, u"\t");
        } else if (xml.Inicio("line-break")) {
            ok = xml.Acrescenta(texto, u"\n");
        } else if (xml.EhTexto() && xml.Profundidade() > 0) {
            ok = xml.Acrescenta(texto, xml.Texto());
        }
        if (!ok) return false;
    }
    return false;
}

void LeOds(Pasta& pasta, MontagemPlanilha& montagem)
{
    ParteXml xml(pasta, QStringLiteral("content.xml"));
    bool emPlanilha = false, emTabela = false, emLinha = false;
    int tabelas = 0;
    Linha linha;
    int numero = 0;       // rows before the current one
    int repeteLinha = 1;
    int coluna = 0;
    while (xml.Proximo()) {
        if (xml.Inicio("spreadsheet")) {
            emPlanilha = true;
        } else if (emPlanilha && xml.Inicio("table")) {
            if (++tabelas > 1) return; // the first sheet only
            emTabela = true;
        } else if (emTabela && xml.Fim("table")) {
            return;
        } else if (emTabela && xml.Inicio("table-row")) {
            emLinha = true;
            repeteLinha = Repeticoes(xml, "number-rows-repeated");
            coluna = 0;
            linha.Comeca();
        } else if (emLinha && xml.Fim("table-row")) {
            emLinha = false;
            // Empty rows are repeated by the million at the end of a sheet: only counted.
            for (int k = 0; !linha.Vazia() && k < repeteLinha; ++k) {
                if (numero + k + 1 > MaximoLinhas) {
                    pasta.Falha(PastaLinhasDemais.arg(MaximoLinhas).arg(MaximoColunas));
                    return;
                }
                if (!montagem.Linha(numero + k + 1, linha.Celulas())) return;
            }
            numero = int(std::min<qint64>(qint64(numero) + repeteLinha, qint64(MaximoLinhas) + 1));
        } else if (emLinha && (xml.Inicio("table-cell") || xml.Inicio("covered-table-cell"))) {
            // Taken now: the attributes last only as long as the element's start.
            const int vezes = Repeticoes(xml, "number-columns-repeated");
            const QByteArrayView tipoLido = xml.Valor("value-type");
            const bool numero = tipoLido == "float" || tipoLido == "currency" || tipoLido == "percentage";
            const bool ehData = tipoLido == "date" || tipoLido == "time";
            const bool booleano = tipoLido == "boolean";
            // Made text only where the type reads it: most cells are text.
            const QString valor = numero ? xml.Atributo("value") : QString();
            const QString data = ehData ? xml.Atributo("date-value") : QString();
            const bool verdadeiro = xml.Valor("boolean-value") == "true";
            QString texto;
            if (!LeTextoOds(xml, texto)) return;
            // Held once however often it repeats, but counted as often as the sheet shows it.
            if (coluna < MaximoColunas
                && !pasta.ContaTexto(qint64(texto.size()) * std::min(vezes, MaximoColunas - coluna)))
                return;
            CelulaPlanilha celula;
            if (numero) {
                celula = {TextoDoNumeroGuardado(valor).value_or(texto), false, true, texto};
            } else if (ehData) {
                celula = {texto.isEmpty() ? data : texto, true, true};
            } else if (booleano) {
                celula.texto = verdadeiro ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
            } else {
                celula.texto = texto;
            }
            if (coluna < MaximoColunas) linha.Poe(coluna, celula, vezes);
            coluna = int(std::min<qint64>(qint64(coluna) + vezes, MaximoColunas));
        }
    }
}

} // namespace

std::optional<QString> TextoDoNumeroGuardado(QStringView guardado)
{
    // Plain decimals of up to 15 significant digits are those digits: a double holds them
    // exactly enough that rounding it to 15 gives them back.
    if (const auto d = LeDecimais(guardado); d && d->significativos <= 15 && d->inteiros.size() <= 15 && d->fracao.size() <= 30) {
        if (d->significativos == 0) return QStringLiteral("0");
        QStringView fracao = d->fracao;
        while (!fracao.isEmpty() && fracao.back() == u'0') fracao.chop(1);
        QString r;
        r.reserve(d->inteiros.size() + fracao.size() + 3);
        if (d->negativo) r += u'-';
        r += d->inteiros.isEmpty() ? QStringView(u"0") : d->inteiros;
        if (!fracao.isEmpty()) r += u',' + fracao.toString();
        return r;
    }
    bool ok = false;
    const double v = guardado.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    if (v == 0) return QStringLiteral("0");
    // 15 significant digits, the precision spreadsheet programs show and keep.
    const QString e = QString::number(std::fabs(v), 'e', 14); // d.dddddddddddddde±XX
    const qsizetype posE = e.indexOf(u'e');
    QString digitos = e.left(posE);
    digitos.remove(u'.');
    const int expoente = e.mid(posE + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(u'0')) digitos.chop(1);
    QString r = v < 0 ? QStringLiteral("-") : QString();
    if (expoente >= 15) {
        r += digitos.left(1);
        if (digitos.size() > 1) r += u',' + digitos.mid(1);
        return r + QStringLiteral("E+") + QString::number(expoente);
    }
    if (expoente >= 0) {
        const int inteiros = expoente + 1;
        if (digitos.size() <= inteiros) return r + digitos + QString(inteiros - digitos.size(), u'0');
        return r + digitos.left(inteiros) + u',' + digitos.mid(inteiros);
    }
    return r + QStringLiteral("0,") + QString(-expoente - 1, u'0') + digitos;
}

ResultadoPlanilha LePlanilhaPasta(QByteArrayView bytes, qsizetype maximoItens, ColunaRegistro registro)
{
    if (bytes.size() > TamanhoMaximoPlanilha)
        return {{}, {FalhaPlanilha::DoArquivo(GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024)))}};
    Pasta pasta(bytes);
    if (!pasta.Abre()) return {{}, {FalhaPlanilha::DoArquivo(PastaNaoPlanilha)}};
    MontagemPlanilha montagem(MontagemPlanilha::Origem::Pasta, maximoItens, registro);
    const auto tipo = pasta.LeInicio(QStringLiteral("mimetype"), 200);
    if (tipo && QString::fromLatin1(*tipo).trimmed() == TipoPlanilhaOds) {
        LeOds(pasta, montagem);
    } else if (!pasta.Falhou() && pasta.Tem(QStringLiteral("[Content_Types].xml"))) {
        LeXlsx(pasta, montagem);
    } else {
        pasta.Falha(PastaNaoPlanilha);
    }
    if (pasta.Falhou()) return {{}, pasta.Falhas()};
    return montagem.Termina({});
}

ResultadoPlanilha LeArquivoPlanilha(QByteArrayView bytes, qsizetype maximoItens, ColunaRegistro registro)
{
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return LePlanilhaPasta(bytes, maximoItens, registro);
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return {{}, {FalhaPlanilha::DoArquivo(PastaXls)}};
    return LePlanilha(bytes, maximoItens, registro);
}
