#include "core/exchange/DeteccaoLayout.h"

#include "core/exchange/CampoItem.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/NumeroGeral.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/Avisos.h"

namespace {

// A key whose leading number is written with fewer characters than this is no key of
// the current layout: a blank key, or one below 100000.
constexpr qsizetype MinimoNumeroChave = 6;

// A key that starts with an alphanumeric CNPJ (leading blanks passed over, as the number
// rule passes them): twelve digits or capital letters, at least one of them a letter, then
// two digits. Its leading number is only the digits before the first letter, so the number
// rule alone would take such a quotation for the older layout.
bool ComecaComCnpjAlfanumerico(QByteArrayView chave)
{
    qsizetype i = 0;
    while (i < chave.size() && chave[i] == ' ') ++i;
    if (chave.size() - i < 14) return false;
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    bool letra = false;
    for (qsizetype k = i; k < i + 12; ++k) {
        const char c = chave[k];
        if (c >= 'A' && c <= 'Z') letra = true;
        else if (!digito(c)) return false;
    }
    return letra && digito(chave[i + 12]) && digito(chave[i + 13]);
}

bool ChaveDoLayoutAtual(QByteArrayView chave)
{
    return !NumeroGeral::TextoInicialMaisCurtoQue(chave, MinimoNumeroChave) || ComecaComCnpjAlfanumerico(chave);
}

DeteccaoLayout Percorre(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    const PosicaoCampo chave = PosicaoDe(LayoutItem::Atual, CampoItem::Chave);
    const PosicaoCampo marcador = PosicaoDe(LayoutItem::Atual, CampoItem::Marcador);
    DeteccaoLayout d;
    const qint64 total = leitor.TotRegistros();
    for (qint64 n = 1; n <= total; ++n) {
        // Only the two fields are looked at, except in the last record, which is kept whole.
        const bool guarda = n == total && ultimoLido != nullptr;
        const QByteArrayView r = guarda ? leitor.Vista(n) : leitor.VistaDosCampos(n, {chave, marcador});
        if (r.isEmpty()) {
            // The record before the failure is still the last one read.
            if (ultimoLido != nullptr && n > 1) leitor.Le(n - 1, *ultimoLido);
            d.falhou = true;
            return d;
        }
        // A one-byte field trimmed is "#" only when that byte is "#".
        if (r[marcador.inicio] != '#' || !ChaveDoLayoutAtual(r.sliced(chave.inicio, chave.largura))) d.antigo = true;
        if (guarda) {
            if (ultimoLido->Layout() != LayoutItem::Atual) *ultimoLido = RegistroItem(LayoutItem::Atual);
            ultimoLido->DefineDados(r);
        }
    }
    return d;
}

// The answer for a caller that speaks to the person: a failure shows the common error box.
bool Avisando(const DeteccaoLayout& d, Interacao& interacao)
{
    if (d.falhou) AvisoDadosInconsistentes(interacao);
    return d.antigo;
}

} // namespace

DeteccaoLayout DetectaLayout(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    if (!leitor.Aberto()) return {false, true};
    leitor.DefineLayout(LayoutItem::Atual);
    return Percorre(leitor, ultimoLido);
}

bool DetectaLayoutAntigo(const QString& caminho, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return false;
    }
    return Avisando(Percorre(leitor, ultimoLido), interacao);
}

bool DetectaLayoutAntigo(QIODevice& dispositivo, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(&dispositivo, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return false;
    }
    return Avisando(Percorre(leitor, ultimoLido), interacao);
}

bool DetectaLayoutAntigo(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido)
{
    return Avisando(DetectaLayout(leitor, ultimoLido), interacao);
}
