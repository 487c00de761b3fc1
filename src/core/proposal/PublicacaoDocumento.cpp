/*
 * Shows what the page writers report and opens their pages in the browser. For a whole proposal,
 * the files are prepared into one joint set, the notices are shown, the set is put in place, and
 * only then are pages opened, so the browser is never sent to a page still waiting to be written.
 */
#include "core/proposal/PublicacaoDocumento.h"

#include "core/common/Avisos.h"
#include "core/common/GravacaoConjunta.h"
#include "core/common/Interacao.h"

QStringList AbrePaginas(const QStringList& paginas, Interacao& interacao)
{
    QStringList abertas;
    for (const QString& p : paginas) {
        if (interacao.AbreNavegador(p))
            abertas << p;
        else
            Mostra(interacao, PaginaHtml::ProblemaNavegador());
    }
    return abertas;
}

void MostraPagina(const PaginaImpressa& pagina, Interacao& interacao)
{
    if (pagina.aviso)
        Mostra(interacao, *pagina.aviso);
    else if (!pagina.escrita.isEmpty())
        AbrePaginas({pagina.escrita}, interacao);
}

TotaisDocumento GeraDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao,
                                      bool abrePaginas)
{
    GravacaoConjunta conjunto;
    TotaisDocumento totais = PreparaDocumentoProposta(Grid_DadosArq, Gasparzinho, listaLotesVisivel, dados, pasta, conjunto);
    for (const Aviso& a : totais.avisos) Mostra(interacao, a);
    // A set that already failed while being prepared is not concluded at all, because the test
    // stops at the first condition.
    if (conjunto.Falhou() || !conjunto.Conclui()) {
        interacao.Mensagem(FalhaGravacaoPaginas(conjunto), QString::fromUtf16(TituloAtencao), Icone::Erro);
        // Only the page list is emptied; the totals and notices still reach the caller.
        totais.paginas.clear();
        return totais;
    }
    if (abrePaginas) AbrePaginas(totais.paginas, interacao);
    return totais;
}
