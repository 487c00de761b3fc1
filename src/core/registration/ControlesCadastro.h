#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The registration screen's controls, each name declared once: the model's state, the
// window's object names and the tests all use these.
namespace ControlesCadastro {

#define MERO_CONTROLE(nome) inline const QString nome = QStringLiteral(#nome)

// Company frame.
MERO_CONTROLE(Txt_RazaoSocial);
MERO_CONTROLE(Txt_NomeFantasia);
MERO_CONTROLE(Chk_EmpresaEstrangeira);
MERO_CONTROLE(Txt_DocEstrangeiro);
MERO_CONTROLE(Lbl_DocumentoEstrangeiro);
// "Tipo de Pessoa".
MERO_CONTROLE(Opt_PessoaFisica);
MERO_CONTROLE(Opt_PessoaJuridica);
MERO_CONTROLE(Msk_CpfFornecedor);
MERO_CONTROLE(Lbl_CPF);
MERO_CONTROLE(Msk_CnpjFornecedor);
MERO_CONTROLE(Lbl_Cnpj);
MERO_CONTROLE(Cmb_UfInsc);
MERO_CONTROLE(Txt_InscricaoEstadual);
MERO_CONTROLE(Lbl_InscricaoEstadual);
// "Arquivos".
MERO_CONTROLE(Cmd_LocalizarArq);
MERO_CONTROLE(Cmd_GerarArq);
// The tab control.
MERO_CONTROLE(Tab_Cadastro);
// Tab 0.
MERO_CONTROLE(Txt_ObjSocial);
MERO_CONTROLE(Txt_Atividade);
MERO_CONTROLE(Cmd_AddAtividade);
MERO_CONTROLE(Grid_Atividade);
MERO_CONTROLE(Cmb_TipLgrFrn);
MERO_CONTROLE(Txt_DesLogradouroFrn);
MERO_CONTROLE(txt_NumeroEndFrn);
MERO_CONTROLE(txt_ComplementoFrn);
MERO_CONTROLE(Txt_BairroFrn);
MERO_CONTROLE(Msk_CepEndFrn);
MERO_CONTROLE(Txt_CidadeFrn);
MERO_CONTROLE(Cmb_UfFRN);
MERO_CONTROLE(txt_Fone1Frn);
MERO_CONTROLE(txt_Fone2Frn);
MERO_CONTROLE(Txt_FaxFrn);
MERO_CONTROLE(txt_ContatoFrn);
MERO_CONTROLE(Txt_EmailFrn);
MERO_CONTROLE(Txt_HomePageFrn);
MERO_CONTROLE(Txt_ObsFrn);
// Tab 1.
MERO_CONTROLE(Cmb_Registro);
MERO_CONTROLE(Txt_NumeroRegistro);
MERO_CONTROLE(Msk_DataRegistro);
MERO_CONTROLE(Chk_MicroEmpresa);
MERO_CONTROLE(Chk_CompanhiaAberta);
MERO_CONTROLE(Frame_ComissaoMobil);
MERO_CONTROLE(Txt_NumeroCVM);
MERO_CONTROLE(Msk_DataCVM);
// The owner entry.
MERO_CONTROLE(Opt_PessoaFisicaProp);
MERO_CONTROLE(Opt_PessoaJuridicaProp);
MERO_CONTROLE(Msk_CpfProp);
MERO_CONTROLE(Lbl_cpfProp);
MERO_CONTROLE(Msk_CnpjProp);
MERO_CONTROLE(Lbl_CnpjProp);
MERO_CONTROLE(Txt_NomeProprietario);
MERO_CONTROLE(Txt_NacionalidadePro);
MERO_CONTROLE(Frame_PessFisicaPro);
MERO_CONTROLE(Txt_RgProprietario);
MERO_CONTROLE(Txt_OrgExpProp);
MERO_CONTROLE(Cmb_EstadoCivil);
MERO_CONTROLE(Cmb_TipoLogradouroProp);
MERO_CONTROLE(Txt_LogradouroProprietario);
MERO_CONTROLE(TxT_NroEndPrp);
MERO_CONTROLE(Txt_BairroProprietario);
MERO_CONTROLE(Txt_CidadeSocio);
MERO_CONTROLE(Cmb_UfProprietario);
MERO_CONTROLE(Txt_ComplementoPrp);
MERO_CONTROLE(Msk_CepProprietario);
MERO_CONTROLE(Cmb_tipoParticipacao);
MERO_CONTROLE(Cmd_InserePrp);
MERO_CONTROLE(Grid_Proprietario);
// The folder panel.
MERO_CONTROLE(Frame_Diretorio);
MERO_CONTROLE(Cmd_ConfirmarDiretorio);

#undef MERO_CONTROLE

// The boxes that take typing or a choice, each with the width of its field in the
// registration record (0: a masked box or a list box, limited by its mask or its list).
struct Caixa {
    const QString& nome;
    int limite;
};
const std::vector<Caixa>& Caixas();

// Every control of the screen, for EstadoControles::Declara.
QStringList Todos();

} // namespace ControlesCadastro
