#pragma once

#include "core/common/Dinheiro.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Interacao.h"
#include "core/common/TabelaTexto.h"
#include "core/document/DocumentoImpressao.h"
#include "core/exchange/ImpressaoCotacao.h"
#include "core/proposal/TotaisGrade.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct CabecalhoCotacao;

// Which rows the proposal works on: the items of a quotation without lots (or none yet),
// the lot list, or the items of the lot opened from it.
enum class VistaProposta { GradeItens, ListaLotes, LoteAberto };

// What a refusal points at, for whoever shows the proposal to put the focus there.
enum class CampoProposta { Validade, DataMovimento, DocumentoFornecedor, ListaLotes, GradeItens };

// The personal data printed with the proposal, as typed (masked boxes as displayed).
struct DadosPessoaisProposta {
    QString inscricaoEstadual, endereco, cidade, estado, telefone, fax, email;
    QString banco, agencia, conta;
    QString nomeRepresentante, rgRepresentante, orgaoExpedidor, estadoCivil, nacionalidade, cpfRepresentante,
        emailRepresentante;
};

// One item of the rows the proposal works on, its numbers read as numbers: nothing where the
// text holds none (a value not typed yet, a total past the money range).
struct ItemProposta {
    QString codigo, unidade, descricao, marca;
    std::optional<Dinheiro> quantidade, valorUnitario, total;
    qint64 lote = 0;      // 0 without lots
    QString sequencia;    // the public body's numbering, as the file has it
    qint64 registro = 0;  // the record's place in the quotation file (the first is 1)
};

// The price of one item row as the rows show it: unit value, brand and total.
struct PrecoItem {
    QString valor, marca, total;
    bool operator==(const PrecoItem&) const = default;
};

// What pricing an item did: the row, and its price before and after.
struct ItemPrecificado {
    int linha = 0;
    PrecoItem antes, depois;
    bool Mudou() const { return antes != depois; }
};

// What the last writing of the proposal (file and pages) did, for whoever turns it into an
// outcome.
struct GeracaoFeita {
    QString arquivoProposta;   // full path; empty when no proposal file was written
    QStringList paginas;       // the pages written and opened
    bool falhouPagina = false; // a page could not be written or opened; its message was shown
    bool falhouArquivo = false; // the proposal file could not be written; its message was shown
};

// A supplier's answer to one quotation: the quotation's header, the supplier, the items
// with the values typed for them, the lots and their confirmed values, the validity and the
// personal data, and where the quotation and the proposal live. The operations on it are
// CargaProposta (load), LotesProposta (open, confirm), ValidacaoProposta (the checks),
// GeracaoProposta (write) and PlanilhaTela (the price spreadsheet); a screen model presents
// it, and the command-line companion uses it without any screen.
//
// The rows are kept as the grids show them (TabelaTexto, with the header row): the item rows
// of a quotation without lots or of the lot opened, the lot list, and the working copy of
// every item of a quotation in lots.
class PropostaCotacao final {
public:
    PropostaCotacao(IdentificacaoFornecedor& identificacao, QString pastaPrograma);
    PropostaCotacao(const PropostaCotacao&) = delete;
    PropostaCotacao& operator=(const PropostaCotacao&) = delete;

    IdentificacaoFornecedor& identificacao;
    QString pastaPrograma;
    QString pastaDocumentos; // the pages and their stylesheet
    QString pastaPadrao;     // where the open dialog starts
    QString pastaDestino;    // where the proposal file goes
    std::function<QDate()> hoje;

    // The quotation's header, as the boxes show it.
    QString cnpjCliente, processo, nomeCliente, dataMovimento, validade;
    QDate dataValidade; // the validity last accepted
    // The supplier who answers.
    bool pessoaJuridica = true;
    QString cnpjFornecedor, cpfFornecedor, razaoSocial;
    DadosPessoaisProposta dados;

    TabelaTexto itens;
    TabelaTexto lotes;
    TabelaTexto copia;

    // The quotation file and what the last pass over it found.
    QString caminhoArquivo;
    int tamRegistro = 9640;
    int tamRegistroCarregado = 9640; // as the last load found it: what the writers expect
    QByteArray ultimoRegistro;
    std::vector<QString> unidades; // each record's unit in full, record 1 first, as loaded
    ImpressaoCotacao impressaoCarga; // the quotation file as the last load read it

    VistaProposta vista = VistaProposta::GradeItens;
    bool comLotes = false;     // the quotation loaded is one in lots
    int loteSelecionado = 0;
    int linhaLote = 0;         // the lot list's row last opened
    QString numeroLote;        // the number of the lot selected, as the list has it
    // The totals as last made: of the item rows, and of the lot last worked on.
    QString total, totalLote;
    // The next key typed into the item rows replaces the cell instead of adding to it.
    bool celulaNova = false;
    bool valoresNaoGravados = false;
    std::optional<CampoProposta> campoPedido; // what the last refusal points at
    GeracaoFeita ultimaGeracao;
    std::optional<PropostaImpressa> ultimaProposta;

    // --- reading ---
    // Item `linha` (1 for the first) of the item rows, or of the working copy.
    ItemProposta Item(int linha) const;
    ItemProposta ItemDaCopia(int linha) const;
    bool LoteNaGrade() const { return loteSelecionado > 0 && vista == VistaProposta::LoteAberto; }
    // How the item rows keep their unit values: three decimals while they hold a lot's items.
    TotaisGrade::Casas CasasDaGrade() const;
    // Some lot holds a value above zero.
    bool ExisteValorLote() const;
    // Some item row holds a unit value that is not zero.
    bool ExisteValorItem() const;
    // Today as the date box shows it, made again only when the day changes.
    const QString& HojeTexto();

    // --- operations of their own ---
    // The grids' columns, emptied.
    void FormataGrades();
    // The supplier identified for the run, with no document of the other person type.
    void PoeFornecedorIdentificado();
    void EscolheTipoPessoa(bool juridica);
    // The header a quotation's records name; another supplier's proposal is said as such.
    void AplicaCabecalho(const CabecalhoCotacao& cabecalho, Interacao& pessoa);
    // Normalises the item rows' values and sums them into `total`; false (the common error
    // box shown, no total) when a total or the sum leaves the money range.
    bool SomaTotal(Interacao& pessoa);
    // Every item row formatted and totalled, then summed.
    bool RecalculaTotais(Interacao& pessoa);
    // Prices item row `linha` of the rows in view: its unit value (the text as the key rules
    // left it) and/or its brand, where given. With `formata` the row is formatted and totalled
    // as leaving it does; without, its total waits for that. Every typed price, Delete and
    // paste come through here; a row outside the items changes nothing.
    ItemPrecificado PrecificaItem(int linha, const std::optional<QString>& valor, const std::optional<QString>& marca,
                                  bool formata = false);
    // The price of item row `linha` as the rows show it now.
    PrecoItem PrecoDaLinha(int linha) const;
    // Puts back a price the row had, exactly (total included): undoing and redoing.
    ItemPrecificado RepoePreco(int linha, const PrecoItem& preco);
    // Nothing of the quotation stays: header, rows, totals, lots.
    void Limpa();

private:
    QDate m_hojeData;
    QString m_hojeTexto;
};
