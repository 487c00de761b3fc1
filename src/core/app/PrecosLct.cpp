#include "core/app/PrecosLct.h"

#include "core/exchange/FormaCotacao.h"
#include "core/proposal/ReaproveitamentoProposta.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrecosLct {

namespace {

const QString kNaoExiste = QStringLiteral("O caminho %1 de --precos-de não existe.");
const QString kDuasListas = QStringLiteral(
    "Só uma lista de preços pode ser dada em --precos-de: %1 e %2 são listas de preços.");

// What a file offered holds, as far as telling a price list from a proposal goes.
enum class Conteudo { Ilegivel, PastaDeTrabalho, Outro };

Conteudo LeConteudo(const QString& caminho)
{
    // Only a regular file is looked into: opening a FIFO would wait for a writer.
    if (!QFileInfo(caminho).isFile()) return Conteudo::Ilegivel;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return Conteudo::Ilegivel;
    return f.read(4) == QByteArrayView("PK\x03\x04", 4) ? Conteudo::PastaDeTrabalho : Conteudo::Outro;
}

// A file that could be an earlier proposal: records of the exchange files, or a
// registration file, which the reader counts as such.
bool PareceArquivoDeTroca(const QString& caminho)
{
    return FormaCotacao::TemMarcadorDeRegistro(caminho) || ComecaComChaveDeCadastro(caminho);
}

} // namespace

Pedido MontaPedido(const QStringList& caminhos)
{
    Pedido pedido;
    pedido.fontes.ehCadastro = EhArquivoCadastro;
    for (const QString& caminho : caminhos) {
        const QFileInfo info(caminho);
        if (!info.exists()) {
            pedido.falha = kNaoExiste.arg(QDir::toNativeSeparators(caminho));
            return pedido;
        }
        // What cannot be read goes to the reader of proposals, which counts it as refused.
        const Conteudo conteudo = LeConteudo(caminho);
        const bool lista = conteudo == Conteudo::PastaDeTrabalho
                           || (conteudo == Conteudo::Outro && !PareceArquivoDeTroca(caminho));
        if (!lista) {
            pedido.fontes.caminhos.append(caminho);
            continue;
        }
        if (!pedido.fontes.listaPrecos.isEmpty()) {
            pedido.falha = kDuasListas.arg(QDir::toNativeSeparators(pedido.fontes.listaPrecos),
                                           QDir::toNativeSeparators(caminho));
            pedido.uso = true;
            return pedido;
        }
        pedido.fontes.listaPrecos = caminho;
    }
    return pedido;
}

bool Aplica(const PedidoFontes& pedido, PropostaCotacao& proposta, Interacao& pessoa, LotesProposta& lotes,
            QTextStream& saida, QTextStream& erro)
{
    const FontesPrecos fontes = LeFontesPrecos(pedido);
    // What the quotation file already carries is the supplier's: never replaced here.
    const ReaproveitamentoAplicado feito = AplicaPrecosAnteriores(proposta, pessoa, lotes, fontes, false);
    if (!feito.ok) {
        erro << feito.mensagem << Qt::endl;
        return false;
    }
    saida << feito.resumo << '\n';
    return true;
}

} // namespace PrecosLct
