#include "core/proposal/GravadorProposta.h"

#include "core/exchange/ChaveItem.h"
#include "core/exchange/GravadorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TextosProposta.h"

#include <QDir>

namespace {

// The unit value as the file gets it, written back into the grid too.
QString NormalizaValor(TabelaTexto& grade, int linha, int coluna, int casas, bool naoNumeroViraZero)
{
    QString valor = grade.Texto(linha, coluna);
    if (valor.isEmpty() || (naoNumeroViraZero && !NumeroTexto::EhNumero(valor))) valor = QStringLiteral("0");
    valor = NumeroTexto::Reformata(valor, casas).value_or(valor);
    grade.DefineTexto(linha, coluna, valor);
    return valor;
}

// A lot's unit value as its file carries it: rounded once to three decimals, the value the
// grid, the totals and the page have used (written back into the grid too).
QString NormalizaValorLote(TabelaTexto& copia, int linha)
{
    QString valor = copia.Texto(linha, ColCopia::Valor);
    if (valor.isEmpty()) valor = QStringLiteral("0");
    if (const auto d = NumeroTexto::Le(valor))
        if (const auto arredondado = NumeroTexto::ArredondaValorLote(*d)) valor = NumeroTexto::Formata(*arredondado, 3);
    copia.DefineTexto(linha, ColCopia::Valor, valor);
    return valor;
}

// A number the money type cannot hold: its text would not fit the field either.
bool ForaDoLimite(const QString& texto) { return NumeroTexto::EhNumero(texto) && !NumeroTexto::LeDinheiro(texto); }

// A lot's unit value that rounds past nine whole digits: written, it would be a tenth one.
bool ValorLoteForaDoLimite(const QString& texto)
{
    const auto d = NumeroTexto::Le(texto);
    return d && !NumeroTexto::ArredondaValorLote(*d);
}

// The grids show a one-letter unit with a blank before it (" M"); the file, like every
// field, gets it trimmed of blanks, and of blanks only, as the readers trim: a unit ending in
// another space character (a no-break space) keeps it and reads back the same.
QStringView Unidade(const QString& naGrade)
{
    QStringView u(naGrade);
    while (!u.isEmpty() && u.front() == u' ') u = u.sliced(1);
    while (!u.isEmpty() && u.back() == u' ') u.chop(1);
    return u;
}

template <typename PreencheRegistro>
ResultadoGravacao Grava(const PedidoProposta& pedido, TabelaTexto& grade, bool substituiSomenteLeitura, int colValor,
                        int colTotal, bool lote, GravacaoConjunta* conjunto, int ordem, PreencheRegistro preenche)
{
    ResultadoGravacao resultado;
    resultado.caminho = QDir(pedido.pastaDestino).filePath(pedido.nomeArquivo);
    const LayoutItem layout = pedido.tamRegistro == TamRegistroAntigo ? LayoutItem::Antigo : LayoutItem::Atual;

    // The fields no writer sets repeat the quotation's last record, marker included.
    RegistroItem registro(layout);
    registro.DefineDados(pedido.ultimoRegistro);

    GravadorArquivoItens gravador;
    if (!gravador.Comeca(resultado.caminho, layout, substituiSomenteLeitura)) {
        resultado.erro = gravador.Erro();
        return resultado;
    }
    // Every row of a quotation carries the same key: it is composed again only when it changes.
    QString chaveCarregada;
    QString chave;
    for (int n = 1; n < grade.Linhas(); ++n) {
        if (n == 1 || grade.Texto(n, 0) != chaveCarregada) {
            chaveCarregada = grade.Texto(n, 0);
            chave = ChaveItem::ComporChaveProposta(chaveCarregada, pedido.pessoaJuridica, pedido.digitosDocumento);
        }
        registro.Define(CampoItem::Chave, chave);
        preenche(registro, n);
        for (int coluna : {colValor, colTotal}) {
            const QString& texto = grade.Texto(n, coluna);
            if (!ForaDoLimite(texto) && !(lote && coluna == colValor && ValorLoteForaDoLimite(texto))) continue;
            gravador.Cancela();
            resultado.valorRecusado = true;
            resultado.erro = TextosProposta::ValorAlemDoSuportado
                                 .arg(coluna == colValor ? TextosProposta::NomeValorUnitario : TextosProposta::NomeValorTotal)
                                 .arg(n)
                                 .arg(grade.Texto(n, coluna));
            return resultado;
        }
        if (!gravador.Acrescenta(registro)) break;
    }
    if (!(conjunto ? gravador.Prepara(*conjunto, ordem) : gravador.Conclui())) {
        resultado.erro = gravador.Erro();
        return resultado;
    }
    resultado.ok = true;
    return resultado;
}

// The fields a record takes as its grid row holds them, by the grid's column; the unit and
// the unit value, which the file gets reworked, are set apart.
struct CampoDaColuna {
    CampoItem campo;
    int coluna;
};

constexpr CampoDaColuna CampoItens[] = {
    {CampoItem::Sequencia, ColItens::Sequencia}, {CampoItem::CodItem, ColItens::Codigo},
    {CampoItem::Descricao, ColItens::Descricao}, {CampoItem::Quantidade, ColItens::Quantidade},
    {CampoItem::MarcaItem, ColItens::Marca},     {CampoItem::ValorTotal, ColItens::Total},
};

constexpr CampoDaColuna CampoLotes[] = {
    {CampoItem::CodItemLote, ColCopia::Codigo},  {CampoItem::Descricao, ColCopia::Descricao},
    {CampoItem::Quantidade, ColCopia::Quantidade}, {CampoItem::MarcaItem, ColCopia::Marca},
    {CampoItem::ValorTotal, ColCopia::Total},    {CampoItem::NumLote, ColCopia::Lote},
    {CampoItem::SeqRegistro, ColCopia::Seq},
};

template <std::size_t N>
void Preenche(RegistroItem& r, TabelaTexto& grade, int n, const CampoDaColuna (&campos)[N], int colUnidade)
{
    for (const CampoDaColuna& c : campos) r.Define(c.campo, grade.Texto(n, c.coluna));
    r.Define(CampoItem::Unidade, Unidade(grade.Texto(n, colUnidade)));
}

} // namespace

ResultadoGravacao GravaPropostaItens(const PedidoProposta& pedido, TabelaTexto& itens, GravacaoConjunta* conjunto,
                                     int ordem)
{
    return Grava(pedido, itens, true, ColItens::Valor, ColItens::Total, false, conjunto, ordem,
                 [&](RegistroItem& r, int n) {
                     Preenche(r, itens, n, CampoItens, ColItens::Unidade);
                     r.Define(CampoItem::ValorItem, NormalizaValor(itens, n, ColItens::Valor, 4, true));
                 });
}

ResultadoGravacao GravaPropostaLotes(const PedidoProposta& pedido, TabelaTexto& copia, GravacaoConjunta* conjunto,
                                     int ordem)
{
    return Grava(pedido, copia, false, ColCopia::Valor, ColCopia::Total, true, conjunto, ordem,
                 [&](RegistroItem& r, int n) {
                     r.Define(CampoItem::Sequencia, QString::number(n));
                     Preenche(r, copia, n, CampoLotes, ColCopia::Unidade);
                     r.Define(CampoItem::ValorItem, NormalizaValorLote(copia, n));
                 });
}
