#include "core/proposal/GeracaoProposta.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/GravadorProposta.h"
#include "core/proposal/PreparoDocumento.h"
#include "core/proposal/PublicacaoDocumento.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/ValidacaoProposta.h"
#include "core/document/TextosImpressao.h"
#include "core/common/Avisos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/GravacaoConjunta.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"
#include "core/exchange/ConferenciaCotacao.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/RegistroItem.h"
#include "core/document/GeracaoDocumento.h"
#include "core/document/PaginaProposta.h"

#include <QDir>
#include <QRegularExpression>

using namespace TextosProposta;

namespace C = ControlesProposta;
using D = ResultadoComando::Desfecho;

namespace {

// The proposal file takes its place first, the stylesheet and the pages after it: a program
// stopped in between leaves the new file beside the old pages, never pages with prices that
// the file sent to the public body does not carry.
constexpr int OrdemArquivo = 0;
constexpr int OrdemPaginas = 1;

} // namespace

ResultadoComando GeracaoProposta::GeraArquivo()
{
    TelaProposta& tela = m_tela;
    ValidacaoProposta& validacao = tela.m_validacao;
    tela.m_ultimaGeracao = {};
    if (!tela.RecalculaTotais()) return tela.Resultado(D::Recusado);
    if (!validacao.SemZerados() || !validacao.Validade() || !validacao.DataMovimento())
        return tela.Resultado(D::Recusado);
    const bool lote = tela.m_vista == VistaProposta::ListaLotes;
    if (!validacao.TotaisNoLimite(lote)) return tela.Resultado(D::Recusado);
    GeraDocumentoEArquivo(lote);
    return tela.ResultadoGeracaoArquivo();
}

ResultadoComando GeracaoProposta::Salva()
{
    TelaProposta& tela = m_tela;
    ValidacaoProposta& validacao = tela.m_validacao;
    tela.m_ultimaGeracao = {};
    if (!tela.RecalculaTotais()) return tela.Resultado(D::Recusado);
    if (!validacao.SemZerados() || !validacao.Validade()) return tela.Resultado(D::Recusado);
    if (tela.m_loteSelecionado == 0) {
        if (!validacao.TotaisNoLimite(false)) return tela.Resultado(D::Recusado);
        GeraDocumentoEArquivo(false);
    } else if (tela.m_vista != VistaProposta::ListaLotes) {
        // The open lot is confirmed (its question answered); no file is written.
        tela.ConfirmaLote();
        return tela.Resultado(D::Nada);
    } else {
        if (!validacao.TotaisNoLimite(true)) return tela.Resultado(D::Recusado);
        GeraDocumentoEArquivo(true);
    }
    return tela.ResultadoGeracaoArquivo();
}

ResultadoComando GeracaoProposta::Imprime()
{
    TelaProposta& tela = m_tela;
    tela.m_ultimaGeracao = {};
    if (!tela.RecalculaTotais()) return tela.Resultado(D::Recusado);
    GeraDocumento(true);
    ResultadoComando r = tela.Resultado(tela.m_ultimaGeracao.falhouPagina       ? D::Falhou
                                        : tela.m_ultimaGeracao.paginas.isEmpty() ? D::Nada
                                                                                 : D::Feito);
    r.arquivos = tela.m_ultimaGeracao.paginas;
    return r;
}

std::optional<PropostaImpressa> GeracaoProposta::Visualiza()
{
    TelaProposta& tela = m_tela;
    GeraDocumento(false);
    if (!tela.m_ultimaProposta && tela.m_itens.LinhasItens() == 0 && tela.m_copia.LinhasItens() == 0)
        tela.Mensagem(TextosImpressao::SemProposta, TextosImpressao::TituloAviso, Icone::Informacao);
    return tela.m_ultimaProposta;
}

// The process number and year come from the public body's file and become part of a file
// name: only digits may get there.
bool GeracaoProposta::VerificaProcesso(QString& nomeArquivo)
{
    TelaProposta& tela = m_tela;
    static const QRegularExpression formato(QStringLiteral("^(\\d{6})/(\\d{4})$"));
    const QString processo = tela.m_ctl.Texto(C::Txt_PrsLct);
    const auto m = formato.match(processo);
    if (!m.hasMatch()) {
        tela.Mensagem(ProcessoInvalido.arg(processo), Atencao, Icone::Erro);
        return false;
    }
    const bool juridica = tela.m_ctl.Marcado(C::Opt_Cnpj);
    nomeArquivo = DocumentoContribuinte::Caracteres(juridica, tela.m_ctl.Texto(juridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn)) +
                  m.captured(2) + m.captured(1) +
                  QStringLiteral(".LCT");
    return true;
}

void GeracaoProposta::GeraDocumentoEArquivo(bool lote)
{
    TelaProposta& tela = m_tela;
    GravacaoConjunta conjunto;
    const DocumentoPreparado documento = PreparaDocumento(conjunto);
    if (conjunto.Falhou()) {
        tela.m_ultimaGeracao.falhouPagina = true;
        tela.Mensagem(FalhaPaginasProposta.arg(conjunto.Erro()), Atencao, Icone::Erro);
        return;
    }
    Grava(lote, conjunto, &documento);
}

void GeracaoProposta::Grava(bool lote)
{
    GravacaoConjunta conjunto;
    Grava(lote, conjunto, nullptr);
}

// Whatever ends this before the set is put in place (a refusal, a failed write) drops the
// set: the pages prepared with it never replace the old ones.
void GeracaoProposta::Grava(bool lote, GravacaoConjunta& conjunto, const DocumentoPreparado* documento)
{
    TelaProposta& tela = m_tela;
    // The detection again: a quotation that changed on disk since it was loaded (cut
    // shorter, replaced, gone) would lend the proposal records of another length or the
    // fields of another record. Nothing is written from it.
    if (!tela.m_caminhoArquivo.isEmpty()) {
        const ConferenciaCotacao c = ConfereCotacao(tela.m_caminhoArquivo, LayoutPara(tela.m_tamRegistroCarregado == TamRegistroAntigo),
                                                    (lote ? tela.m_copia : tela.m_itens).LinhasItens(), &tela.m_impressaoCarga);
        if (c.aviso) Mostra(tela.m_interacao, *c.aviso);
        if (!c.confere) {
            tela.Mensagem(CotacaoAlterada.arg(QDir::toNativeSeparators(tela.m_caminhoArquivo), c.motivo), Atencao, Icone::Erro);
            return;
        }
        tela.m_tamRegistro = TamRegistro(c.layout);
        if (c.layout == LayoutItem::Atual) tela.m_ultimoRegistro = c.ultimoRegistro;
    }

    if (!tela.m_validacao.DocumentoFornecedor()) return;
    if (!lote && tela.m_itens.LinhasItens() == 0) {
        tela.Mensagem(SemItens, Atencao, Icone::Informacao);
        return;
    }
    if (lote && tela.m_lotes.LinhasItens() == 0) {
        tela.Mensagem(SemItens, Atencao, Icone::Informacao);
        tela.Pede(C::Grid_Atualizacao);
        return;
    }
    if (lote && !tela.ExisteValorLote()) {
        tela.Mensagem(SemValorLote, Atencao, Icone::Informacao);
        return;
    }
    // A total that cannot be held never reaches the file, cut to its field or as zero.
    if (!tela.m_validacao.TotaisNoLimite(lote)) return;
    PedidoProposta pedido;
    if (!VerificaProcesso(pedido.nomeArquivo)) return;
    pedido.tamRegistro = tela.m_tamRegistro;
    pedido.ultimoRegistro = tela.m_ultimoRegistro;
    pedido.pessoaJuridica = tela.m_ctl.Marcado(C::Opt_Cnpj);
    pedido.digitosDocumento = DocumentoContribuinte::Caracteres(
        pedido.pessoaJuridica, tela.m_ctl.Texto(pedido.pessoaJuridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn));
    pedido.pastaDestino = tela.m_pastaDestino;
    tela.m_pastaPadrao = tela.m_pastaDestino;

    TabelaTexto& grade = lote ? tela.m_copia : tela.m_itens;
    grade.ComecaAlteracao();
    const ResultadoGravacao r = lote ? GravaPropostaLotes(pedido, grade, &conjunto, OrdemArquivo)
                                     : GravaPropostaItens(pedido, grade, &conjunto, OrdemArquivo);
    grade.TerminaAlteracao();
    if (!r.ok) {
        if (r.valorRecusado) {
            tela.Mensagem(r.erro, Atencao, Icone::Erro);
        } else {
            tela.m_ultimaGeracao.falhouArquivo = true;
            tela.Mensagem(FalhaGravacao.arg(QDir::toNativeSeparators(tela.m_pastaDestino), r.erro), Atencao, Icone::Erro);
        }
        return;
    }
    if (!conjunto.Conclui()) {
        if (!conjunto.Alterados().contains(r.caminho)) {
            tela.m_ultimaGeracao.falhouArquivo = true;
            tela.Mensagem(FalhaGravacao.arg(QDir::toNativeSeparators(tela.m_pastaDestino), conjunto.Erro()), Atencao,
                          Icone::Erro);
            return;
        }
        // The file is new, its pages are not all: it is told, and the screen keeps the
        // quotation so that Imprimir can write them again.
        tela.m_ultimaGeracao.arquivoProposta = r.caminho;
        tela.m_ultimaGeracao.falhouPagina = true;
        tela.Mensagem(PaginasNaoSubstituidas.arg(QDir::toNativeSeparators(r.caminho), conjunto.Erro()), Atencao,
                      Icone::Erro);
        return;
    }
    tela.m_ultimaGeracao.arquivoProposta = r.caminho;
    if (documento) PublicaDocumento(*documento, true);
    tela.Mensagem(Gerado + QStringLiteral("\r\n") + pedido.nomeArquivo + QStringLiteral("\r\n") + Diretorio +
                      QStringLiteral("\r\n") + QDir::toNativeSeparators(tela.m_pastaDestino),
                  Atencao, Icone::Informacao);
    tela.Cancelar();
}

void GeracaoProposta::GeraDocumento(bool abrePaginas)
{
    TelaProposta& tela = m_tela;
    GravacaoConjunta conjunto;
    const DocumentoPreparado documento = PreparaDocumento(conjunto);
    if (conjunto.Falhou() || !conjunto.Conclui()) {
        tela.m_ultimaGeracao.falhouPagina = true;
        tela.Mensagem(FalhaGravacaoPaginas(conjunto), Atencao, Icone::Erro);
        return;
    }
    PublicaDocumento(documento, abrePaginas);
}

GeracaoProposta::DocumentoPreparado GeracaoProposta::PreparaDocumento(GravacaoConjunta& conjunto)
{
    TelaProposta& tela = m_tela;
    // Pages of an earlier step are not this proposal's: until these are in place there are none.
    tela.m_ultimaProposta.reset();
    DadosDocumentoProposta d;
    d.Txt_PrsLct = tela.m_ctl.Texto(C::Txt_PrsLct);
    d.Txt_Nome = tela.m_ctl.Texto(C::Txt_Nome);
    d.NomeFornecedor = tela.m_identificacao.NomeFornecedor;
    // The validity the box shows now: an earlier quotation's date must not be printed on
    // this one's page. A box that holds no date prints none.
    d.DataValidade = QDate::fromString(tela.m_ctl.Texto(C::Msk_VldProp), QStringLiteral("dd/MM/yyyy"));
    d.Msk_CpfFrn = tela.m_ctl.Texto(C::Msk_CpfFrn);
    d.Msk_CnpjFrn = tela.m_ctl.Texto(C::Msk_CnpjFrn);
    d.Txt_IncEstadual = tela.m_ctl.Texto(C::Txt_IncEstadual);
    d.Txt_CidFrn = tela.m_ctl.Texto(C::Txt_CidFrn);
    d.Txt_Estado = tela.m_ctl.Texto(C::Txt_Estado);
    d.Txt_Endereco = tela.m_ctl.Texto(C::Txt_Endereco);
    d.Msk_TelFrn = tela.m_ctl.Texto(C::Msk_TelFrn);
    d.Msk_FaxFrn = tela.m_ctl.Texto(C::Msk_FaxFrn);
    d.Txt_Email = tela.m_ctl.Texto(C::Txt_Email);
    d.Txt_Banco = tela.m_ctl.Texto(C::Txt_Banco);
    d.Txt_Agencia = tela.m_ctl.Texto(C::Txt_Agencia);
    d.Txt_Conta = tela.m_ctl.Texto(C::Txt_Conta);
    d.Txt_NomRep = tela.m_ctl.Texto(C::Txt_NomRep);
    d.Txt_RgRep = tela.m_ctl.Texto(C::Txt_RgRep);
    d.Txt_OrgaoExp = tela.m_ctl.Texto(C::Txt_OrgaoExp);
    d.Txt_EstadoCivil = tela.m_ctl.Texto(C::Txt_EstadoCivil);
    d.Txt_Nacionalidade = tela.m_ctl.Texto(C::Txt_Nacionalidade);
    d.Msk_CpfRep = tela.m_ctl.Texto(C::Msk_CpfRep);
    d.Txt_EmailRep = tela.m_ctl.Texto(C::Txt_EmailRep);
    d.Observacoes = ObservacoesDaCotacao();

    tela.m_itens.ComecaAlteracao();
    tela.m_copia.ComecaAlteracao();
    const bool listaLotes = tela.m_vista == VistaProposta::ListaLotes;
    const QStringList esperadas = listaLotes ? QStringList{QStringLiteral("PROPOSTA.HTML")}
                                                             : QStringList(DividePaginas(tela.m_itens.LinhasItens()).size());
    // The rows are set as they print and as the proposal file will carry them; the pages
    // only read them.
    if (listaLotes)
        PreparoDocumento::Lotes(tela.m_copia);
    else
        PreparoDocumento::Itens(tela.m_itens);
    InteracaoObservada observada(tela.m_interacao);
    DocumentoPreparado documento;
    documento.totais = PreparaDocumentoProposta(tela.m_itens, tela.m_copia, listaLotes, d, tela.m_pastaDocumentos,
                                                conjunto, OrdemPaginas);
    for (const Aviso& a : documento.totais.avisos) Mostra(observada, a);
    if (observada.HouveFalha()) tela.m_ultimaGeracao.falhouPagina = true;
    tela.m_itens.TerminaAlteracao();
    tela.m_copia.TerminaAlteracao();
    documento.esperadas = esperadas.size();
    const bool juridica = tela.m_ctl.Marcado(C::Opt_Cnpj);
    documento.nomePdf = DocumentoImpressao::NomePdf(
        Mascaras::Digitos(tela.m_ctl.Texto(juridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn)), d.Txt_PrsLct);
    // The paper of the same rows as the pages, for the preview, the print and the PDF.
    if (auto papel = MontaPapelProposta(tela.m_itens, tela.m_copia, listaLotes, d))
        documento.papel = std::make_shared<const PapelProposta>(std::move(*papel));
    const TotaisDocumento& t = documento.totais;
    if (t.Label_Total) tela.m_ctl.DefineTexto(C::Label_Total, *t.Label_Total);
    if (t.Label_Total_Gasparzinho) tela.m_ctl.DefineTexto(C::Label_Total_Gasparzinho, *t.Label_Total_Gasparzinho);
    return documento;
}

void GeracaoProposta::PublicaDocumento(const DocumentoPreparado& documento, bool abrePaginas)
{
    TelaProposta& tela = m_tela;
    const TotaisDocumento& t = documento.totais;
    if (abrePaginas) {
        InteracaoObservada observada(tela.m_interacao);
        AbrePaginas(t.paginas, observada);
        tela.m_ultimaGeracao.paginas += observada.PaginasAbertas();
        if (observada.HouveFalha()) tela.m_ultimaGeracao.falhouPagina = true;
    }
    // Only a whole proposal goes to paper: every page written and, when cut, its grand total.
    if (!t.paginas.isEmpty() && t.paginas.size() == documento.esperadas && (t.paginas.size() == 1 || t.totalGeral))
        tela.m_ultimaProposta
            = PropostaImpressa{t.paginas, t.totalGeral, documento.nomePdf, tela.m_pastaDestino, documento.papel};
}

// The observations printed at the foot come from the quotation's last record, read again
// now: the same pass of the layout detection that every use of the file starts with.
QString GeracaoProposta::ObservacoesDaCotacao()
{
    TelaProposta& tela = m_tela;
    if (tela.m_caminhoArquivo.isEmpty()) return QString(800, u' ');
    tela.m_carga.Redetecta();
    RegistroItem registro(LayoutPara(tela.m_tamRegistro == TamRegistroAntigo));
    registro.DefineDados(tela.m_ultimoRegistro);
    return CodigoPagina::Decodifica(registro.Bytes(CampoItem::Observacoes));
}
