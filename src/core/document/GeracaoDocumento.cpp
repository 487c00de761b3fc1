#include "GeracaoDocumento.h"

#include "FolhaEstilo.h"
#include "PaginaProposta.h"
#include "PaginaPropostaLote.h"

#include "common/Interacao.h"
#include "common/NumeroTexto.h"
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
    // Each page totals its own rows; the screen shows the whole proposal's total, and only
    // when every page's total is known and their sum fits.
    const QList<PaginaProposta> paginas = DividePaginas(Grid_DadosArq.LinhasItens());
    Dinheiro soma;
    bool somou = !paginas.isEmpty();
    for (const PaginaProposta& p : paginas) {
        const auto total = imprimirPaginaHtml(Grid_DadosArq, dados.Txt_PrsLct, dados.Txt_Nome, p.nomePagina,
                                              p.linhaInicial, p.linhaFinal, dados, pasta, interacao);
        const auto valor = total ? NumeroTexto::LeDinheiro(*total) : std::nullopt;
        somou = somou && valor && soma.Soma(*valor);
    }
    if (somou) totais.Label_Total = NumeroTexto::Formata(soma, 4);
    return totais;
}
