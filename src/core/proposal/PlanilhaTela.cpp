#include "PlanilhaTela.h"

#include "ColunasProposta.h"
#include "TelaProposta.h"
#include "common/NumeroTexto.h"
#include "exchange/PlanilhaConferencia.h"

#include <QHash>
#include <QSet>

namespace PlanilhaTela {

namespace {

bool ComLotes(TelaProposta& tela) { return tela.Gasparzinho().LinhasItens() > 0; }

qint64 RegistroDaLinha(TabelaTexto& itens, int l) { return itens.Texto(l, ColItens::Seq).toLongLong(); }

// Value and brand of a checked line into a row of the item grid; true when the item's
// value or brand changed (a value equal to the one shown, "12,5" over "12,5000", is no change).
bool Preenche(TabelaTexto& itens, int l, const LinhaPlanilha& linha)
{
    const QString valor = linha.valorUnitario.trimmed();
    const QString marca = linha.marca.trimmed();
    bool mudou = false;
    if (!valor.isEmpty()) {
        const auto antes = NumeroTexto::LeDinheiro(itens.Texto(l, ColItens::Valor));
        const auto depois = NumeroTexto::LeDinheiro(valor);
        mudou = !(antes && depois && *antes == *depois);
        itens.DefineTexto(l, ColItens::Valor, valor);
    }
    if (!marca.isEmpty() && marca != itens.Texto(l, ColItens::Marca)) {
        itens.DefineTexto(l, ColItens::Marca, marca);
        mudou = true;
    }
    return mudou;
}

} // namespace

QList<LinhaPlanilha> LinhasDaTela(TelaProposta& tela)
{
    QList<LinhaPlanilha> linhas;
    TabelaTexto& itens = tela.Grid_DadosArq();
    if (!ComLotes(tela)) {
        for (int l = 1; l < itens.Linhas(); ++l)
            linhas.append({itens.Texto(l, ColItens::Seq), QString(), itens.Texto(l, ColItens::Sequencia),
                           itens.Texto(l, ColItens::Codigo), itens.Texto(l, ColItens::Unidade),
                           itens.Texto(l, ColItens::Descricao), itens.Texto(l, ColItens::Quantidade),
                           itens.Texto(l, ColItens::Valor), itens.Texto(l, ColItens::Marca)});
        return linhas;
    }
    TabelaTexto& copia = tela.Gasparzinho();
    for (int n = 1; n < copia.Linhas(); ++n)
        linhas.append({QString::number(n), copia.Texto(n, ColCopia::Lote), QString(), copia.Texto(n, ColCopia::Codigo),
                       copia.Texto(n, ColCopia::Unidade), copia.Texto(n, ColCopia::Descricao),
                       copia.Texto(n, ColCopia::Quantidade), copia.Texto(n, ColCopia::Valor),
                       copia.Texto(n, ColCopia::Marca)});
    // A lot open on the screen shows values the copy does not have yet.
    if (tela.Visivel("Label29")) {
        for (int l = 1; l < itens.Linhas(); ++l) {
            const qint64 n = RegistroDaLinha(itens, l);
            if (n < 1 || n > linhas.size()) continue;
            linhas[n - 1].sequencia = itens.Texto(l, ColItens::Sequencia);
            linhas[n - 1].valorUnitario = itens.Texto(l, ColItens::Valor);
            linhas[n - 1].marca = itens.Texto(l, ColItens::Marca);
        }
    }
    return linhas;
}

ResultadoImportacao Importa(TelaProposta& tela, QByteArrayView bytes)
{
    ResultadoImportacao resultado;
    const ResultadoPlanilha lida = LePlanilha(bytes);

    CodigosCotacao codigos;
    const bool comLotes = ComLotes(tela);
    TabelaTexto& itens = tela.Grid_DadosArq();
    TabelaTexto& copia = tela.Gasparzinho();
    if (comLotes) {
        for (int n = 1; n < copia.Linhas(); ++n) codigos.insert(n, copia.Texto(n, ColCopia::Codigo));
    } else {
        for (int l = 1; l < itens.Linhas(); ++l) codigos.insert(RegistroDaLinha(itens, l), itens.Texto(l, ColItens::Codigo));
    }
    QList<FalhaPlanilha> falhas = lida.falhas;
    falhas += ConferePlanilha(lida.linhas, codigos);
    if (!falhas.isEmpty()) {
        resultado.mensagem = MontaMensagemRecusa(falhas);
        return resultado;
    }

    QHash<qint64, const LinhaPlanilha*> porRegistro;
    for (const LinhaPlanilha& l : lida.linhas)
        if (const auto n = LeRegistro(l.registro)) porRegistro.insert(*n, &l);

    if (!comLotes) {
        for (int l = 1; l < itens.Linhas(); ++l)
            if (const LinhaPlanilha* linha = porRegistro.value(RegistroDaLinha(itens, l)))
                resultado.itens += Preenche(itens, l, *linha) ? 1 : 0;
        tela.RecalculaTotais();
        resultado.ok = true;
        return resultado;
    }

    // Lot by lot, as the supplier would: open it, fill it, total it, confirm it.
    QSet<qint64> lotesComLinhas;
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        lotesComLinhas.insert(NumeroTexto::LeInteiroInicial(copia.Texto(int(it.key()), ColCopia::Lote)));
    TabelaTexto& lotes = tela.Grid_Atualizacao();
    for (int j = 1; j < lotes.Linhas(); ++j) {
        if (!lotesComLinhas.contains(NumeroTexto::LeInteiroInicial(lotes.Texto(j, ColLotes::Numero)))) continue;
        tela.AbreLote(j);
        for (int l = 1; l < itens.Linhas(); ++l)
            if (const LinhaPlanilha* linha = porRegistro.value(RegistroDaLinha(itens, l)))
                resultado.itens += Preenche(itens, l, *linha) ? 1 : 0;
        tela.RecalculaTotais();
        if (NumeroTexto::LeDinheiroOuZero(tela.Texto("Label_Total")).EhZero())
            tela.ConfirmaLote(); // nothing to keep: back to the list without a question
        else
            tela.GuardaLoteEVolta();
    }
    resultado.ok = true;
    return resultado;
}

} // namespace PlanilhaTela
