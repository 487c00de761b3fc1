#include "core/document/GeracaoDocumento.h"

#include "core/document/FolhaEstilo.h"
#include "core/document/GravacaoDocumento.h"
#include "core/document/PaginaProposta.h"
#include "core/document/PaginaPropostaLote.h"
#include "core/document/TextosImpressao.h"

#include "core/common/Dinheiro.h"
#include "core/common/GravacaoConjunta.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The pages a step prepared: those of the set that are neither the stylesheet nor the
// proposal file, in the order they print.
QStringList PaginasPreparadas(const GravacaoConjunta& conjunto, const QStringList& antes, const QString& pasta)
{
    const QString folha = GravacaoDocumento::Caminho(pasta, QString::fromUtf16(NomeFolhaEstilo));
    QStringList paginas;
    for (const QString& c : conjunto.Caminhos())
        if (!antes.contains(c) && c != folha) paginas << c;
    return paginas;
}

} // namespace

TotaisDocumento PreparaDocumentoProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho,
                                         bool listaLotesVisivel, const DadosDocumentoProposta& dados,
                                         const QString& pasta, GravacaoConjunta& conjunto, int ordem)
{
    const QStringList antes = conjunto.Caminhos();
    const DestinoPagina destino{&conjunto, ordem};
    // The single page of the last run goes, so that it is not printed with the numbered
    // pages of this one; the set deletes it only when no page of this run replaces it.
    conjunto.ApagaAoConcluir(GravacaoDocumento::Caminho(pasta, QString::fromUtf16(NomePaginaUnica)), ordem);
    GravacaoDocumento::Prepara(conjunto, pasta, QString::fromUtf16(NomeFolhaEstilo), TextoFolhaEstilo(), ordem);

    TotaisDocumento totais;
    if (listaLotesVisivel) {
        const PaginaImpressa pagina
            = imprimirPaginaHtmlLote(Gasparzinho, dados.Txt_PrsLct, dados.Txt_Nome, QString::fromUtf16(NomePaginaUnica),
                                     1, Gasparzinho.Linhas() - 1, dados, pasta, destino);
        totais.Label_Total_Gasparzinho = pagina.total;
        if (pagina.aviso) totais.avisos << *pagina.aviso;
        totais.paginas = PaginasPreparadas(conjunto, antes, pasta);
        return totais;
    }
    // Each page totals its own rows; the screen shows the whole proposal's total, and only
    // when every page's total is known and their sum fits. The printed copy of a proposal cut
    // into pages ends with that sum too.
    const QList<PaginaProposta> paginas = DividePaginas(Grid_DadosArq.LinhasItens());
    Dinheiro soma;
    bool somou = !paginas.isEmpty();
    for (const PaginaProposta& p : paginas) {
        const PaginaImpressa pagina = imprimirPaginaHtml(Grid_DadosArq, dados.Txt_PrsLct, dados.Txt_Nome, p.nomePagina,
                                                         p.linhaInicial, p.linhaFinal, dados, pasta, destino);
        if (pagina.aviso) totais.avisos << *pagina.aviso;
        const auto valor = pagina.total ? NumeroTexto::LeDinheiro(*pagina.total) : std::nullopt;
        somou = somou && valor && soma.Soma(*valor);
    }
    if (somou) totais.Label_Total = NumeroTexto::Formata(soma, 4);
    totais.paginas = PaginasPreparadas(conjunto, antes, pasta);
    if (paginas.size() > 1 && somou) totais.totalGeral = NumeroTexto::Formata(soma, 3);
    return totais;
}

QString FalhaGravacaoPaginas(const GravacaoConjunta& conjunto)
{
    if (conjunto.Alterados().isEmpty()) return TextosImpressao::FalhaPaginas.arg(conjunto.Erro());
    QStringList nomes;
    for (const QString& c : conjunto.Alterados()) nomes << QDir::toNativeSeparators(c);
    return TextosImpressao::PaginasEmParte.arg(conjunto.Erro(), nomes.join(QStringLiteral(", ")));
}
