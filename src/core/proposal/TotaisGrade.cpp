#include "core/proposal/TotaisGrade.h"

#include "core/proposal/ColunasProposta.h"
#include "core/common/NumeroTexto.h"

namespace TotaisGrade {

namespace {
const QString kZeroQuatro = QStringLiteral("0,0000");
}

QString ValorExibido(QStringView valorArquivo, int casas)
{
    valorArquivo = valorArquivo.trimmed();
    if (valorArquivo.isEmpty()) return QString();
    if (const auto d = NumeroTexto::Le(valorArquivo); d && valorArquivo.front().isDigit())
        return NumeroTexto::Formata(*d, casas);
    return NumeroTexto::Formata(Dinheiro{}, casas);
}

std::optional<QString> ValorExibidoLote(QStringView valorArquivo, int casas)
{
    valorArquivo = valorArquivo.trimmed();
    if (valorArquivo.isEmpty()) return QString();
    if (const auto d = NumeroTexto::Le(valorArquivo); d && valorArquivo.front().isDigit()) {
        const auto arredondado = NumeroTexto::ArredondaValorLote(*d);
        if (!arredondado) return std::nullopt;
        return NumeroTexto::Formata(*arredondado, casas);
    }
    return NumeroTexto::Formata(Dinheiro{}, casas);
}

bool ValorCabe(QStringView valor, Casas casas)
{
    if (casas == Casas::Quatro) return true;
    const auto d = NumeroTexto::Le(valor);
    return !d || NumeroTexto::ArredondaValorLote(*d).has_value();
}

bool ValorZerado(QStringView valor, Casas casas)
{
    const auto d = NumeroTexto::Le(valor);
    if (!d) return true;
    if (casas == Casas::Quatro) return d->EhZero();
    const auto arredondado = NumeroTexto::ArredondaValorLote(*d);
    return arredondado && arredondado->EhZero();
}

QString TotalDoItem(QStringView quantidade, QStringView valorUnitario)
{
    const auto q = NumeroTexto::Le(quantidade);
    const auto v = NumeroTexto::Le(valorUnitario);
    if (!q || !v) return kZeroQuatro;
    return NumeroTexto::Formata(NumeroTexto::Produto(*q, *v), 4);
}

void FormataLinha(TabelaTexto& grade, int linha, Casas casas)
{
    const QString& valor = grade.Texto(linha, ColItens::Valor);
    if (valor.isEmpty()) {
        grade.DefineTexto(linha, ColItens::Valor, kZeroQuatro);
    } else if (const auto d = NumeroTexto::Le(valor)) {
        if (casas == Casas::Lote) {
            const auto arredondado = NumeroTexto::ArredondaValorLote(*d);
            if (!arredondado) {
                // Shown as typed, with no total: no smaller figure stands in for it.
                grade.DefineTexto(linha, ColItens::Total, QString());
                return;
            }
            grade.DefineTexto(linha, ColItens::Valor, NumeroTexto::Formata(*arredondado, 4));
        } else {
            grade.DefineTexto(linha, ColItens::Valor, NumeroTexto::Formata(*d, 4));
        }
    }
    grade.DefineTexto(linha, ColItens::Total,
                      TotalDoItem(grade.Texto(linha, ColItens::Quantidade), grade.Texto(linha, ColItens::Valor)));
}

void RecalculaLinhas(TabelaTexto& grade, Casas casas) { RecalculaLinhas(grade, casas, 1, grade.Linhas()); }

void RecalculaLinhas(TabelaTexto& grade, Casas casas, int primeira, int fim)
{
    for (int l = primeira; l < fim; ++l) {
        grade.DefineTexto(l, ColItens::Total, QString());
        // A unit value of blanks only counts as empty.
        if (grade.Texto(l, ColItens::Valor).trimmed().isEmpty()) grade.DefineTexto(l, ColItens::Valor, QString());
        FormataLinha(grade, l, casas);
    }
}

namespace {

// A total adds to the sum; one that does not read as a number counts nothing, one beyond
// the money range makes the whole sum fail.
bool Acumula(Dinheiro& soma, const QString& total)
{
    if (total.isEmpty()) return true;
    const NumeroTexto::ValorLido lido = NumeroTexto::LeValor(total);
    if (!lido.numero) return true;
    return lido.dinheiro && soma.Soma(*lido.dinheiro);
}

} // namespace

std::optional<QString> SomaTotal(TabelaTexto& grade, Casas casas) { return SomaTotal(grade, casas, 1, grade.Linhas()); }

std::optional<QString> SomaTotal(TabelaTexto& grade, Casas casas, int primeira, int fim)
{
    Dinheiro soma;
    bool coube = true;
    // Runs on every key typed, over every row: the texts are read without making any.
    for (int l = primeira; l < fim; ++l) {
        const NumeroTexto::ValorLido valor = NumeroTexto::LeValor(grade.Texto(l, ColItens::Valor));
        // Empty or no number counts as zero, and zero is shown with four decimals.
        if (!valor.numero || valor.zero) grade.DefineTexto(l, ColItens::Valor, kZeroQuatro);
        // Only a lot's values can be past what the grid holds; without lots the row costs
        // no text made.
        else if (coube && casas == Casas::Lote) coube = ValorCabe(grade.Texto(l, ColItens::Valor), casas);
        if (coube) coube = Acumula(soma, grade.Texto(l, ColItens::Total));
    }
    if (!coube) return std::nullopt;
    return NumeroTexto::Formata(soma, 4);
}

std::optional<Dinheiro> SomaDosTotais(const TabelaTexto& grade, int colunaTotal)
{
    Dinheiro soma;
    for (int l = 1; l < grade.Linhas(); ++l)
        if (!Acumula(soma, grade.Texto(l, colunaTotal))) return std::nullopt;
    return soma;
}

bool TotaisCabem(const TabelaTexto& grade, int colunaTotal) { return SomaDosTotais(grade, colunaTotal).has_value(); }

bool ValoresCabem(const TabelaTexto& grade, int colunaValor, Casas casas)
{
    if (casas == Casas::Quatro) return true;
    for (int l = 1; l < grade.Linhas(); ++l)
        if (!ValorCabe(grade.Texto(l, colunaValor), casas)) return false;
    return true;
}

} // namespace TotaisGrade
