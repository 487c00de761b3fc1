#include "core/proposal/BuscaGrade.h"

#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace BuscaGrade {

namespace {

// The letters a quotation's code page holds sit below this; their folded forms are worked
// out once, so a scan over 10,000 descriptions makes no text and asks Unicode nothing.
constexpr char32_t kFimTabela = 0x250;
// Combining marks start here: text from the quotation file holds none of them.
constexpr char32_t kPrimeiraMarca = 0x300;

using TabelaDobra = std::array<char16_t, kFimTabela>;

char32_t SemAcento(char32_t c)
{
    while (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString partes = QChar::decomposition(c);
        if (partes.isEmpty()) break;
        c = partes.at(0).isHighSurrogate() && partes.size() > 1 ? QChar::surrogateToUcs4(partes.at(0), partes.at(1))
                                                                 : char32_t(partes.at(0).unicode());
    }
    return QChar::toCaseFolded(c);
}

const TabelaDobra& Tabela()
{
    static const TabelaDobra tabela = [] {
        TabelaDobra t{};
        for (char32_t c = 0; c < kFimTabela; ++c) {
            const char32_t d = SemAcento(c);
            t[c] = d <= 0xFFFF ? char16_t(d) : char16_t(c);
        }
        return t;
    }();
    return tabela;
}

char16_t Dobra(const TabelaDobra& tabela, QChar c)
{
    const char16_t u = c.unicode();
    if (u < kFimTabela) return tabela[u];
    if (c.isSurrogate()) return u;
    const char32_t d = SemAcento(u);
    return d <= 0xFFFF ? char16_t(d) : u;
}

bool EhMarca(QChar c)
{
    return c.unicode() >= kPrimeiraMarca && c.category() == QChar::Mark_NonSpacing;
}

// The table's rows from the one after `depoisDe` to the last, then from the first, until
// `achou` says yes.
template <typename Teste> Achado Percorre(const TabelaTexto& tabela, int depoisDe, Teste achou)
{
    const int fim = tabela.Linhas();
    const int atual = std::clamp(depoisDe, 0, std::max(fim - 1, 0));
    for (int l = atual + 1; l < fim; ++l)
        if (achou(l)) return {l, false};
    for (int l = 1; l <= atual; ++l)
        if (achou(l)) return {l, true};
    return {};
}

} // namespace

Procura::Procura(QStringView texto)
{
    m_dobrado.reserve(texto.size());
    // A letter typed with its accent apart (e + combining acute) is the letter too.
    const QString composto = texto.toString().normalized(QString::NormalizationForm_D);
    const TabelaDobra& tabela = Tabela();
    for (QChar c : composto)
        if (!EhMarca(c)) m_dobrado.append(QChar(Dobra(tabela, c)));
}

bool Procura::Em(QStringView texto) const
{
    const qsizetype m = m_dobrado.size();
    if (m == 0) return true;
    const QChar* p = m_dobrado.constData();
    const QChar* h = texto.data();
    const qsizetype n = texto.size();
    const char16_t primeira = p[0].unicode();
    // Looked up once: the loop below runs over every character of 10,000 descriptions.
    const TabelaDobra& tabela = Tabela();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (Dobra(tabela, h[i]) != primeira) continue;
        qsizetype j = 1;
        qsizetype k = i + 1;
        while (j < m && k < n) {
            if (EhMarca(h[k])) {
                ++k;
                continue;
            }
            if (Dobra(tabela, h[k]) != p[j].unicode()) break;
            ++j;
            ++k;
        }
        if (j == m) return true;
    }
    return false;
}

Achado ProximaLinha(const TabelaTexto& tabela, std::initializer_list<int> colunas, const Procura& procura,
                    int depoisDe)
{
    if (procura.Vazia()) return {};
    return Percorre(tabela, depoisDe, [&](int l) {
        return std::any_of(colunas.begin(), colunas.end(), [&](int c) { return procura.Em(tabela.Texto(l, c)); });
    });
}

Achado ProximaSemValor(const TabelaTexto& tabela, int coluna, int depoisDe)
{
    return Percorre(tabela, depoisDe, [&](int l) {
        const NumeroTexto::ValorLido v = NumeroTexto::LeValor(tabela.Texto(l, coluna));
        return !v.numero || v.zero;
    });
}

Achado ProximoLote(const TabelaTexto& lotes, int colunaNumero, const TabelaTexto& itens, int colunaLote,
                   std::initializer_list<int> colunas, const Procura& procura, int depoisDe)
{
    if (procura.Vazia()) return {};
    std::unordered_set<qint64> comItem;
    for (int l = 1; l < itens.Linhas(); ++l) {
        const qint64 lote = NumeroTexto::LeInteiroInicial(itens.Texto(l, colunaLote));
        if (comItem.count(lote)) continue;
        if (std::any_of(colunas.begin(), colunas.end(), [&](int c) { return procura.Em(itens.Texto(l, c)); }))
            comItem.insert(lote);
    }
    if (comItem.empty()) return {};
    return Percorre(lotes, depoisDe, [&](int l) {
        return comItem.count(NumeroTexto::LeInteiroInicial(lotes.Texto(l, colunaNumero))) > 0;
    });
}

} // namespace BuscaGrade
