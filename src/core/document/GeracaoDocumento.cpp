#include "GeracaoDocumento.h"

#include "FolhaEstilo.h"
#include "PaginaProposta.h"
#include "PaginaPropostaLote.h"

#include "common/Interacao.h"
#include "common/TabelaTexto.h"

TotaisDocumento GeraDocumentoProposta(TabelaTexto& Grid_DadosArq, TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao)
{
    // Without the stylesheet the pages still open, unstyled; the person is told why it was
    // not written (a full disk, a name taken by a folder or a link) and the step goes on.
    if (QString erro; !GravaFolhaEstilo(pasta, &erro) && !erro.isEmpty())
        interacao.Mensagem(erro, QStringLiteral("Atenção"), Icone::Erro);

    TotaisDocumento totais;
    if (listaLotesVisivel) {
        totais.Label_Total_Gasparzinho
            = imprimirPaginaHtmlLote(Gasparzinho, dados.Txt_PrsLct, dados.Txt_Nome, QString::fromUtf16(NomePaginaUnica),
                                     1, Gasparzinho.Linhas() - 1, dados, pasta, interacao);
        return totais;
    }
    for (const PaginaProposta& p : DividePaginas(Grid_DadosArq.LinhasItens())) {
        if (auto total = imprimirPaginaHtml(Grid_DadosArq, dados.Txt_PrsLct, dados.Txt_Nome, p.nomePagina,
                                            p.linhaInicial, p.linhaFinal, dados, pasta, interacao))
            totais.Label_Total = std::move(total);
    }
    return totais;
}
