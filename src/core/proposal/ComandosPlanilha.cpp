#include "core/proposal/ComandosPlanilha.h"

#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/document/GravacaoDocumento.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace TextosProposta;


ResultadoComando ComandosPlanilha::Exporta()
{
    TelaProposta& t = m_tela;
    using D = ResultadoComando::Desfecho;
    if (t.m_itens.LinhasItens() == 0 && t.m_copia.LinhasItens() == 0) {
        t.Mensagem(SemCotacao, Atencao, Icone::Informacao);
        return t.Resultado(D::Recusado);
    }
    if (!t.RecalculaTotais()) return t.Resultado(D::Recusado);
    PedidoArquivo pedido;
    pedido.titulo = TituloExportar;
    pedido.pastaInicial = t.m_pastaPadrao;
    // The workbook first: it keeps codes as text and values as numbers.
    pedido.filtros = {{FiltroXlsx, PadraoXlsx}, {FiltroCsv, PadraoCsv}};
    pedido.nomeSugerido = QFileInfo(t.m_caminhoArquivo).completeBaseName() + QStringLiteral(".xlsx");
    const QString caminho = t.m_interacao.EscolheArquivoSalvar(pedido);
    if (caminho.isEmpty()) return t.Resultado(D::Nada);
    if (PlanilhaTextos::NomeOds(caminho)) {
        t.Mensagem(PlanilhaTextos::OdsNaoGravada.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return t.Resultado(D::Recusado);
    }
    const QFileInfo info(caminho);
    const auto bytes = PlanilhaTela::Exporta(t, caminho);
    if (QString erro; !bytes || !GravacaoDocumento::Grava(info.absolutePath(), info.fileName(), *bytes, &erro)) {
        t.Mensagem(PlanilhaNaoGravada.arg(QDir::toNativeSeparators(caminho)) + (erro.isEmpty() ? QString() : QStringLiteral("\n\n") + erro),
                   Atencao, Icone::Erro);
        return t.Resultado(D::Falhou);
    }
    t.Mensagem(PlanilhaGravada.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Informacao);
    ResultadoComando feito = t.Resultado(D::Feito);
    feito.arquivos = {info.absoluteFilePath()};
    return feito;
}

ResultadoComando ComandosPlanilha::Importa()
{
    TelaProposta& t = m_tela;
    using D = ResultadoComando::Desfecho;
    if (t.m_itens.LinhasItens() == 0 && t.m_copia.LinhasItens() == 0) {
        t.Mensagem(SemCotacao, Atencao, Icone::Informacao);
        return t.Resultado(D::Recusado);
    }
    // The view that shows, not the lot caption: the open dialog hides the caption even
    // when it is cancelled and the lot stays open.
    if (t.LoteNaGrade()) {
        t.Mensagem(LoteAbertoPlanilha, Atencao, Icone::Informacao);
        return t.Resultado(D::Recusado);
    }
    PedidoArquivo pedido;
    pedido.titulo = TituloImportar;
    pedido.pastaInicial = t.m_pastaPadrao;
    pedido.filtros = {{FiltroPlanilhas, PadraoPlanilhas}, {FiltroTodos, PadraoTodos}};
    const QString caminho = t.m_interacao.EscolheArquivoAbrir(pedido);
    if (caminho.isEmpty()) return t.Resultado(D::Nada);
    QFile f(caminho);
    if (QFileInfo(caminho).isFile() && f.size() > TamanhoMaximoPlanilha) {
        t.Mensagem(PlanilhaIlegivel.arg(QDir::toNativeSeparators(caminho)) + QStringLiteral("\n\n")
                       + PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024)),
                   Atencao, Icone::Erro);
        return t.Resultado(D::Falhou);
    }
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) {
        t.Mensagem(PlanilhaIlegivel.arg(QDir::toNativeSeparators(caminho)), Atencao, Icone::Erro);
        return t.Resultado(D::Falhou);
    }
    const QByteArray bytes = f.readAll();
    f.close();
    const auto r = PlanilhaTela::Importa(t, bytes);
    if (!r.ok) {
        t.Mensagem(r.mensagem, Atencao, Icone::Erro);
        return t.Resultado(D::Recusado);
    }
    if (r.itens > 0) t.m_valoresNaoGravados = true;
    const QString aviso = PlanilhaTela::AvisoMarcasNumericas(r.marcasNumericas);
    t.Mensagem(PlanilhaImportada.arg(r.itens) + (aviso.isEmpty() ? QString() : QStringLiteral("\n\n") + aviso), Atencao,
               Icone::Informacao);
    return t.Resultado(D::Feito);
}
