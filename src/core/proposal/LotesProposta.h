#pragma once

#include <QString>
#include <functional>
#include <vector>

class Interacao;
class PropostaCotacao;
class TabelaTexto;
class ValidacaoProposta;
struct LoteLido;
struct ResultadoLotes;
struct ResultadoCarga;

// The working-copy row of row `linhaItem` of a lot's item grid; 0 when there is none. Row n
// of the copy is record n of the file, and the item grid keeps the record's number: the
// record's place in the file finds it, whatever its SeqRegistro holds (blank, or another
// numbering of the public body's), as long as the copy puts it in the same lot.
int LinhaDaCopia(const TabelaTexto& itens, int linhaItem, const TabelaTexto& copia);
// The values confirmed earlier (unit value, brand, total) over a lot's items as the file
// gave them, in rows [primeira, fim) (fim < 0: to the grid's end).
void PoeValoresConfirmados(TabelaTexto& itens, const TabelaTexto& copia, int primeira = 1, int fim = -1);

// A lot as an import leaves it, worked out apart before anything on the screen changes.
struct LoteImportado {
    int linhaLista = 0;             // its row in the lot list
    const LoteLido* lido = nullptr; // its items and header as the quotation holds them
    // Opening it would already have found its confirmed values past what can be held.
    bool somaAoAbrirFalhou = false;
    QString total;                  // the lot's total with four decimals
    bool guardado = false;          // the total is above zero: the values are kept
    struct Linha {
        int copia = 0; // row of the working copy
        QString valor, marca, total;
    };
    std::vector<Linha> linhas;      // the lot's rows that reach the copy, when kept
};

// The lots of a proposal: opening a lot of the list, restoring the values confirmed earlier
// into its items, confirming it back into the working copy and the lot list, and keeping
// the lots an import worked out. `ocupado` shows and hides the busy indicator around the
// long copies (nothing to do without a screen).
class LotesProposta final {
public:
    LotesProposta(PropostaCotacao& proposta, Interacao& pessoa, ValidacaoProposta& validacao,
                  std::function<void(bool)> ocupado = {})
        : m_proposta(proposta), m_pessoa(pessoa), m_validacao(validacao), m_ocupado(std::move(ocupado))
    {
    }
    LotesProposta(const LotesProposta&) = delete;
    LotesProposta& operator=(const LotesProposta&) = delete;

    // False when that row holds no lot.
    bool Abre(int linha);
    void Carrega();
    void Restaura();
    void Atualiza();
    void Confirma();
    void GuardaEVolta();
    // The lots of an import, in the lot list's order: their values go straight into the
    // working copy and the list, and the proposal ends as opening, filling and confirming
    // each would leave it, with the same messages on the way.
    void GuardaImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura);
    // Told as the open lot is left, while its items are still in the item rows: `guardou`
    // when its values went to the working copy and the list, false when they were dropped.
    std::function<void(bool guardou)> aoSair;

private:
    bool MostraVistaLote(int linha);
    void MostraLoteCarregado(const ResultadoCarga& r);
    int LinhaDoLoteSelecionado() const;
    void VistaListaLotes();
    // The open lot's total as its items' totals make it, with four decimals; empty when
    // it leaves the money range.
    QString TotalDoLote() const;
    // Atualiza and GuardaEVolta with that total already summed.
    void AtualizaCom(const QString& total);
    void GuardaEVoltaCom(const QString& total);

    void Ocupado(bool mostrar)
    {
        if (m_ocupado) m_ocupado(mostrar);
    }

    PropostaCotacao& m_proposta;
    Interacao& m_pessoa;
    ValidacaoProposta& m_validacao;
    std::function<void(bool)> m_ocupado;
};
