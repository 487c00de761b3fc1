#pragma once

#include "core/common/EstadoControles.h"

#include <QString>
#include <QStringList>
#include <array>

// The proposal screen's controls, each declared once, here: the model's state is indexed by
// them, the window names its widgets after them and the tests use them. A control the list
// does not hold does not compile.
#define MERO_CONTROLES_PROPOSTA(X) \
    /* Frames, as the screen lays them out. */ \
    X(Frame1) \
    X(Frame10) \
    X(Frame11) \
    X(Frame2) \
    X(Frame3) \
    X(Frame4) \
    X(Frame5) \
    X(Frame6) \
    X(Frame7) \
    X(Frame8) \
    X(Frame9) \
    X(FrameDescricao) \
    X(Frame_Dados) \
    X(Frame_Diretorio) \
    X(Frame_Nome) \
    X(Frm_lote) \
    /* Captions the model writes. */ \
    X(Label28) \
    X(Label29) \
    X(Label3) \
    X(Label31) \
    X(Label32) \
    X(Label6) \
    X(Label_RazaoSocial) \
    X(Label_Total) \
    X(Label_Total_Gasparzinho) \
    /* Header and supplier boxes. */ \
    X(Msk_CnpjCliente) \
    X(Txt_PrsLct) \
    X(Msk_DatMovimento) \
    X(Msk_VldProp) \
    X(Txt_Nome) \
    X(Opt_Cnpj) \
    X(Opt_Cpf) \
    X(Msk_CnpjFrn) \
    X(Msk_CpfFrn) \
    /* The personal-data panel (Frame_Dados). */ \
    X(Txt_IncEstadual) \
    X(Txt_Endereco) \
    X(Txt_CidFrn) \
    X(Txt_Estado) \
    X(Msk_TelFrn) \
    X(Msk_FaxFrn) \
    X(Txt_Email) \
    X(Txt_Banco) \
    X(Txt_Agencia) \
    X(Txt_Conta) \
    X(Txt_NomRep) \
    X(Txt_RgRep) \
    X(Txt_OrgaoExp) \
    X(Txt_EstadoCivil) \
    X(Txt_Nacionalidade) \
    X(Msk_CpfRep) \
    X(Txt_EmailRep) \
    /* The description panel. */ \
    X(TextDescricao) \
    X(Cmd_FecharDescricao) \
    /* The grids (focus only: their cells are tables of their own). */ \
    X(Grid_DadosArq) \
    X(Grid_Atualizacao) \
    X(Gasparzinho) \
    /* Buttons and the folder panel: the model keeps them shown and enabled. */ \
    X(Cmd_LocalizarArq) \
    X(Cmd_GerarArq) \
    X(Cmd_CadastroFornecedor) \
    X(Cmd_CadDados) \
    X(Command2) \
    X(Cmd_Voltar) \
    X(Cmd_FecharDiretorio) \
    X(PainelDiretorio) \
    X(Drive1) \
    X(Dir1)

enum class ControleProposta : int {
#define MERO_CONTROLE(nome) nome,
    MERO_CONTROLES_PROPOSTA(MERO_CONTROLE)
#undef MERO_CONTROLE
};

namespace ControlesProposta {

#define MERO_CONTROLE(nome) inline constexpr ControleProposta nome = ControleProposta::nome;
MERO_CONTROLES_PROPOSTA(MERO_CONTROLE)
#undef MERO_CONTROLE

#define MERO_CONTROLE(nome) +1
inline constexpr int Quantos = 0 MERO_CONTROLES_PROPOSTA(MERO_CONTROLE);
#undef MERO_CONTROLE

// The object name of the control's widget ("Msk_VldProp").
QString Nome(ControleProposta controle);

// The quotation's own header boxes: filled from the file, never typed. The proposal file
// keeps the quotation's key, so an edited box would only make the screen disagree with
// what is written.
inline constexpr std::array<ControleProposta, 3> DaCotacao = {Msk_CnpjCliente, Txt_PrsLct, Txt_Nome};

} // namespace ControlesProposta

// What the proposal screen holds of each of its controls, by control.
class EstadoProposta final {
public:
    using Tipados = EstadoControlesTipados<ControleProposta, ControlesProposta::Quantos>;

    EstadoControle& operator[](ControleProposta c) { return m_estado.Controle(c); }
    const EstadoControle& operator[](ControleProposta c) const { return m_estado.Controle(c); }

    const QString& Texto(ControleProposta c) const { return m_estado.Controle(c).texto; }
    void DefineTexto(ControleProposta c, const QString& texto) { m_estado.Controle(c).texto = texto; }
    bool Visivel(ControleProposta c) const { return m_estado.Controle(c).visivel; }
    void DefineVisivel(ControleProposta c, bool visivel) { m_estado.Controle(c).visivel = visivel; }
    bool Habilitado(ControleProposta c) const { return m_estado.Controle(c).habilitado; }
    void DefineHabilitado(ControleProposta c, bool habilitado) { m_estado.Controle(c).habilitado = habilitado; }
    bool Marcado(ControleProposta c) const { return m_estado.Controle(c).marcado; }
    void DefineMarcado(ControleProposta c, bool marcado) { m_estado.Controle(c).marcado = marcado; }

    // For the window's mirror, which shows every control by its value.
    const Tipados& Tipado() const { return m_estado; }

private:
    Tipados m_estado;
};
