#include "core/exchange/PlanilhaCsv.h"

#include "core/exchange/PlanilhaTextos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/NumeroTexto.h"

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

// Length of the valid UTF-8 sequence at `i`, or 0 (overlong forms, surrogates and values
// past U+10FFFF are not valid).
qsizetype SequenciaUtf8(QByteArrayView b, qsizetype i)
{
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = u(i);
    if (c < 0x80) return 1;
    qsizetype n;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) min2 = 0xA0;
        if (c == 0xED) max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) min2 = 0x90;
        if (c == 0xF4) max2 = 0x8F;
    } else {
        return 0;
    }
    if (i + n > b.size()) return 0;
    if (u(i + 1) < min2 || u(i + 1) > max2) return 0;
    for (qsizetype k = 2; k < n; ++k)
        if (u(i + k) < 0x80 || u(i + k) > 0xBF) return 0;
    return n;
}

qsizetype PrimeiroInvalidoUtf8(QByteArrayView b)
{
    for (qsizetype i = 0; i < b.size();) {
        const qsizetype n = SequenciaUtf8(b, i);
        if (n == 0) return i;
        i += n;
    }
    return b.size();
}

bool TemSequenciaUtf8Longa(QByteArrayView b)
{
    for (qsizetype i = 0; i < b.size(); ++i)
        if (static_cast<unsigned char>(b[i]) >= 0xC2 && SequenciaUtf8(b, i) > 1) return true;
    return false;
}

qsizetype PrimeiroSurrogateSolto(QStringView t)
{
    for (qsizetype k = 0; k < t.size(); ++k) {
        const char16_t c = t[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < t.size() && QChar::isLowSurrogate(t[k + 1].unicode())) {
            ++k;
            continue;
        }
        if (QChar::isSurrogate(c)) return k;
    }
    return -1;
}

// The physical line (from 1) where position `ate` lies: CR LF, CR and LF each end one, as
// the splitter counts them.
template <typename Texto, typename Unidade>
int LinhaAte(const Texto& t, qsizetype ate, Unidade cr, Unidade lf)
{
    int linha = 1;
    for (qsizetype i = 0; i < ate && i < t.size(); ++i) {
        if (t[i] == cr) {
            ++linha;
            if (i + 1 < ate && t[i + 1] == lf) ++i;
        } else if (t[i] == lf) {
            ++linha;
        }
    }
    return linha;
}

int LinhaDoByte(QByteArrayView b, qsizetype ate) { return LinhaAte(b, ate, '\r', '\n'); }
int LinhaDoTexto(QStringView t, qsizetype ate) { return LinhaAte(t, ate, QChar(u'\r'), QChar(u'\n')); }

} // namespace

QString Decodifica(QByteArrayView bytes, QList<FalhaPlanilha>& falhas)
{
    bool erro = false;
    if (ComecaCom(bytes, "\xEF\xBB\xBF")) {
        const QByteArrayView corpo = bytes.sliced(3);
        QString texto = DecodificaEstrito(QStringConverter::Utf8, corpo, erro);
        if (erro) falhas.append(FalhaPlanilha::NaLinha(LinhaDoByte(corpo, PrimeiroInvalidoUtf8(corpo)),
                                                       PlanilhaTextos::Utf8Invalido));
        return texto;
    }
    const bool utf16le = ComecaCom(bytes, "\xFF\xFE");
    if (utf16le || ComecaCom(bytes, "\xFE\xFF")) {
        const QByteArrayView corpo = bytes.sliced(2);
        QString texto = DecodificaEstrito(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                                          corpo.first(corpo.size() - corpo.size() % 2), erro);
        qsizetype invalido = PrimeiroSurrogateSolto(texto);
        if (invalido < 0 && corpo.size() % 2 != 0) invalido = texto.size();
        if (invalido >= 0) falhas.append(FalhaPlanilha::NaLinha(LinhaDoTexto(texto, invalido), PlanilhaTextos::Utf16Invalido2));
        return texto;
    }
    QString texto = DecodificaEstrito(QStringConverter::Utf8, bytes, erro);
    if (!erro) return texto;
    if (TemSequenciaUtf8Longa(bytes)) {
        falhas.append(FalhaPlanilha::NaLinha(LinhaDoByte(bytes, PrimeiroInvalidoUtf8(bytes)), PlanilhaTextos::Utf8Invalido));
        return texto;
    }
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

bool DivisorCsv::Proxima(LinhaCsv& registro)
{
    const QStringView texto = m_texto;
    const QChar separador = m_separador;
    const qsizetype n = texto.size();
    qsizetype& i = m_i;
    int& linha = m_linha;
    if (m_fim || i >= n) return false;
    // The same record reused: a sheet of millions of blank lines allocates nothing per line.
    registro.campos.clear();
    registro.valida = true;
    registro.linha = linha;
    for (;;) {
        QString campo;
        if (i < n && texto[i] == Aspas) {
            const int abertura = linha;
            ++i;
            for (;;) {
                if (i >= n) {
                    m_falhas.append(FalhaPlanilha::NaLinha(abertura, PlanilhaTextos::AspasSemFechamento));
                    m_fim = true;
                    return false;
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
                if (registro.valida) m_falhas.append(FalhaPlanilha::NaLinha(linha, PlanilhaTextos::TextoAposAspas));
                registro.valida = false;
                while (i < n && texto[i] != separador && !EhFimDeLinha(texto[i])) campo.append(texto[i++]);
            }
        } else {
            // Unquoted: up to the separator or the line's end; a quote here is just a character.
            qsizetype j = i;
            while (j < n && texto[j] != separador && !EhFimDeLinha(texto[j])) ++j;
            if (registro.campos.size() < MaximoCamposLinha) campo = texto.sliced(i, j - i).toString();
            i = j;
        }
        // A line of nothing but separators would otherwise cost a field each: the fields
        // past what a spreadsheet program holds are read over and not kept.
        if (registro.campos.size() < MaximoCamposLinha) {
            registro.campos.append(campo);
        } else if (registro.valida) {
            m_falhas.append(FalhaPlanilha::NaLinha(registro.linha, PlanilhaTextos::CamposDemais.arg(MaximoCamposLinha)));
            registro.valida = false;
        }
        if (i < n && texto[i] == separador) {
            ++i;
            continue;
        }
        if (PulaQuebra(texto, i)) ++linha;
        return true;
    }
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
        // Any of the separators a spreadsheet's import dialog may tick, not only ours.
        aspas = c == separador || c == u';' || c == u',' || c == u'\t' || c == Aspas || EhFimDeLinha(c);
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
