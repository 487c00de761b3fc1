#include "core/exchange/PlanilhaPasta.h"

#include "core/exchange/PlanilhaMontagem.h"
#include "core/exchange/PlanilhaTextos.h"

#include "core/exchange/ZipLeitura.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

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

// An attribute's value as a view into the element's list (empty when it has none), compared
// by name as views: no text is made for a lookup.
QStringView ValorDe(const QXmlStreamAttributes& atributos, QStringView nome)
{
    for (const QXmlStreamAttribute& a : atributos)
        if (a.name() == nome) return a.value();
    return {};
}

// One XML part, decompressed a piece at a time into the XML reader, so that neither the
// part nor its text is ever held whole.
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
            const QXmlStreamReader::TokenType t = m_xml.readNext();
            if (t == QXmlStreamReader::Invalid) {
                if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !m_dadosAcabaram) {
                    if (!Alimenta()) return Termina();
                    continue;
                }
                m_pasta.Falha(PastaXmlInvalido.arg(m_nome).arg(m_xml.lineNumber()));
                return Termina();
            }
            if (t == QXmlStreamReader::EndDocument) return Termina();
            // Workbooks never carry a DTD; one is where entity bombs live.
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
                m_pasta.Falha(PastaXmlInvalido.arg(m_nome).arg(m_xml.lineNumber()));
                return Termina();
            }
            if (t == QXmlStreamReader::StartElement && ++m_profundidade > ProfundidadeMaximaPasta) {
                m_pasta.Falha(PastaAninhada.arg(ProfundidadeMaximaPasta).arg(m_nome));
                return Termina();
            }
            if (t == QXmlStreamReader::EndElement) --m_profundidade;
            return true;
        }
    }

    QXmlStreamReader& Xml() { return m_xml; }
    int Profundidade() const { return m_profundidade; }
    bool Inicio(QStringView nome) const { return m_xml.isStartElement() && m_xml.name() == nome; }
    bool Fim(QStringView nome) const { return m_xml.isEndElement() && m_xml.name() == nome; }
    QString Atributo(QStringView nome) const
    {
        for (const QXmlStreamAttribute& a : m_xml.attributes())
            if (a.name() == nome) return a.value().toString();
        return QString();
    }
    // The attributes of the element just started, taken once for the element: a cell looks
    // up several of them, each as a view into this one list.
    QXmlStreamAttributes Atributos() const { return m_xml.attributes(); }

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
            m_dadosAcabaram = true;
            return true; // the reader now says whether the document was complete
        }
        if (!m_releitura && !m_pasta.Conta(pedaco.size())) return false;
        m_xml.addData(pedaco);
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
    QXmlStreamReader m_xml;
    bool m_releitura = false;
    int m_profundidade = 0;
    bool m_dadosAcabaram = false;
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

// The number as the format shows it in a Brazilian spreadsheet program ("007", "1.234,50");
// nullopt when the format is the general one or the number too large for it.
std::optional<QString> NumeroFormatado(QStringView guardado, const FormatoNumero& f)
{
    if (f.geral) return std::nullopt;
    bool ok = false;
    const double v = guardado.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) >= 1e15) return std::nullopt;
    const QString fixo = QString::number(std::fabs(v), 'f', f.decimais);
    const qsizetype ponto = fixo.indexOf(u'.');
    QString inteiros = ponto < 0 ? fixo : fixo.left(ponto);
    if (inteiros == u"0" && f.inteiros == 0) inteiros.clear();
    if (inteiros.size() < f.inteiros) inteiros.prepend(QString(f.inteiros - inteiros.size(), u'0'));
    if (f.agrupa)
        for (qsizetype k = inteiros.size() - 3; k > 0; k -= 3) inteiros.insert(k, u'.');
    QString r = inteiros;
    if (ponto >= 0) r += u',' + fixo.mid(ponto + 1);
    if (v < 0 && std::any_of(r.begin(), r.end(), [](QChar c) { return c >= u'1' && c <= u'9'; })) r.prepend(u'-');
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

// Excel escapes characters XML cannot carry as "_xHHHH_" ("_x005F_" for the "_" itself).
QString DesfazEscapesOoxml(const QString& texto)
{
    if (!texto.contains(QLatin1String("_x"))) return texto;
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
        if (!xml.Inicio(u"Relationship")) continue;
        const QString alvo = Resolve(base, xml.Atributo(u"Target"));
        const QString tipo = xml.Atributo(u"Type");
        r.alvoDoId.insert(xml.Atributo(u"Id"), alvo);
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
        if (xml.Inicio(u"numFmt")) {
            const QString codigo = xml.Atributo(u"formatCode");
            proprios.insert(xml.Atributo(u"numFmtId").toInt(), {EhFormatoData(codigo), LeFormatoNumero(codigo)});
        } else if (xml.Inicio(u"cellXfs")) {
            emCellXfs = true;
        } else if (xml.Fim(u"cellXfs")) {
            emCellXfs = false;
        } else if (emCellXfs && xml.Inicio(u"xf")) {
            const int id = xml.Atributo(u"numFmtId").toInt();
            formatos.append(proprios.contains(id) ? proprios.value(id)
                                                  : FormatoCelula{EhFormatoDataEmbutido(id), FormatoEmbutido(id)});
        }
    }
    return formatos;
}

// The text of a shared or inline string: its runs' texts, but not the phonetic guides.
bool LeTextoRico(ParteXml& xml, QStringView fim, QString& texto)
{
    int foneticos = 0;
    bool emT = false;
    while (xml.Proximo()) {
        if (xml.Fim(fim)) {
            texto = DesfazEscapesOoxml(texto);
            return true;
        }
        if (xml.Inicio(u"rPh")) ++foneticos;
        else if (xml.Fim(u"rPh")) --foneticos;
        else if (xml.Inicio(u"t")) emT = true;
        else if (xml.Fim(u"t")) emT = false;
        else if (emT && foneticos == 0 && xml.Xml().isCharacters() && !xml.Acrescenta(texto, xml.Xml().text()))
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
        if (xml.Inicio(u"c")) {
            compartilhado = ValorDe(xml.Atributos(), u"t") == u"s";
        } else if (compartilhado && xml.Inicio(u"v")) {
            emV = true;
            valor.clear();
        } else if (emV && xml.Xml().isCharacters()) {
            if (!xml.Acrescenta(valor, xml.Xml().text())) return;
        } else if (emV && xml.Fim(u"v")) {
            emV = false;
            if (const auto k = IndiceCompartilhado(valor)) compartilhados.Usa(*k);
        } else if (xml.Fim(u"c")) {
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
        if (!xml.Inicio(u"si")) continue;
        QString texto;
        if (!LeTextoRico(xml, u"si", texto)) break;
        if (compartilhados.Usado(indice)) {
            if (!pasta.ContaTexto(texto.size())) return;
            compartilhados.Guarda(indice, std::move(texto));
        }
        if (indice == std::numeric_limits<quint32>::max()) break;
        ++indice;
    }
}

CelulaPlanilha CelulaXlsx(QStringView tipo, const QString& valor, const QString& inline_, const FormatoCelula& formato,
                          const Compartilhados& compartilhados)
{
    if (tipo == u"s") {
        const auto k = IndiceCompartilhado(valor);
        return {k ? compartilhados.Texto(*k) : QString()};
    }
    if (tipo == u"inlineStr") return {inline_};
    if (tipo == u"str" || tipo == u"e") return {DesfazEscapesOoxml(valor)};
    if (tipo == u"b") return {valor.trimmed() == u"1" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO")};
    if (tipo == u"d") {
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
                 const QList<FormatoCelula>& formatos, MontagemPlanilha& montagem)
{
    ParteXml xml(pasta, parte, true);
    Linha linha;
    int numero = 0;
    bool emLinha = false;
    int coluna = -1;
    while (xml.Proximo()) {
        if (xml.Inicio(u"row")) {
            bool ok = false;
            const int r = ValorDe(xml.Atributos(), u"r").toInt(&ok);
            numero = ok && r > numero ? r : numero + 1;
            if (numero > MaximoLinhas) {
                pasta.Falha(PastaLinhasDemais.arg(MaximoLinhas).arg(MaximoColunas));
                return;
            }
            linha.Comeca();
            emLinha = true;
            coluna = -1;
        } else if (xml.Fim(u"row")) {
            emLinha = false;
            if (!linha.Vazia() && !montagem.Linha(numero, linha.Celulas())) return;
        } else if (emLinha && xml.Inicio(u"c")) {
            const QXmlStreamAttributes atributos = xml.Atributos();
            const int c = ColunaDaReferencia(ValorDe(atributos, u"r"));
            coluna = c >= 0 ? c : coluna + 1;
            const QStringView tipo = ValorDe(atributos, u"t");
            bool ok = false;
            const int estilo = ValorDe(atributos, u"s").toInt(&ok);
            const FormatoCelula formato = ok && estilo >= 0 && estilo < formatos.size() ? formatos[estilo] : FormatoCelula{};
            QString valor, inline_;
            bool emV = false;
            while (xml.Proximo() && !xml.Fim(u"c")) {
                if (xml.Inicio(u"v")) emV = true;
                else if (xml.Fim(u"v")) emV = false;
                else if (xml.Inicio(u"is")) {
                    if (!LeTextoRico(xml, u"is", inline_)) return;
                } else if (emV && xml.Xml().isCharacters() && !xml.Acrescenta(valor, xml.Xml().text()))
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
            if (!xml.Inicio(u"sheet")) continue;
            for (const QXmlStreamAttribute& a : xml.Xml().attributes())
                if (a.name() == u"id" && !a.namespaceUri().isEmpty()) idPrimeira = a.value().toString();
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
    Compartilhados compartilhados;
    LeUsoCompartilhados(pasta, folha, compartilhados);
    if (pasta.Falhou()) return;
    LeTextosCompartilhados(pasta, relacoes->porTipo(u"sharedStrings"), compartilhados);
    if (pasta.Falhou()) return;
    LeFolhaXlsx(pasta, folha, compartilhados, formatos, montagem);
}

// --- .ods ---

int Repeticoes(const QXmlStreamAttributes& atributos, QStringView atributo)
{
    bool ok = false;
    const qint64 n = ValorDe(atributos, atributo).toLongLong(&ok);
    return ok && n > 1 ? int(std::min<qint64>(n, qint64(MaximoLinhas) + 1)) : 1;
}

// The text of a cell: its paragraphs one per line, with the spaces, tabs and breaks they
// mark; notes attached to it are not its text.
bool LeTextoOds(ParteXml& xml, QString& texto)
{
    bool primeiro = true;
    int notas = 0;
    while (xml.Proximo()) {
        if (xml.Fim(u"table-cell") || xml.Fim(u"covered-table-cell")) return true;
        if (xml.Inicio(u"annotation")) ++notas;
        else if (xml.Fim(u"annotation")) --notas;
        if (notas > 0) continue;
        bool ok = true;
        if (xml.Inicio(u"p") || xml.Inicio(u"h")) {
            if (!primeiro) ok = xml.Acrescenta(texto, u"\n");
            primeiro = false;
        } else if (xml.Inicio(u"s")) {
            bool lido = false;
            const int c = ValorDe(xml.Atributos(), u"c").toInt(&lido);
            const int n = lido && c > 0 ? std::min(c, MaximoCaracteresCelula + 1) : 1;
            ok = xml.Acrescenta(texto, QString(n, u' '));
        } else if (xml.Inicio(u"tab")) {
            ok = xml.Acrescenta(texto, u"\t");
        } else if (xml.Inicio(u"line-break")) {
            ok = xml.Acrescenta(texto, u"\n");
        } else if (xml.Xml().isCharacters() && xml.Profundidade() > 0) {
            ok = xml.Acrescenta(texto, xml.Xml().text());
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
        if (xml.Inicio(u"spreadsheet")) {
            emPlanilha = true;
        } else if (emPlanilha && xml.Inicio(u"table")) {
            if (++tabelas > 1) return; // the first sheet only
            emTabela = true;
        } else if (emTabela && xml.Fim(u"table")) {
            return;
        } else if (emTabela && xml.Inicio(u"table-row")) {
            emLinha = true;
            repeteLinha = Repeticoes(xml.Atributos(), u"number-rows-repeated");
            coluna = 0;
            linha.Comeca();
        } else if (emLinha && xml.Fim(u"table-row")) {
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
        } else if (emLinha && (xml.Inicio(u"table-cell") || xml.Inicio(u"covered-table-cell"))) {
            // Views into the list taken here, which outlives the reading of the cell's text.
            const QXmlStreamAttributes atributos = xml.Atributos();
            const int vezes = Repeticoes(atributos, u"number-columns-repeated");
            const QStringView tipo = ValorDe(atributos, u"value-type");
            const QStringView valor = ValorDe(atributos, u"value");
            const QStringView booleano = ValorDe(atributos, u"boolean-value");
            QString texto;
            if (!LeTextoOds(xml, texto)) return;
            // Held once however often it repeats, but counted as often as the sheet shows it.
            if (coluna < MaximoColunas
                && !pasta.ContaTexto(qint64(texto.size()) * std::min(vezes, MaximoColunas - coluna)))
                return;
            CelulaPlanilha celula;
            if (tipo == u"float" || tipo == u"currency" || tipo == u"percentage") {
                celula = {TextoDoNumeroGuardado(valor).value_or(texto), false, true, texto};
            } else if (tipo == u"date" || tipo == u"time") {
                celula = {texto.isEmpty() ? xml.Atributo(u"date-value") : texto, true, true};
            } else if (tipo == u"boolean") {
                celula.texto = booleano == u"true" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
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
