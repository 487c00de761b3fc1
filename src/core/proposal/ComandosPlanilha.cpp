/*
 * Exports and imports a proposal's prices as a dialogue with the user: each command checks its
 * preconditions, asks for a file, lets PlanilhaTela do the conversion and reports the outcome in a
 * message and in the returned result. Recusado means a condition or the content was refused,
 * Falhou that a file could not be produced, written or read, and Nada that no file was chosen.
 */
#include "core/proposal/ComandosPlanilha.h"

#include "core/proposal/InteracaoObservada.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/TextosProposta.h"
#include "core/document/GravacaoDocumento.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace TextosProposta;


ResultadoComando ComandosPlanilha::Exporta()
{
    PropostaCotacao& p = m_proposta;
    using D = ResultadoComando::Desfecho;
    // Items may sit in either grid, so only both being empty means there is no quotation to
    // export.
    if (p.itens.LinhasItens() == 0 && p.copia.LinhasItens() == 0) {
        m_pessoa.Mensagem(SemCotacao, Atencao, Icone::Informacao);
        return m_pessoa.Resultado(D::Recusado);
    }
    // Comes before the file dialog, so a refusal ends the command before anything is chosen or
    // written.
    if (!p.RecalculaTotais(m_pessoa)) return m_pessoa.Resultado(D::Recusado);
    PedidoArquivo pedido;
    pedido.titulo = TituloExportar;
    pedido.pastaInicial = p.pastaPadrao;
    // The workbook first: it keeps codes as text and values as numbers.
    pedido.filtros = {{FiltroXlsx, PadraoXlsx}, {FiltroCsv, PadraoCsv}};
    // Only the last extension is replaced: "cotacao.01.txt" suggests "cotacao.01.xlsx".
    pedido.nomeSugerido = QFileInfo(p.caminhoArquivo).completeBaseName() + QStringLiteral(".xlsx");
    const QString caminho = m_pessoa.EscolheArquivoSalvar(pedido);
    if (caminho.isEmpty()) return m_pessoa.Resultado(D::Nada);
    if (PlanilhaTextos::NomeOds(caminho)) {
        m_pessoa.Mensagem(PlanilhaTextos::OdsNaoGravada.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return m_pessoa.Resultado(D::Recusado);
    }
    const QFileInfo info(caminho);
    const auto bytes = PlanilhaTela::Exporta(p, caminho);
    // The order matters: without bytes Grava is not called and *bytes is not read. In that case
    // erro stays empty and the message names only the path.
    if (QString erro; !bytes || !GravacaoDocumento::Grava(info.absolutePath(), info.fileName(), *bytes, &erro)) {
        m_pessoa.Mensagem(PlanilhaNaoGravada.arg(QDir::toNativeSeparators(caminho)) + (erro.isEmpty() ? QString() : QStringLiteral("\n\n") + erro),
                   Atencao, Icone::Erro);
        return m_pessoa.Resultado(D::Falhou);
    }
    m_pessoa.Mensagem(PlanilhaGravada.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Informacao);
    ResultadoComando feito = m_pessoa.Resultado(D::Feito);
    feito.arquivos = {info.absoluteFilePath()};
    return feito;
}

ResultadoComando ComandosPlanilha::Importa()
{
    PropostaCotacao& p = m_proposta;
    using D = ResultadoComando::Desfecho;
    if (p.itens.LinhasItens() == 0 && p.copia.LinhasItens() == 0) {
        m_pessoa.Mensagem(SemCotacao, Atencao, Icone::Informacao);
        return m_pessoa.Resultado(D::Recusado);
    }
    // The view that shows, not the lot caption: the open dialog hides the caption even
    // when it is cancelled and the lot stays open.
    if (p.LoteNaGrade()) {
        m_pessoa.Mensagem(LoteAbertoPlanilha, Atencao, Icone::Informacao);
        return m_pessoa.Resultado(D::Recusado);
    }
    PedidoArquivo pedido;
    pedido.titulo = TituloImportar;
    pedido.pastaInicial = p.pastaPadrao;
    pedido.filtros = {{FiltroPlanilhas, PadraoPlanilhas}, {FiltroTodos, PadraoTodos}};
    const QString caminho = m_pessoa.EscolheArquivoAbrir(pedido);
    if (caminho.isEmpty()) return m_pessoa.Resultado(D::Nada);
    QFile f(caminho);
    // The size is tested before opening, so an oversized file is never loaded whole by readAll. A
    // path that is not a file skips this test and gets the plain unreadable message below.
    if (QFileInfo(caminho).isFile() && f.size() > TamanhoMaximoPlanilha) {
        m_pessoa.Mensagem(PlanilhaIlegivel.arg(QDir::toNativeSeparators(caminho)) + QStringLiteral("\n\n")
                       + PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024)),
                   Atencao, Icone::Erro);
        return m_pessoa.Resultado(D::Falhou);
    }
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) {
        m_pessoa.Mensagem(PlanilhaIlegivel.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return m_pessoa.Resultado(D::Falhou);
    }
    const QByteArray bytes = f.readAll();
    // The content is fully in memory by now, so the file is not held open while the import runs
    // and messages show.
    f.close();
    const auto r = PlanilhaTela::Importa(p, m_pessoa, m_lotes, bytes);
    if (!r.ok) {
        m_pessoa.Mensagem(r.mensagem, Atencao, Icone::Erro);
        return m_pessoa.Resultado(D::Recusado);
    }
    // Only ever raised here: an import that brought no item leaves the flag as it was, so earlier
    // unsaved values still count.
    if (r.itens > 0) p.valoresNaoGravados = true;
    const QString aviso = PlanilhaTela::AvisoMarcasNumericas(r.marcasNumericas);
    m_pessoa.Mensagem(PlanilhaImportada.arg(r.itens) + (aviso.isEmpty() ? QString() : QStringLiteral("\n\n") + aviso), Atencao,
               Icone::Informacao);
    return m_pessoa.Resultado(D::Feito);
}
