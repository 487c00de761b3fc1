#include "PlanilhaConferencia.h"

#include "PlanilhaTextos.h"
#include "common/NumeroTexto.h"

namespace {

using namespace PlanilhaTextos;

bool SoDigitos(QStringView texto)
{
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QStringView SemZerosIniciais(QStringView digitos)
{
    qsizetype i = 0;
    while (i + 1 < digitos.size() && digitos[i] == u'0') ++i;
    return digitos.sliced(i);
}

bool CodigosConferem(QStringView daPlanilha, QStringView daCotacao)
{
    daPlanilha = daPlanilha.trimmed();
    daCotacao = daCotacao.trimmed();
    if (daPlanilha == daCotacao) return true;
    return SoDigitos(daPlanilha) && SoDigitos(daCotacao) && SemZerosIniciais(daPlanilha) == SemZerosIniciais(daCotacao);
}

// "." may only group thousands: "1.234.567,5" yes; "12.5", "1.23", ".5", "1..234" no.
bool PontosAgrupamMilhares(QStringView valor)
{
    if (!valor.isEmpty() && (valor.front() == u'+' || valor.front() == u'-')) valor = valor.sliced(1);
    const qsizetype virgula = valor.indexOf(u',');
    const QStringView inteiros = virgula < 0 ? valor : valor.first(virgula);
    if (!inteiros.contains(u'.')) return true;
    qsizetype grupo = 0;
    bool primeiro = true;
    for (QChar c : inteiros) {
        if (c == u'.') {
            if (grupo == 0 || grupo > 3 || (!primeiro && grupo != 3)) return false;
            primeiro = false;
            grupo = 0;
        } else {
            ++grupo;
        }
    }
    return grupo == 3;
}

bool TemControle(QStringView texto)
{
    for (QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

void ConfereValor(const LinhaPlanilha& l, QList<FalhaPlanilha>& falhas)
{
    const QStringView valor = QStringView(l.valorUnitario).trimmed();
    if (valor.isEmpty()) return;
    const auto numero = NumeroTexto::Le(valor);
    if (!numero) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorNaoNumero.arg(valor)));
    } else if (numero->negativo && !numero->EhZero()) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorNegativo.arg(valor)));
    } else if (!PontosAgrupamMilhares(valor)) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorPontoDecimal.arg(valor)));
    } else if (numero->inteiros.size() > MaximoDigitosValor) {
        falhas.append(FalhaPlanilha::NaLinha(l.linha, ValorDigitosDemais));
    }
}

void ConfereMarca(const LinhaPlanilha& l, QList<FalhaPlanilha>& falhas)
{
    const QStringView marca = QStringView(l.marca).trimmed();
    // Characters as the person counts them: a pair of surrogates is one.
    const qsizetype caracteres = marca.toUcs4().size();
    if (caracteres > MaximoCaracteresMarca)
        falhas.append(FalhaPlanilha::NaLinha(l.linha, MarcaLonga.arg(caracteres).arg(MaximoCaracteresMarca)));
    if (TemControle(marca)) falhas.append(FalhaPlanilha::NaLinha(l.linha, MarcaControle));
}

} // namespace

std::optional<qint64> LeRegistro(QStringView texto)
{
    texto = texto.trimmed();
    if (!SoDigitos(texto)) return std::nullopt;
    texto = SemZerosIniciais(texto);
    if (texto.size() > 18) return std::nullopt;
    return NumeroTexto::LeInteiroInicial(texto);
}

QList<FalhaPlanilha> ConferePlanilha(const QList<LinhaPlanilha>& linhas, const CodigosCotacao& codigos)
{
    QList<FalhaPlanilha> falhas;
    QHash<qint64, int> linhaDoRegistro;
    for (const LinhaPlanilha& l : linhas) {
        const QStringView registro = QStringView(l.registro).trimmed();
        if (registro.isEmpty()) {
            falhas.append(FalhaPlanilha::NaLinha(l.linha, FaltaRegistro));
        } else if (!SoDigitos(registro)) {
            falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroNaoInteiro.arg(registro)));
        } else {
            const auto numero = LeRegistro(registro);
            const auto item = numero ? codigos.constFind(*numero) : codigos.constEnd();
            if (item == codigos.constEnd()) {
                falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroInexistente.arg(SemZerosIniciais(registro))));
            } else {
                const auto anterior = linhaDoRegistro.constFind(*numero);
                if (anterior != linhaDoRegistro.constEnd())
                    falhas.append(FalhaPlanilha::NaLinha(l.linha, RegistroRepetido.arg(*numero).arg(*anterior)));
                else
                    linhaDoRegistro.insert(*numero, l.linha);
                if (!CodigosConferem(l.codigo, *item))
                    // One arg() with every piece: a "%2" inside a code must stay as it is.
                    falhas.append(FalhaPlanilha::NaLinha(
                        l.linha, CodigoDiferente.arg(QStringView(l.codigo).trimmed(), QString::number(*numero),
                                                     QStringView(*item).trimmed())));
            }
        }
        ConfereValor(l, falhas);
        ConfereMarca(l, falhas);
    }
    return falhas;
}

QString MontaMensagemRecusa(QList<FalhaPlanilha> falhas, int maximo)
{
    OrdenaFalhas(falhas);
    QString texto = Recusa;
    const qsizetype mostradas = std::min<qsizetype>(falhas.size(), std::max(maximo, 0));
    for (qsizetype k = 0; k < mostradas; ++k) texto += u'\n' + falhas[k].mensagem;
    if (falhas.size() > mostradas) texto += u'\n' + MaisProblemas.arg(falhas.size() - mostradas);
    return texto;
}
