#include "DeteccaoLayout.h"

#include "CampoItem.h"
#include "LeitorArquivoItens.h"
#include "NumeroGeral.h"
#include "RegistroItem.h"
#include "common/Avisos.h"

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

bool UmaPassagem(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido, bool& falhou)
{
    const PosicaoCampo chave = PosicaoDe(LayoutItem::Atual, CampoItem::Chave);
    const PosicaoCampo marcador = PosicaoDe(LayoutItem::Atual, CampoItem::Marcador);
    bool antigo = false;
    const qint64 total = leitor.TotRegistros();
    for (qint64 n = 1; n <= total; ++n) {
        const QByteArrayView r = leitor.Vista(n);
        if (r.isEmpty()) {
            // The record before the failure is still the last one read.
            if (ultimoLido != nullptr && n > 1) leitor.Le(n - 1, *ultimoLido);
            AvisoDadosInconsistentes(interacao);
            falhou = true;
            return antigo;
        }
        // A one-byte field trimmed is "#" only when that byte is "#".
        if (r[marcador.inicio] != '#' || !ChaveDoLayoutAtual(r.sliced(chave.inicio, chave.largura))) antigo = true;
        if (n == total && ultimoLido != nullptr) {
            if (ultimoLido->Layout() != LayoutItem::Atual) *ultimoLido = RegistroItem(LayoutItem::Atual);
            ultimoLido->DefineDados(r);
        }
    }
    return antigo;
}

bool Percorre(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido)
{
    for (;;) {
        bool falhou = false;
        const bool antigo = UmaPassagem(leitor, interacao, ultimoLido, falhou);
        if (falhou || !leitor.RecomecaPassagem()) return antigo;
    }
}

} // namespace

bool DetectaLayoutAntigo(const QString& caminho, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return false;
    }
    return Percorre(leitor, interacao, ultimoLido);
}

bool DetectaLayoutAntigo(QIODevice& dispositivo, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(&dispositivo, LayoutItem::Atual)) {
        AvisoDadosInconsistentes(interacao);
        return false;
    }
    return Percorre(leitor, interacao, ultimoLido);
}

bool DetectaLayoutAntigo(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido)
{
    if (!leitor.Aberto()) {
        AvisoDadosInconsistentes(interacao);
        return false;
    }
    leitor.DefineLayout(LayoutItem::Atual);
    return Percorre(leitor, interacao, ultimoLido);
}
