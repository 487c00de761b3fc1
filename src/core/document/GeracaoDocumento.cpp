#include "core/document/GeracaoDocumento.h"

#include "core/document/FolhaEstilo.h"
#include "core/document/PaginaProposta.h"
#include "core/document/PaginaPropostaLote.h"

#include "core/common/Avisos.h"
#include "core/common/Dinheiro.h"
#include "core/common/Interacao.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

namespace {

// The person as the document step sees it: everything goes through, and every page the
// step hands to the browser (it does so only once the page is written) is noted. Without
// `abre` the browser is not asked: the page counts as shown.
class PaginasNotadas final : public Interacao {
public:
    PaginasNotadas(Interacao& pessoa, bool abre) : m_pessoa(pessoa), m_abre(abre) {}

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override
    {
        m_pessoa.Mensagem(texto, titulo, icone);
    }
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override
    {
        return m_pessoa.Pergunta(texto, titulo, botoes, icone);
    }
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override { return m_pessoa.EscolheArquivoAbrir(pedido); }
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override
    {
        return m_pessoa.EscolheArquivoSalvar(pedido);
    }
    bool AbreNavegador(const QString& caminhoArquivo) override
    {
        paginas.append(caminhoArquivo);
        return !m_abre || m_pessoa.AbreNavegador(caminhoArquivo);
    }

    QStringList paginas;

private:
    Interacao& m_pessoa;
    bool m_abre;
};

} // namespace

TotaisDocumento GeraDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho, bool listaLotesVisivel,
                                      const DadosDocumentoProposta& dados, const QString& pasta, Interacao& interacao,
                                      bool abrePaginas)
{
    PaginasNotadas pessoa(interacao, abrePaginas);
    // Without the stylesheet the pages still open, unstyled; the person is told why it was
    // not written (a full disk, a name taken by a folder or a link) and the step goes on.
    if (QString erro; !GravaFolhaEstilo(pasta, &erro) && !erro.isEmpty())
        pessoa.Mensagem(erro, QString::fromUtf16(TituloAtencao), Icone::Erro);

    TotaisDocumento totais;
    if (listaLotesVisivel) {
        totais.Label_Total_Gasparzinho
            = imprimirPaginaHtmlLote(Gasparzinho, dados.Txt_PrsLct, dados.Txt_Nome, QString::fromUtf16(NomePaginaUnica),
                                     1, Gasparzinho.Linhas() - 1, dados, pasta, pessoa);
        totais.paginas = pessoa.paginas;
        return totais;
    }
    // Each page totals its own rows; the screen shows the whole proposal's total, and only
    // when every page's total is known and their sum fits. The printed copy of a proposal cut
    // into pages ends with that sum too.
    const QList<PaginaProposta> paginas = DividePaginas(Grid_DadosArq.LinhasItens());
    Dinheiro soma;
    bool somou = !paginas.isEmpty();
    for (const PaginaProposta& p : paginas) {
        const auto total = imprimirPaginaHtml(Grid_DadosArq, dados.Txt_PrsLct, dados.Txt_Nome, p.nomePagina,
                                              p.linhaInicial, p.linhaFinal, dados, pasta, pessoa);
        const auto valor = total ? NumeroTexto::LeDinheiro(*total) : std::nullopt;
        somou = somou && valor && soma.Soma(*valor);
    }
    if (somou) totais.Label_Total = NumeroTexto::Formata(soma, 4);
    totais.paginas = pessoa.paginas;
    if (paginas.size() > 1 && somou) totais.totalGeral = NumeroTexto::Formata(soma, 3);
    return totais;
}
