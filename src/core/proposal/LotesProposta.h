#pragma once

struct LoteLido;
struct ResultadoLotes;
struct ResultadoCarga;
class TelaProposta;

// The proposal screen's lots: opening a lot of the list (read alone or along with others),
// restoring the values confirmed earlier into its items, confirming it back into the working
// copy and the lot list, and whether any lot holds a value. The screen keeps the state (the
// three grids, the lot opened, the view) and opens the event; these read and change it.
class LotesProposta final {
public:
    explicit LotesProposta(TelaProposta& tela) : m_tela(tela) {}
    LotesProposta(const LotesProposta&) = delete;
    LotesProposta& operator=(const LotesProposta&) = delete;

    void Abre(int linha);
    void AbreLido(int linha, const LoteLido& lido, const ResultadoLotes& leitura);
    void Carrega();
    void Restaura();
    void Atualiza();
    void Confirma();
    void GuardaEVolta();
    bool ExisteValor() const;

private:
    bool MostraVistaLote(int linha);
    void MostraLoteCarregado(const ResultadoCarga& r);
    int LinhaDoLoteSelecionado() const;
    int LinhaNaCopia(int linhaItem) const;
    void VistaListaLotes();

    TelaProposta& m_tela;
};
