#include "core/proposal/GeracaoProposta.h"

#include "core/proposal/CargaProposta.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/GravadorProposta.h"
#include "core/proposal/InteracaoObservada.h"
#include "core/proposal/LotesProposta.h"
#include "core/proposal/PreparoDocumento.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/PublicacaoDocumento.h"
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
    PropostaCotacao& p = m_proposta;
    ValidacaoProposta& validacao = m_validacao;
    p.ultimaGeracao = {};
    if (!p.RecalculaTotais(m_pessoa)) return m_pessoa.Resultado(D::Recusado);
    if (!validacao.SemZerados() || !validacao.Validade() || !validacao.DataMovimento())
        return m_pessoa.Resultado(D::Recusado);
    const bool lote = p.vista == VistaProposta::ListaLotes;
    if (!validacao.TotaisNoLimite(lote)) return m_pessoa.Resultado(D::Recusado);
    GeraDocumentoEArquivo(lote);
    return ResultadoGeracaoArquivo();
}

ResultadoComando GeracaoProposta::Salva()
{
    PropostaCotacao& p = m_proposta;
    ValidacaoProposta& validacao = m_validacao;
    p.ultimaGeracao = {};
    if (!p.RecalculaTotais(m_pessoa)) return m_pessoa.Resultado(D::Recusado);
    if (!validacao.SemZerados() || !validacao.Validade()) return m_pessoa.Resultado(D::Recusado);
    if (p.loteSelecionado == 0) {
        if (!validacao.TotaisNoLimite(false)) return m_pessoa.Resultado(D::Recusado);
        GeraDocumentoEArquivo(false);
    } else if (p.vista != VistaProposta::ListaLotes) {
        // The open lot is confirmed (its question answered); no file is written.
        m_lotes.Confirma();
        return m_pessoa.Resultado(D::Nada);
    } else {
        if (!validacao.TotaisNoLimite(true)) return m_pessoa.Resultado(D::Recusado);
        GeraDocumentoEArquivo(true);
    }
    return ResultadoGeracaoArquivo();
}

ResultadoComando GeracaoProposta::Imprime()
{
    PropostaCotacao& p = m_proposta;
    p.ultimaGeracao = {};
    if (!p.RecalculaTotais(m_pessoa)) return m_pessoa.Resultado(D::Recusado);
    GeraDocumento(true);
    ResultadoComando r = m_pessoa.Resultado(p.ultimaGeracao.falhouPagina       ? D::Falhou
                                        : p.ultimaGeracao.paginas.isEmpty() ? D::Nada
                                                                                 : D::Feito);
    r.arquivos = p.ultimaGeracao.paginas;
    return r;
}

std::optional<PropostaImpressa> GeracaoProposta::Visualiza()
{
    PropostaCotacao& p = m_proposta;
    GeraDocumento(false);
    if (!p.ultimaProposta && p.itens.LinhasItens() == 0 && p.copia.LinhasItens() == 0)
        m_pessoa.Mensagem(TextosImpressao::SemProposta, TextosImpressao::TituloAviso, Icone::Informacao);
    return p.ultimaProposta;
}

// The process number and year come from the public body's file and become part of a file
// name: only digits may get there.
bool GeracaoProposta::VerificaProcesso(QString& nomeArquivo)
{
    PropostaCotacao& p = m_proposta;
    static const QRegularExpression formato(QStringLiteral("^(\\d{6})/(\\d{4})$"));
    const QString processo = p.processo;
    const auto m = formato.match(processo);
    if (!m.hasMatch()) {
        m_pessoa.Mensagem(ProcessoInvalido.arg(processo), Atencao, Icone::Erro);
        return false;
    }
    const bool juridica = p.pessoaJuridica;
    nomeArquivo = DocumentoContribuinte::Caracteres(juridica, juridica ? p.cnpjFornecedor : p.cpfFornecedor) +
                  m.captured(2) + m.captured(1) +
                  QStringLiteral(".LCT");
    return true;
}

void GeracaoProposta::GeraDocumentoEArquivo(bool lote)
{
    PropostaCotacao& p = m_proposta;
    GravacaoConjunta conjunto;
    const DocumentoPreparado documento = PreparaDocumento(conjunto);
    if (conjunto.Falhou()) {
        p.ultimaGeracao.falhouPagina = true;
        m_pessoa.Mensagem(FalhaPaginasProposta.arg(conjunto.Erro()), Atencao, Icone::Erro);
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
    PropostaCotacao& p = m_proposta;
    // The detection again: a quotation that changed on disk since it was loaded (cut
    // shorter, replaced, gone) would lend the proposal records of another length or the
    // fields of another record. Nothing is written from it.
    if (!p.caminhoArquivo.isEmpty()) {
        const ConferenciaCotacao c = ConfereCotacao(p.caminhoArquivo, LayoutPara(p.tamRegistroCarregado == TamRegistroAntigo),
                                                    (lote ? p.copia : p.itens).LinhasItens(), &p.impressaoCarga);
        if (c.aviso) Mostra(m_pessoa, *c.aviso);
        if (!c.confere) {
            m_pessoa.Mensagem(CotacaoAlterada.arg(QDir::toNativeSeparators(p.caminhoArquivo), c.motivo), Atencao, Icone::Erro);
            return;
        }
        p.tamRegistro = TamRegistro(c.layout);
        if (c.layout == LayoutItem::Atual) p.ultimoRegistro = c.ultimoRegistro;
    }

    if (!m_validacao.DocumentoFornecedor()) return;
    if (!lote && p.itens.LinhasItens() == 0) {
        m_pessoa.Mensagem(SemItens, Atencao, Icone::Informacao);
        return;
    }
    if (lote && p.lotes.LinhasItens() == 0) {
        m_pessoa.Mensagem(SemItens, Atencao, Icone::Informacao);
        p.campoPedido = CampoProposta::ListaLotes;
        return;
    }
    if (lote && !p.ExisteValorLote()) {
        m_pessoa.Mensagem(SemValorLote, Atencao, Icone::Informacao);
        return;
    }
    // A total that cannot be held never reaches the file, cut to its field or as zero.
    if (!m_validacao.TotaisNoLimite(lote)) return;
    PedidoProposta pedido;
    if (!VerificaProcesso(pedido.nomeArquivo)) return;
    if (!lote && podeGravarItens && !podeGravarItens()) return;
    pedido.tamRegistro = p.tamRegistro;
    pedido.ultimoRegistro = p.ultimoRegistro;
    pedido.pessoaJuridica = p.pessoaJuridica;
    pedido.digitosDocumento =
        DocumentoContribuinte::Caracteres(pedido.pessoaJuridica, pedido.pessoaJuridica ? p.cnpjFornecedor : p.cpfFornecedor);
    pedido.pastaDestino = p.pastaDestino;
    p.pastaPadrao = p.pastaDestino;

    TabelaTexto& grade = lote ? p.copia : p.itens;
    grade.ComecaAlteracao();
    const ResultadoGravacao r = lote ? GravaPropostaLotes(pedido, grade, &conjunto, OrdemArquivo)
                                     : GravaPropostaItens(pedido, grade, &conjunto, OrdemArquivo);
    grade.TerminaAlteracao();
    if (!r.ok) {
        if (r.valorRecusado) {
            m_pessoa.Mensagem(r.erro, Atencao, Icone::Erro);
        } else {
            p.ultimaGeracao.falhouArquivo = true;
            m_pessoa.Mensagem(FalhaGravacao.arg(QDir::toNativeSeparators(p.pastaDestino), r.erro), Atencao, Icone::Erro);
        }
        return;
    }
    if (!conjunto.Conclui()) {
        if (!conjunto.Alterados().contains(r.caminho)) {
            p.ultimaGeracao.falhouArquivo = true;
            m_pessoa.Mensagem(FalhaGravacao.arg(QDir::toNativeSeparators(p.pastaDestino), conjunto.Erro()), Atencao,
                          Icone::Erro);
            return;
        }
        // The file is new, its pages are not all: it is told, and the screen keeps the
        // quotation so that Imprimir can write them again.
        p.ultimaGeracao.arquivoProposta = r.caminho;
        p.ultimaGeracao.falhouPagina = true;
        m_pessoa.Mensagem(PaginasNaoSubstituidas.arg(QDir::toNativeSeparators(r.caminho), conjunto.Erro()), Atencao,
                      Icone::Erro);
        return;
    }
    p.ultimaGeracao.arquivoProposta = r.caminho;
    if (documento) PublicaDocumento(*documento, true);
    m_pessoa.Mensagem(Gerado + QStringLiteral("\r\n") + pedido.nomeArquivo + QStringLiteral("\r\n") + Diretorio +
                      QStringLiteral("\r\n") + QDir::toNativeSeparators(p.pastaDestino),
                  Atencao, Icone::Informacao);
    p.Limpa();
}

void GeracaoProposta::GeraDocumento(bool abrePaginas)
{
    PropostaCotacao& p = m_proposta;
    GravacaoConjunta conjunto;
    const DocumentoPreparado documento = PreparaDocumento(conjunto);
    if (conjunto.Falhou() || !conjunto.Conclui()) {
        p.ultimaGeracao.falhouPagina = true;
        m_pessoa.Mensagem(FalhaGravacaoPaginas(conjunto), Atencao, Icone::Erro);
        return;
    }
    PublicaDocumento(documento, abrePaginas);
}

GeracaoProposta::DocumentoPreparado GeracaoProposta::PreparaDocumento(GravacaoConjunta& conjunto)
{
    PropostaCotacao& p = m_proposta;
    // Pages of an earlier step are not this proposal's: until these are in place there are none.
    p.ultimaProposta.reset();
    DadosDocumentoProposta d;
    d.Txt_PrsLct = p.processo;
    d.Txt_Nome = p.nomeCliente;
    d.NomeFornecedor = p.identificacao.NomeFornecedor;
    // The validity the box shows now: an earlier quotation's date must not be printed on
    // this one's page. A box that holds no date prints none.
    d.DataValidade = QDate::fromString(p.validade, QStringLiteral("dd/MM/yyyy"));
    d.Msk_CpfFrn = p.cpfFornecedor;
    d.Msk_CnpjFrn = p.cnpjFornecedor;
    d.Txt_IncEstadual = p.dados.inscricaoEstadual;
    d.Txt_CidFrn = p.dados.cidade;
    d.Txt_Estado = p.dados.estado;
    d.Txt_Endereco = p.dados.endereco;
    d.Msk_TelFrn = p.dados.telefone;
    d.Msk_FaxFrn = p.dados.fax;
    d.Txt_Email = p.dados.email;
    d.Txt_Banco = p.dados.banco;
    d.Txt_Agencia = p.dados.agencia;
    d.Txt_Conta = p.dados.conta;
    d.Txt_NomRep = p.dados.nomeRepresentante;
    d.Txt_RgRep = p.dados.rgRepresentante;
    d.Txt_OrgaoExp = p.dados.orgaoExpedidor;
    d.Txt_EstadoCivil = p.dados.estadoCivil;
    d.Txt_Nacionalidade = p.dados.nacionalidade;
    d.Msk_CpfRep = p.dados.cpfRepresentante;
    d.Txt_EmailRep = p.dados.emailRepresentante;
    d.Observacoes = ObservacoesDaCotacao();

    p.itens.ComecaAlteracao();
    p.copia.ComecaAlteracao();
    const bool listaLotes = p.vista == VistaProposta::ListaLotes;
    const QStringList esperadas = listaLotes ? QStringList{QStringLiteral("PROPOSTA.HTML")}
                                                             : QStringList(DividePaginas(p.itens.LinhasItens()).size());
    // The rows are set as they print and as the proposal file will carry them; the pages
    // only read them.
    if (listaLotes)
        PreparoDocumento::Lotes(p.copia);
    else
        PreparoDocumento::Itens(p.itens);
    InteracaoObservada observada(m_pessoa);
    DocumentoPreparado documento;
    documento.totais = PreparaDocumentoProposta(p.itens, p.copia, listaLotes, d, p.pastaDocumentos,
                                                conjunto, OrdemPaginas);
    for (const Aviso& a : documento.totais.avisos) Mostra(observada, a);
    if (observada.HouveFalha()) p.ultimaGeracao.falhouPagina = true;
    p.itens.TerminaAlteracao();
    p.copia.TerminaAlteracao();
    documento.esperadas = esperadas.size();
    documento.nomePdf = DocumentoImpressao::NomePdf(
        Mascaras::Digitos(p.pessoaJuridica ? p.cnpjFornecedor : p.cpfFornecedor), d.Txt_PrsLct);
    // The paper of the same rows as the pages, for the preview, the print and the PDF.
    if (auto papel = MontaPapelProposta(p.itens, p.copia, listaLotes, d))
        documento.papel = std::make_shared<const PapelProposta>(std::move(*papel));
    const TotaisDocumento& t = documento.totais;
    if (t.Label_Total) p.total = *t.Label_Total;
    if (t.Label_Total_Gasparzinho) p.totalLote = *t.Label_Total_Gasparzinho;
    return documento;
}

void GeracaoProposta::PublicaDocumento(const DocumentoPreparado& documento, bool abrePaginas)
{
    PropostaCotacao& p = m_proposta;
    const TotaisDocumento& t = documento.totais;
    if (abrePaginas) {
        InteracaoObservada observada(m_pessoa);
        AbrePaginas(t.paginas, observada);
        p.ultimaGeracao.paginas += observada.PaginasAbertas();
        if (observada.HouveFalha()) p.ultimaGeracao.falhouPagina = true;
    }
    // Only a whole proposal goes to paper: every page written and, when cut, its grand total.
    if (!t.paginas.isEmpty() && t.paginas.size() == documento.esperadas && (t.paginas.size() == 1 || t.totalGeral))
        p.ultimaProposta
            = PropostaImpressa{t.paginas, t.totalGeral, documento.nomePdf, p.pastaDestino, documento.papel};
}

// The observations printed at the foot come from the quotation's last record, read again
// now: the same pass of the layout detection that every use of the file starts with.
QString GeracaoProposta::ObservacoesDaCotacao()
{
    PropostaCotacao& p = m_proposta;
    if (p.caminhoArquivo.isEmpty()) return QString(800, u' ');
    m_carga.Redetecta();
    RegistroItem registro(LayoutPara(p.tamRegistro == TamRegistroAntigo));
    registro.DefineDados(p.ultimoRegistro);
    return CodigoPagina::Decodifica(registro.Bytes(CampoItem::Observacoes));
}

ResultadoComando GeracaoProposta::ResultadoGeracaoArquivo() const
{
    const GeracaoFeita& g = m_proposta.ultimaGeracao;
    ResultadoComando r = m_pessoa.Resultado(g.falhouPagina || g.falhouArquivo ? D::Falhou
                                            : g.arquivoProposta.isEmpty()     ? D::Recusado
                                                                              : D::Feito);
    r.arquivos = g.paginas;
    if (!g.arquivoProposta.isEmpty()) r.arquivos.append(g.arquivoProposta);
    return r;
}
