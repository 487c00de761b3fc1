#include "Verificacoes.h"

#include "InteracaoCalada.h"

#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/proposal/ColunasProposta.h"

#include <QSet>

namespace Fuzz {

namespace {

// The codes of a quotation loaded once, as the screen checks a spreadsheet against them.
const CodigosCotacao& CodigosAmostra()
{
    static const CodigosCotacao codigos = [] {
        InteracaoCalada pessoa;
        TabelaTexto itens(ColItens::Quantas), lotes(ColLotes::Quantas), copia(ColCopia::Quantas);
        CarregaCotacao(QStringLiteral(MERO_EXEMPLOS "/COTACAO_SEM_LOTES.LCT"), pessoa, itens, lotes, copia);
        CodigosCotacao c;
        for (int l = 1; l < itens.Linhas(); ++l)
            c.insert(NumeroTexto::LeInteiroInicial(itens.Texto(l, ColItens::Seq)), itens.Texto(l, ColItens::Codigo));
        return c;
    }();
    return codigos;
}

// A line as it reads, without the physical line it started at, which the writer does not keep.
LinhaPlanilha SemLinha(LinhaPlanilha l)
{
    l.linha = 0;
    return l;
}

// A line with text only in columns the reader ignores: it reads as an item line with every
// field blank (so the check refuses it, rather than the line being dropped), but written
// back it is a blank line, which reading skips. The round trip is about every other line.
bool SoColunasIgnoradas(const LinhaPlanilha& l)
{
    for (const QString* campo : {&l.registro, &l.lote, &l.sequencia, &l.codigo, &l.unidade, &l.descricao,
                                 &l.quantidade, &l.valorUnitario, &l.marca})
        if (!campo->trimmed().isEmpty()) return false;
    return true;
}

// A lone UTF-16 surrogate has no UTF-8 form, so a line holding one cannot be written back
// as it read. Such text is no valid text of its encoding and the reader is meant to refuse
// it, naming the line; where it still lets it through, the round trip leaves the line out
// rather than report the writer for what the reader took in.
bool TemSurrogatoIsolado(const LinhaPlanilha& l)
{
    for (const QString* campo : {&l.registro, &l.lote, &l.sequencia, &l.codigo, &l.unidade, &l.descricao,
                                 &l.quantidade, &l.valorUnitario, &l.marca})
        if (!campo->isValidUtf16()) return true;
    return false;
}

} // namespace

QString VerificaPlanilhaCsv(QByteArrayView entrada)
{
    if (entrada.size() > TamanhoMaximoPlanilha) return {};
    const ResultadoPlanilha lida = LePlanilha(entrada);
    for (const FalhaPlanilha& f : lida.falhas)
        if (f.mensagem.isEmpty()) return QStringLiteral("falha sem mensagem na linha %1").arg(f.linha);

    // The check against a loaded quotation: what it passes is what it promises.
    const CodigosCotacao& codigos = CodigosAmostra();
    if (codigos.isEmpty()) return QStringLiteral("a cotação de amostra não carregou");
    const QList<FalhaPlanilha> falhas = ConferePlanilha(lida.linhas, codigos);
    if (lida.Ok() && falhas.isEmpty()) {
        QSet<qint64> vistos;
        for (const LinhaPlanilha& l : lida.linhas) {
            const auto n = LeRegistro(l.registro);
            if (!n || !codigos.contains(*n) || vistos.contains(*n))
                return QStringLiteral("linha %1 aceita com o registro \"%2\"").arg(l.linha).arg(l.registro);
            vistos.insert(*n);
            const QString valor = l.valorUnitario.trimmed();
            if (!valor.isEmpty()) {
                const auto v = NumeroTexto::Le(valor);
                if (!v || (v->negativo && !v->EhZero()))
                    return QStringLiteral("linha %1 aceita com o valor \"%2\"").arg(l.linha).arg(l.valorUnitario);
            }
            if (l.marca.trimmed().size() > MaximoCaracteresMarca)
                return QStringLiteral("linha %1 aceita com uma marca longa demais").arg(l.linha);
        }
    }
    if (!falhas.isEmpty() && MontaMensagemRecusa(falhas + lida.falhas).isEmpty())
        return QStringLiteral("recusa sem mensagem");

    // The round trip: a spreadsheet that reads is written and reads back the same.
    if (!lida.Ok()) return {};
    QList<LinhaPlanilha> linhas;
    for (const LinhaPlanilha& l : lida.linhas)
        if (!SoColunasIgnoradas(l) && !TemSurrogatoIsolado(l)) linhas.append(l);
    if (linhas.isEmpty()) return {}; // a spreadsheet of no item lines does not read
    const QByteArray escrita = EscrevePlanilha(linhas);
    const ResultadoPlanilha relida = LePlanilha(escrita);
    if (!relida.Ok())
        return QStringLiteral("a planilha escrita de novo não lê: %1").arg(relida.falhas.first().mensagem);
    if (relida.linhas.size() != linhas.size())
        return QStringLiteral("%1 linha(s) lidas, %2 depois de escritas de novo").arg(linhas.size()).arg(relida.linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (SemLinha(linhas[i]) != SemLinha(relida.linhas[i]))
            return QStringLiteral("a linha %1 muda ao ser escrita e lida de novo").arg(linhas[i].linha);
    if (EscrevePlanilha(relida.linhas) != escrita) return QStringLiteral("escrever de novo muda os bytes");
    return {};
}

} // namespace Fuzz
