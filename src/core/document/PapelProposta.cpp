/*
 * Builds the paper form of a proposal from one of two grids. Both builders first sum the total
 * column and give nothing when there are no rows or the sum fails; then they take the head,
 * closing texts and PDF description from Base and add their own columns, rows and total. The lot
 * builder also groups its rows: they go lot by lot into the single row list, and each lot records
 * its slice of it. The grids are only read, and nothing is kept between calls.
 */
#include "core/document/PapelProposta.h"

#include "core/document/ColunasDocumento.h"
#include "core/document/DocumentoProposta.h"
#include "core/document/PaginaProposta.h"
#include "core/document/PaginaPropostaLote.h"

#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

namespace {

using P = PapelProposta;
using A = PapelProposta::Alinhamento;
using Q = PapelProposta::Quebra;

// The head block's lines, with the values the page prints: trimmed, empty masks left blank.
std::vector<P::LinhaCabecalho> Cabecalho(const DadosDocumentoProposta& d)
{
    // Each builder sets just one part of a head line (fields, title or rule), so whoever lays out
    // the line can tell the kinds apart by what is filled in.
    const auto campo = [](const QString& rotulo, const QString& valor) { return P::Campo{rotulo, valor.trimmed()}; };
    const auto linha = [](std::vector<P::Campo> campos) { return P::LinhaCabecalho{std::move(campos), {}, false}; };
    const auto titulo = [](const QString& t) { return P::LinhaCabecalho{{}, t, false}; };
    const P::LinhaCabecalho regua{{}, {}, true};
    // The lines print in this order. An invalid date leaves its value empty but keeps the label,
    // so the head has the same lines for every proposal.
    return {
        linha({campo(QStringLiteral("Validade de Proposta:"),
                     d.DataValidade.isValid() ? d.DataValidade.toString(u"dd/MM/yyyy") : QString())}),
        linha({campo(QStringLiteral("Processo:"), d.Txt_PrsLct)}),
        linha({campo(QStringLiteral("Razão Social do Licitante:"), d.NomeFornecedor)}),
        linha({campo(QStringLiteral("Documento:"), LinhaDocumento(d.Msk_CpfFrn, d.Msk_CnpjFrn))}),
        linha({campo(QStringLiteral("Insc. Estadual:"), d.Txt_IncEstadual)}),
        linha({campo(QStringLiteral("Cidade:"), d.Txt_CidFrn), campo(QStringLiteral("Estado:"), d.Txt_Estado)}),
        linha({campo(QStringLiteral("Endereço:"), d.Txt_Endereco)}),
        linha({campo(QStringLiteral("Telefone:"), SemMascaraVazia(d.Msk_TelFrn))}),
        linha({campo(QStringLiteral("Fax:"), SemMascaraVazia(d.Msk_FaxFrn))}),
        linha({campo(QStringLiteral("Email:"), d.Txt_Email)}),
        regua,
        titulo(QStringLiteral("INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)")),
        linha({campo(QStringLiteral("Banco:"), d.Txt_Banco)}),
        linha({campo(QStringLiteral("Agência:"), d.Txt_Agencia)}),
        linha({campo(QStringLiteral("Conta:"), d.Txt_Conta)}),
        regua,
        titulo(QStringLiteral("REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO")),
        linha({campo(QStringLiteral("Nome:"), d.Txt_NomRep)}),
        linha({campo(QStringLiteral("Identidade:"), d.Txt_RgRep),
               campo(QStringLiteral("Orgão Expedidor:"), d.Txt_OrgaoExp)}),
        linha({campo(QStringLiteral("Estado Civil:"), d.Txt_EstadoCivil),
               campo(QStringLiteral("Nacionalidade:"), d.Txt_Nacionalidade)}),
        linha({campo(QStringLiteral("CPF:"), SemMascaraVazia(d.Msk_CpfRep))}),
        linha({campo(QStringLiteral("E-mail:"), d.Txt_EmailRep)}),
    };
}

// What both documents share: the head, the closing block and the PDF's description.
P Base(const DadosDocumentoProposta& d)
{
    // Columns, rows, lots and the total with its label stay at their defaults here; PapelItens and
    // PapelLotes must fill them.
    P p;
    p.orgao = d.Txt_Nome.trimmed();
    p.subtitulo = QStringLiteral("Proposta de Preços");
    p.cabecalho = Cabecalho(d);
    p.declaracoes = {
        QStringLiteral("Declaramos para todos os efeitos legais que, ao apresentar esta proposta, com os preço e prazos "
                       "acima indicados, estamos de pleno acordo com as condições gerais e especiais estabelecidas para "
                       "esta licitação, as quais nos submetemos incondicional e integralmente."),
        QStringLiteral("Declaramos também que até a presente data inexistem fatos impeditivos a participação desta "
                       "empresa ao presente certame licitatório, ciente da obrigatoriedade de declarar ocorrências "
                       "posteriores."),
    };
    p.assinatura = QStringLiteral("Assinatura: ____________________________________________________ Data ____/____/_______");
    p.rotuloObservacoes = QStringLiteral("Observações: ");
    // The page keeps the field's blanks and the browser collapses them: paper shows what the
    // browser shows.
    p.observacoes = d.Observacoes.simplified();
    // %1 and %2 stay open in this text, since the sheet number and count are not known until the
    // rows are laid out.
    p.rodape = QStringLiteral("Página %1 de %2");
    // Both values go into one arg call: with chained calls, a "%2" inside the process text would
    // be replaced by the supplier's name.
    p.titulo = QStringLiteral("Proposta de Preços - Processo %1 - %2").arg(d.Txt_PrsLct.trimmed(), d.NomeFornecedor.trimmed());
    p.autor = d.NomeFornecedor.trimmed();
    return p;
}

// The cells come out in the order of `colunas`, not in grid order, so this list must match the
// caller's `p.colunas` in count and order.
std::vector<QString> Linha(const TabelaTexto& grid, int linha, std::initializer_list<int> colunas)
{
    std::vector<QString> celulas;
    celulas.reserve(colunas.size());
    for (const int c : colunas) celulas.push_back(grid.Texto(linha, c));
    return celulas;
}

std::optional<P> PapelItens(const TabelaTexto& grid, const DadosDocumentoProposta& d)
{
    using namespace ColunasPaginaItens;
    const int n = grid.LinhasItens();
    const auto total = PaginaHtml::SomaColuna(grid, 1, n, ValorTotal);
    // An empty grid is refused even if its sum succeeds as zero; a failed sum is refused even with
    // rows present.
    if (n <= 0 || !total) return std::nullopt;
    P p = Base(d);
    // These eight headings pair by position with the eight grid columns passed to Linha below;
    // add, move or remove both together.
    p.colunas = {{QStringLiteral("Seq."), A::Centro, Q::Nunca},          {QStringLiteral("Código"), A::Centro, Q::Nunca},
                 {QStringLiteral("Descrição"), A::Esquerda, Q::Livre},   {QStringLiteral("Marca"), A::Esquerda, Q::Palavras},
                 {QStringLiteral("Un"), A::Centro, Q::Nunca},            {QStringLiteral("Quantidade"), A::Direita, Q::Nunca},
                 {QStringLiteral("Valor Unitário"), A::Direita, Q::Nunca}, {QStringLiteral("Valor Total"), A::Direita, Q::Nunca}};
    p.linhas.reserve(size_t(n));
    for (int linha = 1; linha <= n; ++linha)
        p.linhas.push_back(Linha(grid, linha, {Sequencia, CodItem, Descricao, Marca, Unidade, Quantidade, ValorItem, ValorTotal}));
    // One document, one total: the sum the cut pages print page by page.
    p.rotuloTotal = QStringLiteral("Valor Total: R$ ");
    p.total = NumeroTexto::Formata(*total, 3);
    return p;
}

std::optional<P> PapelLotes(const TabelaTexto& grid, const DadosDocumentoProposta& d)
{
    using namespace ColunasPaginaLote;
    const int n = grid.LinhasItens();
    // Sums rows 1 to n, also those no printed lot holds. With rows of lots 1 and 3 only, lot 3 is
    // never reached because 2 is missing: its rows stay out of `p.linhas` but still count here, so
    // the grand total can differ from the sum of the lot totals.
    const auto total = PaginaHtml::SomaColuna(grid, 1, n, ValorTotal);
    if (n <= 0 || !total) return std::nullopt;
    P p = Base(d);
    p.colunas = {{QStringLiteral("Código"), A::Centro, Q::Nunca},        {QStringLiteral("Descrição"), A::Esquerda, Q::Livre},
                 {QStringLiteral("Marca"), A::Esquerda, Q::Palavras},    {QStringLiteral("Un"), A::Centro, Q::Nunca},
                 {QStringLiteral("Quantidade"), A::Direita, Q::Nunca},   {QStringLiteral("Valor Unitário"), A::Direita, Q::Nunca},
                 {QStringLiteral("Valor Total"), A::Direita, Q::Nunca}};
    // The lots the page prints, in its order and with its totals.
    for (const LoteImpresso& lote : LotesImpressos(grid, 1, n)) {
        // Starts at zero for each lot.
        Dinheiro soma;
        for (const int linha : lote.linhas) {
            // An empty total adds nothing but its row still prints. A text that is not empty and
            // cannot be read as money, or a sum that overflows, drops the whole document,
            // including lots already built.
            if (grid.Texto(linha, ValorTotal).isEmpty()) continue;
            const auto valor = NumeroTexto::LeDinheiro(grid.Texto(linha, ValorTotal));
            if (!valor || !soma.Soma(*valor)) return std::nullopt;
        }
        P::Lote l;
        l.rotulo = QStringLiteral("Lote: ") + grid.Texto(lote.linha, NumLote);
        l.total = QStringLiteral("Total do Lote: R$ ") + NumeroTexto::Formata(soma, 3);
        // Must be read before this lot's rows are appended, while the size is still the index of
        // its first row. A first lot of 3 rows gets 0 and 3; a second of 2 rows gets 3 and 2.
        l.primeira = int(p.linhas.size());
        l.quantidade = int(lote.linhas.size());
        for (const int linha : lote.linhas)
            p.linhas.push_back(Linha(grid, linha, {CodItem, Descricao, Marca, Unidade, Quantidade, ValorItem, ValorTotal}));
        // `l` is moved from here, so nothing may read it after this point.
        p.lotes.push_back(std::move(l));
    }
    p.rotuloTotal = QStringLiteral("Valor Total dos Lotes: R$ ");
    p.total = NumeroTexto::Formata(*total, 3);
    return p;
}

} // namespace

std::optional<PapelProposta> MontaPapelProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho,
                                                bool listaLotesVisivel, const DadosDocumentoProposta& dados)
{
    // The two builders use different column sets, so each grid must go to its own builder; the
    // grid not chosen is never read.
    return listaLotesVisivel ? PapelLotes(Gasparzinho, dados) : PapelItens(Grid_DadosArq, dados);
}
