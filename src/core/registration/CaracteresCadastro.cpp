/*
 * Finds the text boxes whose content cannot be stored in the registration file's code page and
 * words a refusal for each. A caller picks a list of boxes, the supplier's or the owner entry's,
 * and passes it with the screen's state to Falhas, which checks each text and names the box
 * through NomeCaixa. The lists and the name table are built on first use and then shared.
 */
#include "core/registration/CaracteresCadastro.h"

#include "core/registration/ControlesCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/CodigoPagina.h"

#include <QHash>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace CaracteresCadastro {

QString NomeCaixa(ControleCadastro caixa)
{
    // Joins a label and its frame, for labels that would not tell the user which box is meant.
    const auto em = [](const QString& rotulo, const QString& quadro) { return QStringLiteral("%1 (%2)").arg(rotulo, quadro); };
    static const QHash<ControleCadastro, QString> nomes = {
        {Txt_RazaoSocial, T::RazaoSocial},
        {Txt_NomeFantasia, T::NomeFantasia},
        {Txt_DocEstrangeiro, em(T::Documento, T::EmpresaEstrangeira)},
        {Txt_InscricaoEstadual, T::InscricaoEstadual},
        {Txt_ObjSocial, T::ObjetoSocial},
        {Txt_Atividade, T::Atividade},
        {Txt_DesLogradouroFrn, T::Logradouro},
        {txt_NumeroEndFrn, em(T::Numero, T::EnderecoCompleto)},
        {txt_ComplementoFrn, T::Complemento},
        {Txt_BairroFrn, T::Bairro},
        {Txt_CidadeFrn, T::Cidade},
        {txt_Fone1Frn, em(T::Telefones, T::Primeiro)},
        {txt_Fone2Frn, em(T::Telefones, T::Segundo)},
        {Txt_FaxFrn, T::Fax},
        {txt_ContatoFrn, T::Contato},
        {Txt_EmailFrn, T::Email},
        {Txt_HomePageFrn, T::HomePage},
        {Txt_ObsFrn, T::Observacao},
        {Txt_NumeroRegistro, em(T::Numero, T::RegistroOrgao)},
        {Txt_NumeroCVM, em(T::Numero, T::RegistroCvm)},
        {Txt_NomeProprietario, T::Nome},
        {Txt_NacionalidadePro, T::Nacionalidade},
        {Txt_RgProprietario, T::Rg},
        {Txt_OrgExpProp, T::OrgExp},
        {Txt_LogradouroProprietario, T::Logradouro},
        {TxT_NroEndPrp, T::Numero},
        {Txt_BairroProprietario, T::Bairro},
        {Txt_CidadeSocio, T::Cidade},
        {Txt_ComplementoPrp, T::Complemento},
    };
    // A box without an entry falls back to its widget name, so a box added to either list below
    // needs an entry above for the message to show a screen label.
    return nomes.value(caixa, Nome(caixa));
}

// Only free-text boxes are listed; masked boxes and list boxes are left out, here and in
// CaixasSocio.
const std::vector<ControleCadastro>& CaixasFornecedor()
{
    static const std::vector<ControleCadastro> caixas = {
        Txt_RazaoSocial,    Txt_NomeFantasia, Txt_DocEstrangeiro, Txt_InscricaoEstadual, Txt_ObjSocial,
        Txt_DesLogradouroFrn, txt_NumeroEndFrn, txt_ComplementoFrn, Txt_BairroFrn,     Txt_CidadeFrn,
        txt_Fone1Frn,       txt_Fone2Frn,     Txt_FaxFrn,         txt_ContatoFrn,        Txt_EmailFrn,
        Txt_HomePageFrn,    Txt_ObsFrn,       Txt_Atividade,      Txt_NumeroRegistro,    Txt_NumeroCVM,
    };
    return caixas;
}

const std::vector<ControleCadastro>& CaixasSocio()
{
    static const std::vector<ControleCadastro> caixas = {
        Txt_NomeProprietario, Txt_NacionalidadePro,   Txt_RgProprietario, Txt_OrgExpProp,   Txt_LogradouroProprietario,
        TxT_NroEndPrp,        Txt_BairroProprietario, Txt_CidadeSocio,    Txt_ComplementoPrp,
    };
    return caixas;
}

// The failures come in the order of the list passed in, at most one per box, and an empty result
// means that no listed box was refused.
std::vector<Destaques::Falha> Falhas(const EstadoCadastro& controles, const std::vector<ControleCadastro>& caixas)
{
    std::vector<Destaques::Falha> falhas;
    for (ControleCadastro caixa : caixas) {
        const QString fora = CodigoPagina::CaractereForaDoCodigo(controles.Controle(caixa).texto);
        // The control goes along with the message, so the failure identifies the box as well as
        // describing it.
        if (!fora.isEmpty()) falhas.push_back({T::CaractereForaDoCodigo.arg(NomeCaixa(caixa), fora), {caixa}});
    }
    return falhas;
}

} // namespace CaracteresCadastro
