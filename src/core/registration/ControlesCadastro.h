#pragma once

#include "core/common/EstadoControles.h"

#include <QString>
#include <vector>

// The registration screen's controls, each declared once, here: the model's state is
// indexed by them, the window names its widgets after them and the tests use them. A
// control the list does not hold does not compile.
#define MERO_CONTROLES_CADASTRO(X) \
    /* Company frame. */ \
    X(Txt_RazaoSocial) \
    X(Txt_NomeFantasia) \
    X(Chk_EmpresaEstrangeira) \
    X(Txt_DocEstrangeiro) \
    X(Lbl_DocumentoEstrangeiro) \
    /* "Tipo de Pessoa". */ \
    X(Opt_PessoaFisica) \
    X(Opt_PessoaJuridica) \
    X(Msk_CpfFornecedor) \
    X(Lbl_CPF) \
    X(Msk_CnpjFornecedor) \
    X(Lbl_Cnpj) \
    X(Cmb_UfInsc) \
    X(Txt_InscricaoEstadual) \
    X(Lbl_InscricaoEstadual) \
    /* "Arquivos". */ \
    X(Cmd_LocalizarArq) \
    X(Cmd_GerarArq) \
    /* The tab control. */ \
    X(Tab_Cadastro) \
    /* Tab 0. */ \
    X(Txt_ObjSocial) \
    X(Txt_Atividade) \
    X(Cmd_AddAtividade) \
    X(Grid_Atividade) \
    X(Cmb_TipLgrFrn) \
    X(Txt_DesLogradouroFrn) \
    X(txt_NumeroEndFrn) \
    X(txt_ComplementoFrn) \
    X(Txt_BairroFrn) \
    X(Msk_CepEndFrn) \
    X(Txt_CidadeFrn) \
    X(Cmb_UfFRN) \
    X(txt_Fone1Frn) \
    X(txt_Fone2Frn) \
    X(Txt_FaxFrn) \
    X(txt_ContatoFrn) \
    X(Txt_EmailFrn) \
    X(Txt_HomePageFrn) \
    X(Txt_ObsFrn) \
    /* Tab 1. */ \
    X(Cmb_Registro) \
    X(Txt_NumeroRegistro) \
    X(Msk_DataRegistro) \
    X(Chk_MicroEmpresa) \
    X(Chk_CompanhiaAberta) \
    X(Frame_ComissaoMobil) \
    X(Txt_NumeroCVM) \
    X(Msk_DataCVM) \
    /* The owner entry. */ \
    X(Opt_PessoaFisicaProp) \
    X(Opt_PessoaJuridicaProp) \
    X(Msk_CpfProp) \
    X(Lbl_cpfProp) \
    X(Msk_CnpjProp) \
    X(Lbl_CnpjProp) \
    X(Txt_NomeProprietario) \
    X(Txt_NacionalidadePro) \
    X(Frame_PessFisicaPro) \
    X(Txt_RgProprietario) \
    X(Txt_OrgExpProp) \
    X(Cmb_EstadoCivil) \
    X(Cmb_TipoLogradouroProp) \
    X(Txt_LogradouroProprietario) \
    X(TxT_NroEndPrp) \
    X(Txt_BairroProprietario) \
    X(Txt_CidadeSocio) \
    X(Cmb_UfProprietario) \
    X(Txt_ComplementoPrp) \
    X(Msk_CepProprietario) \
    X(Cmb_tipoParticipacao) \
    X(Cmd_InserePrp) \
    X(Cmd_RemoverPrp) \
    X(Grid_Proprietario) \
    /* The folder panel. */ \
    X(Frame_Diretorio) \
    X(Cmd_ConfirmarDiretorio)

enum class ControleCadastro : int {
#define MERO_CONTROLE(nome) nome,
    MERO_CONTROLES_CADASTRO(MERO_CONTROLE)
#undef MERO_CONTROLE
};

namespace ControlesCadastro {

#define MERO_CONTROLE(nome) inline constexpr ControleCadastro nome = ControleCadastro::nome;
MERO_CONTROLES_CADASTRO(MERO_CONTROLE)
#undef MERO_CONTROLE

#define MERO_CONTROLE(nome) +1
inline constexpr int Quantos = 0 MERO_CONTROLES_CADASTRO(MERO_CONTROLE);
#undef MERO_CONTROLE

// The object name of the control's widget ("Txt_RazaoSocial").
QString Nome(ControleCadastro controle);

// The boxes that take typing or a choice, each with the width of its field in the
// registration record (0: a masked box or a list box, limited by its mask or its list).
struct Caixa {
    ControleCadastro nome;
    int limite;
};
const std::vector<Caixa>& Caixas();
// The width of a box's field (0 for any other control).
int Limite(ControleCadastro controle);

} // namespace ControlesCadastro

// What the registration screen holds of each of its controls.
using EstadoCadastro = EstadoControlesTipados<ControleCadastro, ControlesCadastro::Quantos>;
