/*
 * Moves a registration between the screen and its file. Reading goes from the chosen path to
 * LeArquivoCadastro, which parses the whole file, resets the screen and lets MostraDados fill it.
 * Writing goes through GeraArquivoCadastro: Valida checks the screen and puts its completions
 * there, DadosDaTela makes the value, and the screen is reset once the file is written.
 * CamposControles pairs fields with boxes for collecting the value and for finding the box of a
 * failed field. Dir_Arquivo's folder becomes the current one when a generation goes ahead.
 */
#include "core/registration/TelaCadastro.h"

#include "core/registration/ArquivoCadastro.h"
#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/registration/ValidacaoCadastro.h"
#include "core/common/Avisos.h"
#include "core/common/Mascaras.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

// The registration value and the screen: the value the screen's boxes and lists make, the
// screen filled from one read back, and the commands that check and write it.

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

// The supplier part's fields that a box, a masked box or a list box holds as it is. The
// document, the flags and the street type have rules of their own.
struct CampoControle {
    CampoCadastro campo;
    ControleCadastro controle;
};
// DadosDaTela stores every pair listed here, so adding one is enough to have a box collected. It
// is not enough to have it shown: MostraDados names its fields itself, because their order
// matters. The table is built on the first call.
const std::vector<CampoControle>& CamposControles()
{
    static const std::vector<CampoControle> tabela = {
        {CampoCadastro::RazaoSocial, Txt_RazaoSocial},
        {CampoCadastro::NomeFantasia, Txt_NomeFantasia},
        {CampoCadastro::DocEstrangeiro, Txt_DocEstrangeiro},
        {CampoCadastro::UfInscricao, Cmb_UfInsc},
        {CampoCadastro::InscricaoEstadual, Txt_InscricaoEstadual},
        {CampoCadastro::ObjetoSocial, Txt_ObjSocial},
        {CampoCadastro::TipoLogradouro, Cmb_TipLgrFrn},
        {CampoCadastro::Logradouro, Txt_DesLogradouroFrn},
        {CampoCadastro::NumeroEndereco, txt_NumeroEndFrn},
        {CampoCadastro::Complemento, txt_ComplementoFrn},
        {CampoCadastro::Bairro, Txt_BairroFrn},
        {CampoCadastro::Cep, Msk_CepEndFrn},
        {CampoCadastro::Cidade, Txt_CidadeFrn},
        {CampoCadastro::Uf, Cmb_UfFRN},
        {CampoCadastro::Fone1, txt_Fone1Frn},
        {CampoCadastro::Fone2, txt_Fone2Frn},
        {CampoCadastro::Fax, Txt_FaxFrn},
        {CampoCadastro::Contato, txt_ContatoFrn},
        {CampoCadastro::Email, Txt_EmailFrn},
        {CampoCadastro::HomePage, Txt_HomePageFrn},
        {CampoCadastro::Observacao, Txt_ObsFrn},
        {CampoCadastro::TipoRegistro, Cmb_Registro},
        {CampoCadastro::NumeroRegistro, Txt_NumeroRegistro},
        {CampoCadastro::DataRegistro, Msk_DataRegistro},
        {CampoCadastro::NumeroCVM, Txt_NumeroCVM},
        {CampoCadastro::DataCVM, Msk_DataCVM},
    };
    return tabela;
}


} // namespace

// --- the registration file ---

ResultadoComando TelaCadastro::LeArquivoCadastro(const QString& pasta, const QString& nomeArquivo)
{
    Evento e(*this);
    // The file is parsed completely before the screen is touched, so the decisions below rest on a
    // finished result.
    const LeituraCadastro l = LeDadosCadastro(QDir(pasta).filePath(nomeArquivo));
    // Calling this shows the error box as well as building the result, so each path calls it once,
    // as it returns.
    const auto falhou = [&] {
        AvisoDadosInconsistentes(m_interacao);
        return ResultadoComando{ResultadoComando::Desfecho::Falhou, QString::fromUtf16(TextoDadosInconsistentes)};
    };
    // A file that cannot be opened stops the reading before the screen is reset.
    if (l.desfecho == LeituraCadastro::Desfecho::Falhou && l.registros == 0) return falhou();

    // The reset comes before the filling because MostraDados appends owners and lines of business
    // to whatever the lists hold.
    Cancelar();
    // What a file put on the screen, whole or in part, is what leaving would lose against.
    const bool mostrou = l.registrosLidos == 0 || MostraDados(l.dados);
    TomaRetrato();
    // A value that fits no control is reported ahead of the file's own outcome, so one message
    // appears. If two records were read and the file then turns out invalid, those two are shown
    // first and the refusal follows.
    if (!mostrou) return falhou();
    if (l.desfecho == LeituraCadastro::Desfecho::Invalido) {
        Mensagem(T::ArquivoInvalido);
        Pede(Cmd_LocalizarArq);
        return {ResultadoComando::Desfecho::Recusado, T::ArquivoInvalido};
    }
    if (l.desfecho == LeituraCadastro::Desfecho::Falhou) return falhou();
    Habilita(Txt_RazaoSocial, true);
    Pede(Txt_RazaoSocial);
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void TelaCadastro::DefineCampo(CampoCadastro campo, const QString& texto)
{
    // A field missing from the table is passed over without notice, so this suits only fields
    // listed there.
    for (const CampoControle& cc : CamposControles())
        if (cc.campo == campo) Define(cc.controle, texto);
}

bool TelaCadastro::MostraDados(const DadosCadastro& d)
{
    const auto campo = [&](CampoCadastro c) -> const QString& { return d.Fornecedor(c); };
    // A masked box holds its displayed text, so the stored value is put through the mask before it
    // is set.
    const auto mascara = [&](ControleCadastro controle, QStringView formato, CampoCadastro c) {
        Define(controle, Mascaras::TextoExibido(formato, campo(c)));
    };
    // Each control takes its value in turn, so those that reset a neighbour come first.
    Define(Txt_RazaoSocial, campo(CampoCadastro::RazaoSocial));
    Define(Txt_NomeFantasia, campo(CampoCadastro::NomeFantasia));
    const bool estrangeira = d.Marcado(CampoCadastro::EmpresaEstrangeira);
    // The tick is set directly, not through its click handler, so the box and label that depend on
    // it are enabled or disabled by hand below.
    m_ctl.Controle(Chk_EmpresaEstrangeira).marcado = estrangeira;
    Habilita(Txt_DocEstrangeiro, estrangeira);
    Habilita(Lbl_DocumentoEstrangeiro, estrangeira);
    Define(Txt_DocEstrangeiro, campo(CampoCadastro::DocEstrangeiro));

    const bool juridica = DocumentoEhCnpj(campo(CampoCadastro::CpfCnpjFornecedor));
    // This writes to the identification object handed to the constructor, not to a copy, and does
    // so before fornecedorLido is emitted.
    m_identificacao.TipoDocumento = juridica ? QStringLiteral("1") : QStringLiteral("2");
    QString documento;
    if (!juridica) {
        EscolhePessoaFisica();
        mascara(Msk_CpfFornecedor, Mascaras::MascaraCpf, CampoCadastro::CpfCnpjFornecedor);
        documento = Texto(Msk_CpfFornecedor);
    } else {
        EscolhePessoaJuridica();
        mascara(Msk_CnpjFornecedor, Mascaras::MascaraCnpj, CampoCadastro::CpfCnpjFornecedor);
        documento = Texto(Msk_CnpjFornecedor);
        // Returning here leaves the remaining controls as the reset left them; LeArquivoCadastro
        // takes the snapshot and then reports the failure. State and registration number are shown
        // for a company only.
        if (!Escolhe(Cmb_UfInsc, campo(CampoCadastro::UfInscricao))) return false;
        Define(Txt_InscricaoEstadual, campo(CampoCadastro::InscricaoEstadual));
    }
    // Emitted in the middle of the filling, once the displayed document is known. A value further
    // down may still be refused, so receiving this signal does not mean the whole file was
    // accepted.
    emit fornecedorLido(campo(CampoCadastro::RazaoSocial), juridica, documento);
    Define(Txt_ObjSocial, campo(CampoCadastro::ObjetoSocial));

    // The list is loaded again before the choice, and a value that cannot be chosen ends the
    // filling.
    CarregaListaLogradouro(Cmb_TipLgrFrn);
    if (!Escolhe(Cmb_TipLgrFrn, campo(CampoCadastro::TipoLogradouro))) return false;
    for (const CampoCadastro c : {CampoCadastro::Logradouro, CampoCadastro::NumeroEndereco, CampoCadastro::Complemento,
                                  CampoCadastro::Bairro})
        DefineCampo(c, campo(c));
    mascara(Msk_CepEndFrn, Mascaras::MascaraCep, CampoCadastro::Cep);
    Define(Txt_CidadeFrn, campo(CampoCadastro::Cidade));
    CarregaListaUF(Cmb_UfFRN);
    if (!Escolhe(Cmb_UfFRN, campo(CampoCadastro::Uf))) return false;
    for (const CampoCadastro c : {CampoCadastro::Fone1, CampoCadastro::Fone2, CampoCadastro::Fax, CampoCadastro::Contato,
                                  CampoCadastro::Email, CampoCadastro::HomePage, CampoCadastro::Observacao})
        DefineCampo(c, campo(c));

    // An empty registration type is accepted and simply leaves nothing chosen, whereas the street
    // type and the states are handed to Escolhe even when empty.
    CarregaListaRegistro(Cmb_Registro);
    if (!campo(CampoCadastro::TipoRegistro).isEmpty() && !Escolhe(Cmb_Registro, campo(CampoCadastro::TipoRegistro)))
        return false;
    Define(Txt_NumeroRegistro, campo(CampoCadastro::NumeroRegistro));
    mascara(Msk_DataRegistro, Mascaras::MascaraData, CampoCadastro::DataRegistro);
    m_ctl.Controle(Chk_MicroEmpresa).marcado = d.Marcado(CampoCadastro::MicroEmpresa);
    // The CVM frame is not shown here; AtualizaDerivados makes it follow this tick.
    m_ctl.Controle(Chk_CompanhiaAberta).marcado = d.Marcado(CampoCadastro::CompanhiaAberta);
    Define(Txt_NumeroCVM, campo(CampoCadastro::NumeroCVM));
    mascara(Msk_DataCVM, Mascaras::MascaraData, CampoCadastro::DataCVM);

    // Rows are appended in the order of the file, after whatever the lists already contain.
    for (const DadosSocio& socio : d.proprietarios) m_proprietarios.AdicionaSocio(socio);
    for (const QString& atividade : d.atividades) m_atividades.AdicionaLinha({atividade});
    return true;
}

DadosCadastro TelaCadastro::DadosDaTela() const
{
    DadosCadastro d;
    d.pessoaJuridica = m_pessoa == Pessoa::Juridica;
    // Masked boxes hand over their displayed text here, punctuation included.
    for (const CampoControle& cc : CamposControles()) d.DefineFornecedor(cc.campo, Texto(cc.controle));
    // The document is kept out of the table because two boxes can hold it; the person type decides
    // which one is read, and the other box is ignored.
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, Texto(d.pessoaJuridica ? Msk_CnpjFornecedor : Msk_CpfFornecedor));
    d.Marca(CampoCadastro::EmpresaEstrangeira, m_ctl.Controle(Chk_EmpresaEstrangeira).marcado);
    d.Marca(CampoCadastro::MicroEmpresa, m_ctl.Controle(Chk_MicroEmpresa).marcado);
    d.Marca(CampoCadastro::CompanhiaAberta, m_ctl.Controle(Chk_CompanhiaAberta).marcado);
    // Row 0 is the heading in both grids, so element 0 of each list comes from row 1.
    for (int linha = 1; linha < m_atividades.Linhas(); ++linha) d.atividades.append(m_atividades.Texto(linha, 0));
    for (int linha = 1; linha < m_proprietarios.Grade().Linhas(); ++linha)
        d.proprietarios.append(m_proprietarios.Socio(linha));
    return d;
}

ControleCadastro TelaCadastro::CaixaDoCampo(CampoCadastro campo) const
{
    switch (campo) {
    case CampoCadastro::CpfCnpjFornecedor: return m_pessoa == Pessoa::Juridica ? Msk_CnpjFornecedor : Msk_CpfFornecedor;
    case CampoCadastro::Atividade: return Txt_Atividade;
    default: break;
    }
    // Owner fields are shown by boxes that belong to the owners' part, so it is asked before the
    // supplier table is searched.
    if (ParteSocio(campo)) return m_proprietarios.CaixaDoCampo(campo);
    for (const CampoControle& cc : CamposControles())
        if (cc.campo == campo) return cc.controle;
    // Reaching this point is undefined behaviour in a release build. A field that a validation may
    // name must therefore have a case above, belong to the owner or be in CamposControles.
    Q_UNREACHABLE();
    return Txt_RazaoSocial;
}

ResultadoComando TelaCadastro::RecusaEtapa(const FalhasCadastro& falhas, Aba aba)
{
    const Destaques::Recusa r = Destaques::DestacaFalhas(
        m_ctl, Destaques::NasCaixas(falhas, [this](CampoCadastro c) { return CaixaDoCampo(c); }));
    // The tab is switched before the focus is requested, because MostraAba asks for a focus of its
    // own. A refusal of the first stage while the second tab is open would otherwise end in
    // Txt_ObjSocial instead of the failed box.
    MostraAba(aba);
    Mensagem(r.texto);
    // A disabled box cannot take the focus, so it is enabled first.
    Habilita(r.lembrada, true);
    Pede(r.lembrada);
    return {ResultadoComando::Desfecho::Recusado, r.texto};
}

ResultadoComando TelaCadastro::Valida(bool& passou)
{
    // Set at the start so that every early return counts as a refusal; it turns true only after
    // both stages.
    passou = false;
    LimpaDestaques();
    // Before the stages: what they accept is written, and a character the file cannot hold
    // would be written as "?".
    const std::vector<Destaques::Falha> foraDoCodigo =
        CaracteresCadastro::Falhas(m_ctl, CaracteresCadastro::CaixasFornecedor());
    if (!foraDoCodigo.empty()) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, foraDoCodigo, T::CaracteresRecusados);
        // These two boxes are the ones taken to be on the second tab. Another box of that tab
        // added to CaixasFornecedor has to be named here too, or its refusal would open the first
        // tab.
        const bool abaUm = r.lembrada == Txt_NumeroRegistro || r.lembrada == Txt_NumeroCVM;
        MostraAba(abaUm ? Aba::InformacoesComplementares : Aba::DadosCadastrais);
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
        Habilita(r.lembrada, true);
        Pede(r.lembrada);
        return ResultadoComando{ResultadoComando::Desfecho::Recusado, r.texto};
    }

    DadosCadastro dados = DadosDaTela();
    // Taken before the stage runs, because the stage may append the line still pending in the box.
    // With 2 lines before and 3 after, the loop below adds just index 2 to the grid.
    const qsizetype atividades = dados.atividades.size();
    const FalhasCadastro primeira = ValidaDadosCadastrais(dados, Texto(Txt_Atividade));
    // What the stage completed shows: the trade name, and the pending line as the current row.
    Define(Txt_NomeFantasia, dados.Fornecedor(CampoCadastro::NomeFantasia));
    for (qsizetype i = atividades; i < dados.atividades.size(); ++i)
        m_atividades.DefineCelulaAtual(m_atividades.AdicionaLinha({dados.atividades[i]}), 0);
    // Tested after the completions are on the screen, so they stay there even when the stage is
    // refused.
    if (!primeira.empty()) return RecusaEtapa(primeira, Aba::DadosCadastrais);

    const FalhasCadastro segunda = ValidaInformacoesComplementares(dados);
    if (!segunda.empty()) {
        // The owners' failure points at the owner's CPF box: the entry starts as "Física".
        for (const FalhaCadastro& f : segunda)
            if (!f.campos.empty() && f.campos.back() == CampoCadastro::DocSocio) m_proprietarios.EscolheFisica();
        // The owner's person type is switched before this call, as the boxes of the failed fields
        // are looked up inside it.
        return RecusaEtapa(segunda, Aba::InformacoesComplementares);
    }
    passou = true;
    return {ResultadoComando::Desfecho::Feito, QString()};
}

ResultadoComando TelaCadastro::GeraArquivoCadastro()
{
    Evento e(*this);
    bool passou = false;
    ResultadoComando validacao = Valida(passou);
    if (!passou) return validacao;

    // The value is made again from the screen, where Valida has put what it completed.
    const DadosCadastro dados = DadosDaTela();
    const QString nome = dados.NomeArquivo();
    // Set once validation has passed but before writing, so the folder stays current even if the
    // write fails.
    m_pastaAtual = m_pastaDiretorio;
    const GravacaoCadastro g = GravaDadosCadastro(m_pastaAtual, nome, dados);
    if (!g.ok) {
        // The file that was there stays as it was; the person learns why nothing was written.
        AvisoDadosInconsistentes(m_interacao, T::QuebraLinha + T::QuebraLinha + g.erro);
        // Returning before Cancelar keeps everything typed on the screen, so the person can try
        // again.
        return {ResultadoComando::Desfecho::Falhou, g.erro};
    }
    const QString texto = T::ArquivoGerado + T::QuebraLinha + T::QuebraLinha + T::NomeDoArquivo + nome +
                          T::QuebraLinha + T::QuebraLinha + T::LocalGerado + T::QuebraLinha +
                          QDir::toNativeSeparators(m_pastaAtual);
    Mensagem(texto);
    Cancelar();
    ResultadoComando r{ResultadoComando::Desfecho::Feito, texto};
    r.arquivos.append(g.caminho);
    return r;
}

ResultadoComando TelaCadastro::ClicaCmd_GerarArq()
{
    Evento e(*this);
    const QString pergunta = T::PerguntaLocal + T::QuebraLinha + T::QuebraLinha + T::LocalAtual +
                             QDir::toNativeSeparators(m_pastaDiretorio);
    // An answer other than "Sim" generates at once in the folder shown. "Sim" just opens the
    // folder panel and ends with Nada; the generation then waits for ClicaCmd_ConfirmarDiretorio.
    if (m_interacao.Pergunta(pergunta, T::Atencao, Botoes::SimNao, Icone::Informacao) != Resposta::Sim)
        return GeraArquivoCadastro();
    m_ctl.Controle(Frame_Diretorio).visivel = true;
    return {ResultadoComando::Desfecho::Nada, QString()};
}

void TelaCadastro::DefinePastaDiretorio(const QString& pasta)
{
    Evento e(*this);
    // Moving through the folder list does not touch m_pastaAtual, which still serves as the
    // starting folder of the open dialog.
    m_pastaDiretorio = pasta;
}

ResultadoComando TelaCadastro::ClicaCmd_ConfirmarDiretorio()
{
    Evento e(*this);
    m_ctl.Controle(Frame_Diretorio).visivel = false;
    // Here the folder becomes current before validation, so the choice is kept even when the
    // registration is refused.
    m_pastaAtual = m_pastaDiretorio;
    return GeraArquivoCadastro();
}

ResultadoComando TelaCadastro::ClicaCmd_LocalizarArq()
{
    Evento e(*this);
    PedidoArquivo pedido;
    pedido.titulo = T::ProcurarArquivos;
    pedido.pastaInicial = m_pastaAtual;
    pedido.filtros = {{T::FiltroLct, QStringLiteral("*.LCT")}, {T::FiltroTodos, QStringLiteral("*.*")}};
    // Registration files are .LCT as quotations are, and live in other folders.
    pedido.tipo = QStringLiteral("cadastro");
    const QString caminho = m_interacao.EscolheArquivoAbrir(pedido);
    if (caminho.isEmpty()) return {ResultadoComando::Desfecho::Nada, QString()};
    // Asked after a file has been chosen, so closing the dialog does not bring up a question about
    // losing data.
    if (!ConfirmaPerda(T::PerguntaOutroArquivo)) return {ResultadoComando::Desfecho::Nada, QString()};
    return LeArquivoEscolhido(caminho);
}

ResultadoComando TelaCadastro::LeArquivoEscolhido(const QString& caminho)
{
    Evento e(*this);
    // QFileInfo splits the path into folder and name, and a relative path is resolved against the
    // process's current directory. No question about unsaved typing is asked here; a caller that
    // needs one asks first, as ClicaCmd_LocalizarArq does.
    const QFileInfo escolhido(caminho);
    return LeArquivoCadastro(escolhido.absolutePath(), escolhido.fileName());
}

