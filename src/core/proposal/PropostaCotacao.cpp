/*
 * Holds a quotation's answer as three text grids and turns their cells into numbers on request. A
 * price enters through PrecificaItem, which touches one row; the sum in `total` is made apart, by
 * SomaTotal, directly or after RecalculaTotais has redone the rows. `loteSelecionado` and `vista`
 * together decide the decimals used in all of these, so both must be right before a row is
 * formatted or summed.
 */
#include "core/proposal/PropostaCotacao.h"

#include "core/common/Avisos.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TextosProposta.h"

using namespace TextosProposta;

// The supplier is held by reference and must outlive this object. `pastaDocumentos` copies the
// member `pastaPrograma`, not the parameter, which has been moved from by then; this relies on
// `pastaPrograma` being declared first in the class. Document and date boxes start as blank masks,
// not as empty strings.
PropostaCotacao::PropostaCotacao(IdentificacaoFornecedor& identificacao_, QString pastaPrograma_)
    : identificacao(identificacao_),
      pastaPrograma(std::move(pastaPrograma_)),
      pastaDocumentos(pastaPrograma),
      hoje([] { return QDate::currentDate(); }),
      cnpjCliente(Mascaras::VazioCnpj.toString()),
      dataMovimento(Mascaras::VazioData.toString()),
      validade(Mascaras::VazioData.toString()),
      cnpjFornecedor(Mascaras::VazioCnpj.toString()),
      cpfFornecedor(Mascaras::VazioCpf.toString()),
      itens(ColItens::Quantas),
      lotes(ColLotes::Quantas),
      copia(ColCopia::Quantas)
{
    const QString telefone = Mascaras::VazioTelefone.toString();
    dados.telefone = telefone;
    dados.fax = telefone;
    dados.cpfRepresentante = Mascaras::VazioCpf.toString();
    FormataGrades();
}

namespace {

// Blank text is answered before any parsing, so a value not typed yet stays distinct from a typed
// zero.
std::optional<Dinheiro> Numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? std::nullopt : NumeroTexto::LeDinheiro(texto);
}

} // namespace

// Row 0 is the header, so items start at 1; the row is not checked here. `registro` is read from
// the Seq column because with a lot open the row number need not be the record's place in the
// file.
ItemProposta PropostaCotacao::Item(int l) const
{
    ItemProposta i;
    i.codigo = itens.Texto(l, ColItens::Codigo);
    i.unidade = itens.Texto(l, ColItens::Unidade);
    i.descricao = itens.Texto(l, ColItens::Descricao);
    i.marca = itens.Texto(l, ColItens::Marca);
    i.quantidade = Numero(itens.Texto(l, ColItens::Quantidade));
    i.valorUnitario = Numero(itens.Texto(l, ColItens::Valor));
    i.total = Numero(itens.Texto(l, ColItens::Total));
    i.lote = NumeroTexto::LeInteiroInicial(itens.Texto(l, ColItens::Lote));
    i.sequencia = itens.Texto(l, ColItens::Sequencia);
    i.registro = NumeroTexto::LeInteiroInicial(itens.Texto(l, ColItens::Seq));
    return i;
}

// `sequencia` stays empty, as this reading takes nothing for it from the working copy.
ItemProposta PropostaCotacao::ItemDaCopia(int l) const
{
    ItemProposta i;
    i.codigo = copia.Texto(l, ColCopia::Codigo);
    i.unidade = copia.Texto(l, ColCopia::Unidade);
    i.descricao = copia.Texto(l, ColCopia::Descricao);
    i.marca = copia.Texto(l, ColCopia::Marca);
    i.quantidade = Numero(copia.Texto(l, ColCopia::Quantidade));
    i.valorUnitario = Numero(copia.Texto(l, ColCopia::Valor));
    i.total = Numero(copia.Texto(l, ColCopia::Total));
    i.lote = NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote));
    i.registro = l; // row n of the copy is record n
    return i;
}

// A selected lot is not enough: with `loteSelecionado` at 3 but the lot list in view, the answer
// is still four decimals.
TotaisGrade::Casas PropostaCotacao::CasasDaGrade() const
{
    return LoteNaGrade() ? TotaisGrade::Casas::Lote : TotaisGrade::Casas::Quatro;
}

bool PropostaCotacao::ExisteValorLote() const
{
    for (int l = 1; l < lotes.Linhas(); ++l)
        if (!NumeroTexto::LeDinheiroOuZero(lotes.Texto(l, ColLotes::Valor)).EhZero()) return true;
    return false;
}

bool PropostaCotacao::ExisteValorItem() const
{
    const TotaisGrade::Casas casas = CasasDaGrade();
    for (int l = 1; l < itens.Linhas(); ++l)
        if (!TotaisGrade::ValorZerado(itens.Texto(l, ColItens::Valor), casas)) return true;
    return false;
}

// Thousands of lots opened by one import would format the date once each.
const QString& PropostaCotacao::HojeTexto()
{
    const QDate d = hoje();
    // An invalid date from `hoje` equals the initial `m_hojeData`, hence the second test. The
    // reference returned is to the member, so a later call on another day changes the text behind
    // it.
    if (d != m_hojeData || m_hojeTexto.isEmpty()) {
        m_hojeData = d;
        m_hojeTexto = d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return m_hojeTexto;
}

void PropostaCotacao::FormataGrades()
{
    struct Col {
        const QString& cabecalho;
        int largura;
        Alinhamento alinhamento;
    };
    const QString vazio;
    // The position in each array is the column's index, so entries must follow the order of
    // ColItens and ColCopia and number exactly `Quantas`, since the loops below read that many.
    // The headings are held by reference, which is why `vazio` is a named variable that outlives
    // the arrays.
    const Col colunasItens[] = {
        {vazio, 0, Alinhamento::Esquerda},         {ColSequencia, 1200, Alinhamento::Centro},
        {ColCodigo, 1200, Alinhamento::Centro},     {ColUnidade, 1200, Alinhamento::Centro},
        {ColDescricao, 5000, Alinhamento::Esquerda}, {ColQuantidade, 1800, Alinhamento::Direita},
        {ColValor, 2400, Alinhamento::Direita},     {ColMarca, 4200, Alinhamento::Esquerda},
        {ColTotal, 2100, Alinhamento::Centro},      {ColLote, 1200, Alinhamento::Esquerda},
        {ColSeq, 0, Alinhamento::Esquerda},
    };
    const Col colunasCopia[] = {
        {vazio, 0, Alinhamento::Esquerda},          {ColCodigo, 1200, Alinhamento::Centro},
        {ColUnidade, 1200, Alinhamento::Centro},     {ColDescricao, 5000, Alinhamento::Esquerda},
        {ColQuantidade, 1800, Alinhamento::Direita}, {ColValor, 2400, Alinhamento::Direita},
        {ColMarca, 4200, Alinhamento::Esquerda},     {ColTotal, 2100, Alinhamento::Centro},
        {ColLote, 1200, Alinhamento::Esquerda},      {ColSeq, 1200, Alinhamento::Esquerda},
    };
    lotes.LimpaItens();
    lotes.DefineColuna(ColLotes::Numero, ColNumLote, 1000, Alinhamento::Esquerda);
    lotes.DefineColuna(ColLotes::Valor, ColValorLote, 1500, Alinhamento::Esquerda);
    itens.ComecaAlteracao();
    itens.LimpaItens();
    for (int c = 0; c < ColItens::Quantas; ++c)
        itens.DefineColuna(c, colunasItens[c].cabecalho, colunasItens[c].largura, colunasItens[c].alinhamento);
    itens.TerminaAlteracao();
    copia.ComecaAlteracao();
    copia.LimpaItens();
    for (int c = 0; c < ColCopia::Quantas; ++c)
        copia.DefineColuna(c, colunasCopia[c].cabecalho, colunasCopia[c].largura, colunasCopia[c].alinhamento);
    copia.TerminaAlteracao();
}

// Only "2" means a natural person; another type, an empty one included, is treated as a company.
void PropostaCotacao::PoeFornecedorIdentificado()
{
    const bool juridica = identificacao.TipoDocumento != QLatin1String("2");
    EscolheTipoPessoa(juridica);
    (juridica ? cnpjFornecedor : cpfFornecedor) = identificacao.DocumentoFormatado;
    razaoSocial = identificacao.NomeFornecedor;
}

// Blanks the document of the type not chosen and leaves the chosen one as it is, so switching to
// the other type and back leaves both blank.
void PropostaCotacao::EscolheTipoPessoa(bool juridica)
{
    pessoaJuridica = juridica;
    // One document shows, and it is the one a generation writes.
    if (juridica)
        cpfFornecedor = Mascaras::VazioCpf.toString();
    else
        cnpjFornecedor = Mascaras::VazioCnpj.toString();
}

// Each part of the header is applied only if it was found, so absent parts keep their earlier
// values. A negative `tipoPessoa` means no supplier was named; 1 is a company and other values a
// person. Documents are compared as formatted text, so both sides need the same mask. On a
// mismatch the client's data is already in place and only the supplier's fields stay unchanged.
void PropostaCotacao::AplicaCabecalho(const CabecalhoCotacao& c, Interacao& pessoa)
{
    if (c.temChave) {
        cnpjCliente = c.cnpjCliente;
        processo = c.processo;
    }
    if (c.temNome) nomeCliente = c.nomeCliente;
    if (c.tipoPessoa >= 0) {
        // The identification holds for the whole run: another supplier's proposal is named
        // as such and answered with the identified document.
        const bool juridica = identificacao.TipoDocumento != QLatin1String("2");
        if (juridica == (c.tipoPessoa == 1) && identificacao.DocumentoFormatado == c.documentoFornecedor) {
            EscolheTipoPessoa(juridica);
            (juridica ? cnpjFornecedor : cpfFornecedor) = c.documentoFornecedor;
        } else {
            pessoa.Mensagem(OutroFornecedor.arg(c.documentoFornecedor), Atencao, Icone::Informacao);
        }
    }
}

// `totalLote` follows `total` whenever a lot is selected, whichever view is showing. On failure
// both are emptied, so an empty total means a sum that could not be held, not zero.
bool PropostaCotacao::SomaTotal(Interacao& pessoa)
{
    const auto soma = TotaisGrade::SomaTotal(itens, CasasDaGrade());
    if (!soma) {
        // No smaller figure stands in for one that cannot be held.
        total.clear();
        if (loteSelecionado > 0) totalLote.clear();
        AvisoDadosInconsistentes(pessoa);
        return false;
    }
    total = *soma;
    if (loteSelecionado > 0) totalLote = *soma;
    return true;
}

bool PropostaCotacao::RecalculaTotais(Interacao& pessoa)
{
    // With no rows this counts as success and `total` keeps whatever it had.
    if (itens.LinhasItens() == 0) return true;
    itens.ComecaAlteracao();
    TotaisGrade::RecalculaLinhas(itens, CasasDaGrade());
    itens.TerminaAlteracao();
    return SomaTotal(pessoa);
}

PrecoItem PropostaCotacao::PrecoDaLinha(int linha) const
{
    return {itens.Texto(linha, ColItens::Valor), itens.Texto(linha, ColItens::Marca),
            itens.Texto(linha, ColItens::Total)};
}

// Cells are written only where the text differs, but `valoresNaoGravados` is set whenever a value
// or brand is given, even an equal one. `depois` is read after any formatting, so Mudou compares
// the texts finally left in the row. For a row out of range both prices stay empty and Mudou is
// false. The proposal's `total` is not remade here; that takes SomaTotal.
ItemPrecificado PropostaCotacao::PrecificaItem(int linha, const std::optional<QString>& valor,
                                               const std::optional<QString>& marca, bool formata)
{
    ItemPrecificado feito;
    feito.linha = linha;
    if (linha <= 0 || linha >= itens.Linhas()) return feito;
    feito.antes = PrecoDaLinha(linha);
    if (valor && *valor != feito.antes.valor) itens.DefineTexto(linha, ColItens::Valor, *valor);
    if (marca && *marca != feito.antes.marca) itens.DefineTexto(linha, ColItens::Marca, *marca);
    if (valor || marca) valoresNaoGravados = true;
    if (formata) TotaisGrade::FormataLinha(itens, linha, CasasDaGrade());
    feito.depois = PrecoDaLinha(linha);
    return feito;
}

ItemPrecificado PropostaCotacao::RepoePreco(int linha, const PrecoItem& preco)
{
    // Priced without formatting, which could alter the very texts being restored. The old total is
    // then written as text instead of being worked out, and `depois` is read once more to include
    // it.
    ItemPrecificado feito = PrecificaItem(linha, preco.valor, preco.marca);
    if (linha <= 0 || linha >= itens.Linhas()) return feito;
    if (itens.Texto(linha, ColItens::Total) != preco.total) itens.DefineTexto(linha, ColItens::Total, preco.total);
    feito.depois = PrecoDaLinha(linha);
    return feito;
}

// Clears the quotation but keeps the supplier's documents, name and personal data. With no lot
// selected and the item view back, CasasDaGrade returns to four decimals.
void PropostaCotacao::Limpa()
{
    cnpjCliente = Mascaras::VazioCnpj.toString();
    processo.clear();
    dataMovimento = Mascaras::VazioData.toString();
    validade = Mascaras::VazioData.toString();
    nomeCliente.clear();
    itens.LimpaItens();
    lotes.LimpaItens();
    copia.LimpaItens();
    unidades.clear();
    valoresNaoGravados = false;
    vista = VistaProposta::GradeItens;
    comLotes = false;
    totalLote = QStringLiteral("0.0000");
    // Nothing of the quotation that was there may stay: no total, no lot left open behind a
    // back button that would ask about it.
    total = NumeroTexto::Formata(Dinheiro{}, 4);
    loteSelecionado = 0;
    numeroLote.clear();
}
