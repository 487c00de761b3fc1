#include "core/proposal/CargaProposta.h"

#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/InteracaoObservada.h"
#include "core/proposal/PropostaCotacao.h"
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

void CargaProposta::Localiza()
{
    PropostaCotacao& p = m_proposta;
    PedidoArquivo pedido;
    pedido.titulo = TituloProcurar;
    pedido.pastaInicial = p.pastaPadrao;
    pedido.filtros = {{FiltroLct, PadraoLct}, {FiltroTodos, PadraoTodos}};
    const QString nome = m_pessoa.EscolheArquivoAbrir(pedido);
    // Cancelling keeps the loaded quotation whole, its date included.
    if (nome.isEmpty() || !ArquivoLegivel(nome)) return;
    if (podeSubstituir && !podeSubstituir()) return;
    Abre(nome);
}

ResultadoComando CargaProposta::CarregaDe(const QString& caminho)
{
    PropostaCotacao& p = m_proposta;
    if (!ArquivoLegivel(caminho)) return m_pessoa.Resultado(ResultadoComando::Desfecho::Recusado);
    if (podeSubstituir && !podeSubstituir()) return m_pessoa.Resultado(ResultadoComando::Desfecho::Nada);
    return Abre(caminho);
}

// A file the loading refuses leaves the screen as the checks before it do: the quotation
// loaded before stays whole, its path and its date included.
ResultadoComando CargaProposta::Abre(const QString& caminho)
{
    PropostaCotacao& p = m_proposta;
    const QString anterior = p.caminhoArquivo;
    const QString data = p.dataMovimento;
    p.dataMovimento = Mascaras::VazioData.toString();
    p.caminhoArquivo = caminho;
    const ResultadoComando r = Carrega();
    if (r.desfecho == ResultadoComando::Desfecho::Recusado) {
        p.caminhoArquivo = anterior;
        p.dataMovimento = data;
    }
    return r;
}

// The open dialog lets a typed name through, and a file may vanish or be a folder: say so
// and keep the screen as it was, instead of loading nothing silently.
bool CargaProposta::ArquivoLegivel(const QString& caminho)
{
    PropostaCotacao& p = m_proposta;
    const QFileInfo info(caminho);
    QFile f(caminho);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        m_pessoa.Mensagem(ArquivoIlegivel.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return false;
    }
    if (f.size() == 0) {
        m_pessoa.Mensagem(ArquivoVazio.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return false;
    }
    if (const QString recusa = RecusaTamanho(caminho, f.size()); !recusa.isEmpty()) {
        m_pessoa.Mensagem(recusa, Atencao, Icone::Erro);
        return false;
    }
    f.close();
    if (!FormaCotacao::TemMarcadorDeRegistro(caminho)) {
        m_pessoa.Mensagem(NaoCotacao.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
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
    PropostaCotacao& p = m_proposta;
    using D = ResultadoComando::Desfecho;
    const QString hoje = p.hoje().toString(QStringLiteral("dd/MM/yyyy"));

    p.itens.ComecaAlteracao();
    p.lotes.ComecaAlteracao();
    p.copia.ComecaAlteracao();
    ResultadoCarga r = CarregaCotacao(p.caminhoArquivo, m_pessoa, p.itens, p.lotes, p.copia);
    // No record length fits the file: read in either it would give shifted fields, and the
    // rows before a damaged record would make a proposal without the items after it. Nothing
    // of it was read; the screen keeps what it showed and what was typed.
    if (r.recusado) {
        p.itens.TerminaAlteracao();
        p.lotes.TerminaAlteracao();
        p.copia.TerminaAlteracao();
        m_pessoa.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
        return m_pessoa.Resultado(D::Recusado);
    }
    p.loteSelecionado = 0;
    p.valoresNaoGravados = false;
    // The closing sum rewrites the unit value of nearly every row of a fresh quotation: inside
    // the same batch, a view sees one reset instead of a change per row. It is done before
    // the messages, which only inform, so they show over the finished grid.
    const bool somou = p.SomaTotal(m_pessoa);
    p.itens.TerminaAlteracao();
    p.lotes.TerminaAlteracao();
    p.copia.TerminaAlteracao();
    p.tamRegistro = r.tamRegistro;
    p.tamRegistroCarregado = r.tamRegistro;
    p.ultimoRegistro = r.ultimoRegistro;
    // The grids keep the unit's last two characters; the spreadsheet gives it in full, from
    // the quotation as loaded, whatever happens to the file on disk later.
    p.unidades = r.falhou ? std::vector<QString>{} : std::move(r.unidades);
    p.impressaoCarga = r.impressao;

    p.comLotes = r.comLotes;
    if (r.comLotes) {
        p.vista = VistaProposta::ListaLotes;
        // The name comes with the first lot opened; until then no earlier body's name shows.
        p.nomeCliente.clear();
    } else {
        p.vista = VistaProposta::GradeItens;
    }
    p.dataMovimento = hoje;
    p.AplicaCabecalho(r.cabecalho, m_pessoa);
    if (r.versaoIncompativel) m_pessoa.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
    if (r.valorForaDoLimite) AvisoDadosInconsistentes(m_pessoa);
    if (r.comLotes) m_pessoa.Mensagem(EscolhaLote, Atencao, Icone::Informacao);
    if (r.cortado)
        m_pessoa.Mensagem(ArquivoCortado.arg(QDir::toNativeSeparators(p.caminhoArquivo)), Atencao, Icone::Informacao);
    if (carregou) carregou();
    if (r.falhou || r.versaoIncompativel || r.valorForaDoLimite || !somou) return m_pessoa.Resultado(D::Falhou);
    return m_pessoa.Resultado(p.itens.LinhasItens() > 0 || p.copia.LinhasItens() > 0 ? D::Feito : D::Nada);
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
    PropostaCotacao& p = m_proposta;
    if (!QFileInfo(p.caminhoArquivo).isFile()) return;
    // Unchanged since it was loaded: the loading's answer stands.
    if (QByteArray registro; MesmaCotacao(p.caminhoArquivo, p.impressaoCarga, &registro)) {
        p.tamRegistro = TamRegistro(p.impressaoCarga.layout);
        p.ultimoRegistro = registro;
        return;
    }
    RegistroItem ultimo(LayoutItem::Atual);
    const DeteccaoLayout d = DetectaLayoutAntigo(p.caminhoArquivo, &ultimo);
    if (d.aviso) Mostra(m_pessoa, *d.aviso);
    if (d.falhou || d.incompativel) return;
    p.tamRegistro = TamRegistro(LayoutPara(d.antigo));
    p.ultimoRegistro = ultimo.Dados().toByteArray();
}
