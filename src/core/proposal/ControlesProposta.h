#pragma once

#include <QString>
#include <QStringList>

// The proposal screen's controls the model holds, each name declared once: the model's
// state, the window's object names and the tests all use these.
namespace ControlesProposta {

#define MERO_CONTROLE(nome) inline const QString nome = QStringLiteral(#nome)

// Frames, as the screen lays them out.
MERO_CONTROLE(Frame1);
MERO_CONTROLE(Frame10);
MERO_CONTROLE(Frame11);
MERO_CONTROLE(Frame2);
MERO_CONTROLE(Frame3);
MERO_CONTROLE(Frame4);
MERO_CONTROLE(Frame5);
MERO_CONTROLE(Frame6);
MERO_CONTROLE(Frame7);
MERO_CONTROLE(Frame8);
MERO_CONTROLE(Frame9);
MERO_CONTROLE(FrameDescricao);
MERO_CONTROLE(Frame_Dados);
MERO_CONTROLE(Frame_Diretorio);
MERO_CONTROLE(Frame_Nome);
MERO_CONTROLE(Frm_lote);
// Captions the model writes.
MERO_CONTROLE(Label28);
MERO_CONTROLE(Label29);
MERO_CONTROLE(Label3);
MERO_CONTROLE(Label31);
MERO_CONTROLE(Label32);
MERO_CONTROLE(Label6);
MERO_CONTROLE(Label_RazaoSocial);
MERO_CONTROLE(Label_Total);
MERO_CONTROLE(Label_Total_Gasparzinho);
// Header and supplier boxes.
MERO_CONTROLE(Msk_CnpjCliente);
MERO_CONTROLE(Txt_PrsLct);
MERO_CONTROLE(Msk_DatMovimento);
MERO_CONTROLE(Msk_VldProp);
MERO_CONTROLE(Txt_Nome);
MERO_CONTROLE(Opt_Cnpj);
MERO_CONTROLE(Opt_Cpf);
MERO_CONTROLE(Msk_CnpjFrn);
MERO_CONTROLE(Msk_CpfFrn);
// The personal-data panel (Frame_Dados).
MERO_CONTROLE(Txt_IncEstadual);
MERO_CONTROLE(Txt_Endereco);
MERO_CONTROLE(Txt_CidFrn);
MERO_CONTROLE(Txt_Estado);
MERO_CONTROLE(Msk_TelFrn);
MERO_CONTROLE(Msk_FaxFrn);
MERO_CONTROLE(Txt_Email);
MERO_CONTROLE(Txt_Banco);
MERO_CONTROLE(Txt_Agencia);
MERO_CONTROLE(Txt_Conta);
MERO_CONTROLE(Txt_NomRep);
MERO_CONTROLE(Txt_RgRep);
MERO_CONTROLE(Txt_OrgaoExp);
MERO_CONTROLE(Txt_EstadoCivil);
MERO_CONTROLE(Txt_Nacionalidade);
MERO_CONTROLE(Msk_CpfRep);
MERO_CONTROLE(Txt_EmailRep);
// The description panel.
MERO_CONTROLE(TextDescricao);
MERO_CONTROLE(Cmd_FecharDescricao);
// The grids (focus only: their cells are tables of their own).
MERO_CONTROLE(Grid_DadosArq);
MERO_CONTROLE(Grid_Atualizacao);

#undef MERO_CONTROLE

// Every control above, for EstadoControles::Declara.
QStringList Todos();

// The quotation's own header boxes: filled from the file, never typed. The proposal file
// keeps the quotation's key, so an edited box would only make the screen disagree with
// what is written.
QStringList DaCotacao();

} // namespace ControlesProposta
