#include "PlanilhaCsv.h"

#include "PlanilhaTextos.h"
#include "common/CodigoPagina.h"
#include "common/NumeroTexto.h"

#include <QStringDecoder>

namespace PlanilhaCsv {

namespace {

constexpr QChar Aspas = u'"';

bool ComecaCom(QByteArrayView bytes, QByteArrayView marca) { return bytes.startsWith(marca); }

// Stateless, so that a sequence cut at the end of the file counts as an error too.
QString DecodificaEstrito(QStringConverter::Encoding codificacao, QByteArrayView bytes, bool& erro)
{
    QStringDecoder decodificador(codificacao,
                                 QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString texto = decodificador.decode(bytes);
    erro = decodificador.hasError();
    return texto;
}

bool EhFimDeLinha(QChar c) { return c == u'\r' || c == u'\n'; }

bool EhBranco(QChar c) { return c == u' ' || c == u'\t'; }

// Skips one line break at `i`, if there is one; true when it did.
bool PulaQuebra(QStringView texto, qsizetype& i)
{
    if (i >= texto.size()) return false;
    if (texto[i] == u'\r') {
        ++i;
        if (i < texto.size() && texto[i] == u'\n') ++i;
        return true;
    }
    if (texto[i] == u'\n') {
        ++i;
        return true;
    }
    return false;
}

bool PedeApostrofo(QStringView texto)
{
    for (QChar c : texto) {
        if (c == u' ') continue;
        return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' || c == u'\'';
    }
    return false;
}

bool Isento(QStringView texto, bool colunaNumerica) { return colunaNumerica && NumeroTexto::EhNumero(texto); }

} // namespace

QString Decodifica(QByteArrayView bytes, QList<FalhaPlanilha>& falhas)
{
    bool erro = false;
    if (ComecaCom(bytes, "\xEF\xBB\xBF")) {
        QString texto = DecodificaEstrito(QStringConverter::Utf8, bytes.sliced(3), erro);
        if (erro) falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::MarcaUtf8Invalida));
        return texto;
    }
    const bool utf16le = ComecaCom(bytes, "\xFF\xFE");
    if (utf16le || ComecaCom(bytes, "\xFE\xFF")) {
        const QByteArrayView corpo = bytes.sliced(2);
        QString texto = DecodificaEstrito(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, corpo, erro);
        if (erro || corpo.size() % 2 != 0)
            falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::Utf16Invalido));
        return texto;
    }
    QString texto = DecodificaEstrito(QStringConverter::Utf8, bytes, erro);
    if (!erro) return texto;
    // What a spreadsheet saves as plain CSV on a Brazilian Windows.
    return CodigoPagina::Decodifica(bytes);
}

QChar DetectaSeparador(QStringView texto)
{
    // A quote opens a field only at the start of the line, as the splitter has it: the first
    // separator found ends the search, so no other field start can come before it.
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        bool conteudo = false; // the line has something other than blanks
        if (texto[i] == Aspas) {
            conteudo = true;
            for (++i;; ++i) {
                if (i >= n) return u';';
                if (texto[i] != Aspas) continue;
                if (i + 1 < n && texto[i + 1] == Aspas) {
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
        }
        QChar primeiro;
        for (; i < n && !EhFimDeLinha(texto[i]); ++i) {
            const QChar c = texto[i];
            if (c == u';' || c == u',' || c == u'\t') {
                if (conteudo) return c;
                if (primeiro.isNull()) primeiro = c;
            } else if (c != u' ') {
                if (!primeiro.isNull()) return primeiro;
                conteudo = true;
            }
        }
        if (conteudo) break;
        PulaQuebra(texto, i);
    }
    return u';';
}

bool AntesDoCabecalho(const LinhaCsv& linha)
{
    if (!linha.valida) return false;
    for (const QString& campo : linha.campos)
        for (QChar c : campo)
            if (c != u' ' && c != u'\t' && c != u';' && c != u',') return false;
    return true;
}

LeituraCsv Divide(QStringView texto, QChar separador)
{
    LeituraCsv r;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    int linha = 1;
    while (i < n) {
        LinhaCsv registro;
        registro.linha = linha;
        for (;;) {
            QString campo;
            if (i < n && texto[i] == Aspas) {
                const int abertura = linha;
                ++i;
                for (;;) {
                    if (i >= n) {
                        r.falhas.append(FalhaPlanilha::NaLinha(abertura, PlanilhaTextos::AspasSemFechamento));
                        return r;
                    }
                    // Copy up to the next quote or line break in one piece.
                    qsizetype j = i;
                    while (j < n && texto[j] != Aspas && !EhFimDeLinha(texto[j])) ++j;
                    campo.append(texto.sliced(i, j - i));
                    i = j;
                    if (i >= n) continue;
                    if (texto[i] == Aspas) {
                        if (i + 1 < n && texto[i + 1] == Aspas) {
                            campo.append(Aspas);
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    const qsizetype antes = i;
                    PulaQuebra(texto, i);
                    campo.append(texto.sliced(antes, i - antes));
                    ++linha;
                }
                if (i < n && texto[i] != separador && !EhFimDeLinha(texto[i])) {
                    if (registro.valida)
                        r.falhas.append(FalhaPlanilha::NaLinha(linha, PlanilhaTextos::TextoAposAspas));
                    registro.valida = false;
                    while (i < n && texto[i] != separador && !EhFimDeLinha(texto[i])) campo.append(texto[i++]);
                }
            } else {
                // Unquoted: up to the separator or the line's end; a quote here is just a character.
                qsizetype j = i;
                while (j < n && texto[j] != separador && !EhFimDeLinha(texto[j])) ++j;
                campo = texto.sliced(i, j - i).toString();
                i = j;
            }
            registro.campos.append(campo);
            if (i < n && texto[i] == separador) {
                ++i;
                continue;
            }
            if (PulaQuebra(texto, i)) ++linha;
            break;
        }
        r.linhas.append(std::move(registro));
    }
    return r;
}

QString ProtegeTexto(const QString& texto, bool colunaNumerica)
{
    if (!PedeApostrofo(texto) || Isento(texto, colunaNumerica)) return texto;
    return u'\'' + texto;
}

QString DesprotegeTexto(const QString& texto, bool colunaNumerica)
{
    if (!texto.startsWith(u'\'')) return texto;
    const QStringView resto = QStringView(texto).sliced(1);
    if (!PedeApostrofo(resto) || Isento(resto, colunaNumerica)) return texto;
    return resto.toString();
}

void AcrescentaCampo(QString& saida, QStringView campo, QChar separador)
{
    bool aspas = !campo.isEmpty()
                 && (EhBranco(campo.front()) || EhBranco(campo.back()) || PedeApostrofo(campo.first(1)));
    for (qsizetype k = 0; !aspas && k < campo.size(); ++k) {
        const QChar c = campo[k];
        aspas = c == separador || c == Aspas || EhFimDeLinha(c);
    }
    if (!aspas) {
        saida.append(campo);
        return;
    }
    saida.append(Aspas);
    qsizetype inicio = 0;
    for (qsizetype k = 0; k < campo.size(); ++k) {
        if (campo[k] != Aspas) continue;
        saida.append(campo.sliced(inicio, k + 1 - inicio));
        saida.append(Aspas);
        inicio = k + 1;
    }
    saida.append(campo.sliced(inicio));
    saida.append(Aspas);
}

} // namespace PlanilhaCsv
