#include "core/proposal/CargaProposta.h"

#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/common/Avisos.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/ConferenciaCotacao.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/FormaCotacao.h"
#include "core/exchange/RegistroItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace TextosProposta;

namespace C = ControlesProposta;

void CargaProposta::Localiza()
{
    TelaProposta& t = m_tela;
    t.m_ctl.DefineVisivel(C::Label28, false);
    t.m_ctl.DefineVisivel(C::Label29, false);
    PedidoArquivo pedido;
    pedido.titulo = TituloProcurar;
    pedido.pastaInicial = t.m_pastaPadrao;
    pedido.filtros = {{FiltroLct, PadraoLct}, {FiltroTodos, PadraoTodos}};
    const QString nome = t.m_interacao.EscolheArquivoAbrir(pedido);
    // Cancelling keeps the loaded quotation whole, its date included.
    if (nome.isEmpty() || !ArquivoLegivel(nome)) return;
    Abre(nome);
}

ResultadoComando CargaProposta::CarregaDe(const QString& caminho)
{
    TelaProposta& t = m_tela;
    if (!ArquivoLegivel(caminho)) return t.Resultado(ResultadoComando::Desfecho::Recusado);
    return Abre(caminho);
}

// A file the loading refuses leaves the screen as the checks before it do: the quotation
// loaded before stays whole, its path and its date included.
ResultadoComando CargaProposta::Abre(const QString& caminho)
{
    TelaProposta& t = m_tela;
    const QString anterior = t.m_caminhoArquivo;
    const QString data = t.m_ctl.Texto(C::Msk_DatMovimento);
    t.m_ctl.DefineTexto(C::Msk_DatMovimento, Mascaras::VazioData.toString());
    t.m_caminhoArquivo = caminho;
    const ResultadoComando r = t.CarregaArquivo();
    if (r.desfecho == ResultadoComando::Desfecho::Recusado) {
        t.m_caminhoArquivo = anterior;
        t.m_ctl.DefineTexto(C::Msk_DatMovimento, data);
    }
    return r;
}

// The open dialog lets a typed name through, and a file may vanish or be a folder: say so
// and keep the screen as it was, instead of loading nothing silently.
bool CargaProposta::ArquivoLegivel(const QString& caminho)
{
    TelaProposta& t = m_tela;
    const QFileInfo info(caminho);
    QFile f(caminho);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        t.Mensagem(ArquivoIlegivel.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return false;
    }
    if (f.size() == 0) {
        t.Mensagem(ArquivoVazio.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return false;
    }
    if (const QString recusa = RecusaTamanho(caminho, f.size()); !recusa.isEmpty()) {
        t.Mensagem(recusa, Atencao, Icone::Erro);
        return false;
    }
    f.close();
    if (!FormaCotacao::TemMarcadorDeRegistro(caminho)) {
        t.Mensagem(NaoCotacao.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return false;
    }
    return true;
}

// Refused before any reading: the grids of a larger file would not fit in memory.
QString CargaProposta::RecusaTamanho(const QString& caminho, qint64 tamanho)
{
    if (tamanho <= TamanhoMaximoCotacao) return {};
    return CotacaoGrandeDemais.arg(NumeroTexto::Formata(double(tamanho) / double(TamanhoMaximoCotacao), 1),
                                   NumeroTexto::Formata(Dinheiro::DeDecimos(tamanho * 10000), 0),
                                   QDir::toNativeSeparators(caminho));
}

ResultadoComando CargaProposta::Carrega()
{
    TelaProposta& t = m_tela;
    using D = ResultadoComando::Desfecho;
    const QString hoje = t.m_hoje().toString(QStringLiteral("dd/MM/yyyy"));

    t.m_itens.ComecaAlteracao();
    t.m_lotes.ComecaAlteracao();
    t.m_copia.ComecaAlteracao();
    ResultadoCarga r = CarregaCotacao(t.m_caminhoArquivo, t.m_interacao, t.m_itens, t.m_lotes, t.m_copia);
    // No record length fits the file: read in either it would give shifted fields, and the
    // rows before a damaged record would make a proposal without the items after it. Nothing
    // of it was read; the screen keeps what it showed and what was typed.
    if (r.recusado) {
        t.m_itens.TerminaAlteracao();
        t.m_lotes.TerminaAlteracao();
        t.m_copia.TerminaAlteracao();
        t.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
        return t.Resultado(D::Recusado);
    }
    t.m_loteSelecionado = 0;
    t.m_valoresNaoGravados = false;
    // The closing sum rewrites the unit value of nearly every row of a fresh quotation: inside
    // the same batch, a view sees one reset instead of a change per row. It is done before
    // the messages, which only inform, so they show over the finished grid.
    const bool somou = t.SomaTotal();
    t.m_itens.TerminaAlteracao();
    t.m_lotes.TerminaAlteracao();
    t.m_copia.TerminaAlteracao();
    t.m_tamRegistro = r.tamRegistro;
    t.m_tamRegistroCarregado = r.tamRegistro;
    t.m_ultimoRegistro = r.ultimoRegistro;
    // The grids keep the unit's last two characters; the spreadsheet gives it in full, from
    // the quotation as loaded, whatever happens to the file on disk later.
    t.m_unidades = r.falhou ? std::vector<QString>{} : std::move(r.unidades);
    t.m_impressaoCarga = r.impressao;

    if (r.comLotes) {
        t.m_ctl.DefineTexto(C::Label3, RotuloTotalLote);
        t.MostraVista(VistaProposta::ListaLotes);
        // The name comes with the first lot opened; until then no earlier body's name shows.
        t.m_ctl.DefineTexto(C::Txt_Nome, QString());
    } else {
        t.MostraVista(VistaProposta::GradeItens);
        t.m_ctl.DefineTexto(C::Label3, RotuloTotalProposta);
    }
    t.m_ctl.DefineTexto(C::Msk_DatMovimento, hoje);
    AplicaCabecalho(r.cabecalho);
    if (r.versaoIncompativel) t.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
    if (r.valorForaDoLimite) AvisoDadosInconsistentes(t.m_interacao);
    if (r.comLotes) t.Mensagem(EscolhaLote, Atencao, Icone::Informacao);
    if (r.cortado)
        t.Mensagem(ArquivoCortado.arg(QDir::toNativeSeparators(t.m_caminhoArquivo)), Atencao, Icone::Informacao);
    if (r.falhou || r.versaoIncompativel || r.valorForaDoLimite || !somou) return t.Resultado(D::Falhou);
    return t.Resultado(t.m_itens.LinhasItens() > 0 || t.m_copia.LinhasItens() > 0 ? D::Feito : D::Nada);
}

void CargaProposta::AplicaCabecalho(const CabecalhoCotacao& c)
{
    TelaProposta& t = m_tela;
    if (c.temChave) {
        t.m_ctl.DefineTexto(C::Msk_CnpjCliente, c.cnpjCliente);
        t.m_ctl.DefineTexto(C::Txt_PrsLct, c.processo);
    }
    if (c.temNome) t.m_ctl.DefineTexto(C::Txt_Nome, c.nomeCliente);
    if (c.tipoPessoa >= 0) {
        // The identification holds for the whole run: another supplier's proposal is named
        // as such and answered with the identified document.
        const bool juridica = t.m_identificacao.TipoDocumento != QLatin1String("2");
        if (juridica == (c.tipoPessoa == 1) && t.m_identificacao.DocumentoFormatado == c.documentoFornecedor) {
            t.EscolheTipoPessoa(juridica);
            t.m_ctl.DefineTexto(juridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn, c.documentoFornecedor);
        } else {
            t.Mensagem(OutroFornecedor.arg(c.documentoFornecedor), Atencao, Icone::Informacao);
        }
    }
}

// Every later pass over the quotation starts with the layout detection. The fields the
// writers keep repeat the quotation's last record, which the detection has just read in the
// file's own layout. A quotation that can no longer be read, or that no record length fits
// any more, keeps the layout and the record of the last pass that could, rather than blanks
// without the marker; the writer, which checks the file again, says why it writes nothing.
// A file that is gone (or became a folder) is not reported here: the error box would speak
// of a value beyond the supported one before the writer says that the file no longer exists.
void CargaProposta::Redetecta()
{
    TelaProposta& t = m_tela;
    if (!QFileInfo(t.m_caminhoArquivo).isFile()) return;
    // Unchanged since it was loaded: the loading's answer stands.
    if (QByteArray registro; MesmaCotacao(t.m_caminhoArquivo, t.m_impressaoCarga, &registro)) {
        t.m_tamRegistro = TamRegistro(t.m_impressaoCarga.layout);
        t.m_ultimoRegistro = registro;
        return;
    }
    RegistroItem ultimo(LayoutItem::Atual);
    const DeteccaoLayout d = DetectaLayoutAntigo(t.m_caminhoArquivo, &ultimo);
    if (d.aviso) Mostra(t.m_interacao, *d.aviso);
    if (d.falhou || d.incompativel) return;
    t.m_tamRegistro = TamRegistro(LayoutPara(d.antigo));
    t.m_ultimoRegistro = ultimo.Dados().toByteArray();
}
