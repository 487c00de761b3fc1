/*
 * Supplies the run-time facts about the screen's controls: which boxes take input, how long their
 * text may be, and the widget name of each control. The names are generated from the same macro
 * list as the enum, while the limits are a table kept by hand.
 */
#include "core/registration/ControlesCadastro.h"

#include <iterator>

namespace ControlesCadastro {

const std::vector<Caixa>& Caixas()
{
    // The limits repeat widths from the record's table, such as 500 for Txt_ObjSocial and for the
    // field ObjetoSocial, so a width changed there has to be changed here too.
    static const std::vector<Caixa> caixas = {
        {Txt_RazaoSocial, 60},          {Txt_NomeFantasia, 60},        {Txt_DocEstrangeiro, 30},
        {Msk_CpfFornecedor, 0},         {Msk_CnpjFornecedor, 0},       {Cmb_UfInsc, 0},
        {Txt_InscricaoEstadual, 20},    {Txt_ObjSocial, 500},          {Txt_Atividade, 40},
        {Cmb_TipLgrFrn, 0},             {Txt_DesLogradouroFrn, 40},    {txt_NumeroEndFrn, 6},
        {txt_ComplementoFrn, 40},       {Txt_BairroFrn, 40},           {Msk_CepEndFrn, 0},
        {Txt_CidadeFrn, 40},            {Cmb_UfFRN, 0},                {txt_Fone1Frn, 15},
        {txt_Fone2Frn, 15},             {Txt_FaxFrn, 15},              {txt_ContatoFrn, 40},
        {Txt_EmailFrn, 100},            {Txt_HomePageFrn, 100},        {Txt_ObsFrn, 50},
        {Cmb_Registro, 0},              {Txt_NumeroRegistro, 20},      {Msk_DataRegistro, 0},
        {Txt_NumeroCVM, 20},            {Msk_DataCVM, 0},              {Msk_CpfProp, 0},
        {Msk_CnpjProp, 0},              {Txt_NomeProprietario, 120},   {Txt_NacionalidadePro, 50},
        {Txt_RgProprietario, 20},       {Txt_OrgExpProp, 40},          {Cmb_EstadoCivil, 0},
        {Cmb_TipoLogradouroProp, 0},    {Txt_LogradouroProprietario, 40}, {TxT_NroEndPrp, 10},
        {Txt_BairroProprietario, 40},   {Txt_CidadeSocio, 40},         {Cmb_UfProprietario, 0},
        {Txt_ComplementoPrp, 40},       {Msk_CepProprietario, 0},      {Cmb_tipoParticipacao, 0},
    };
    return caixas;
}

int Limite(ControleCadastro controle)
{
    for (const Caixa& c : Caixas())
        if (c.nome == controle) return c.limite;
    // A caller cannot tell from 0 alone whether the control is a masked or list box or is not in
    // the table.
    return 0;
}

QString Nome(ControleCadastro controle)
{
// Turns each entry of the control list into its own spelling, in enum order, which lets the enum
// value serve as the index below.
#define MERO_CONTROLE(nome) QStringLiteral(#nome),
    static const QString nomes[] = {MERO_CONTROLES_CADASTRO(MERO_CONTROLE)};
#undef MERO_CONTROLE
    static_assert(std::size(nomes) == size_t(Quantos));
    return nomes[int(controle)];
}

} // namespace ControlesCadastro
