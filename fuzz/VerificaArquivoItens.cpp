#include "ArquivosFuzz.h"
#include "Verificacoes.h"

#include "InteracaoCalada.h"

#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/proposal/GravadorProposta.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/proposal/ColunasProposta.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace Fuzz {

namespace {

const QTemporaryDir& Pasta()
{
    static const QTemporaryDir pasta = CriaPasta(QStringLiteral("mero-fuzz"));
    return pasta;
}

struct Carga {
    TabelaTexto itens{ColItens::Quantas};
    TabelaTexto lotes{ColLotes::Quantas};
    TabelaTexto copia{ColCopia::Quantas};
    ResultadoCarga resultado;
};

// The columns the proposal writer copies from the grid as they were loaded, so a
// proposal loaded back shows them again. The total (`derivada`) is compared only where
// there was one: an item loaded without a unit value has none, and the writer puts a zero
// unit value in the file, from which the reloaded screen computes a zero total.
QString ComparaColunas(const TabelaTexto& antes, const TabelaTexto& depois, std::initializer_list<int> colunas,
                       int derivada = -1)
{
    if (antes.Linhas() != depois.Linhas())
        return QStringLiteral("%1 linha(s) carregadas, %2 na proposta carregada de volta")
            .arg(antes.LinhasItens())
            .arg(depois.LinhasItens());
    for (int l = 1; l < antes.Linhas(); ++l)
        for (int c : colunas)
            if (antes.Texto(l, c) != depois.Texto(l, c) && !(c == derivada && antes.Texto(l, c).isEmpty()))
                return QStringLiteral("a linha %1, coluna %2, era \"%3\" e volta \"%4\"")
                    .arg(l)
                    .arg(c)
                    .arg(antes.Texto(l, c), depois.Texto(l, c));
    return {};
}

QString ConfereCarga(const Carga& c, int tamRegistro, qint64 registros)
{
    const ResultadoCarga& r = c.resultado;
    if (r.tamRegistro != tamRegistro)
        return QStringLiteral("o carregador leu registros de %1, a detecção disse %2").arg(r.tamRegistro).arg(tamRegistro);
    if (r.ultimoRegistro.size() != tamRegistro)
        return QStringLiteral("o último registro guardado tem %1 bytes").arg(r.ultimoRegistro.size());
    const TabelaTexto& linhas = r.comLotes ? c.copia : c.itens;
    const TabelaTexto& outra = r.comLotes ? c.itens : c.copia;
    if (outra.LinhasItens() != 0) return QStringLiteral("a grade do outro modo ficou com linhas");
    if (linhas.LinhasItens() > registros || (!r.versaoIncompativel && linhas.LinhasItens() != registros))
        return QStringLiteral("%1 linha(s) para %2 registro(s)").arg(linhas.LinhasItens()).arg(registros);
    if (!r.comLotes && c.lotes.LinhasItens() != 0) return QStringLiteral("lista de lotes sem lotes");
    for (int l = 1; l < c.lotes.Linhas(); ++l) {
        if (NumeroTexto::LeInteiroInicial(c.lotes.Texto(l, ColLotes::Numero)) != l)
            return QStringLiteral("a linha %1 da lista de lotes tem o lote %2").arg(l).arg(c.lotes.Texto(l, ColLotes::Numero));
        // A lot whose value is beyond the money range shows no value, and the load says so.
        const QString& valor = c.lotes.Texto(l, ColLotes::Valor);
        if (!NumeroTexto::EhNumero(valor) && !(valor.isEmpty() && r.valorForaDoLimite))
            return QStringLiteral("o lote %1 vale \"%2\"").arg(l).arg(c.lotes.Texto(l, ColLotes::Valor));
    }
    return {};
}

} // namespace

QString VerificaArquivoItens(QByteArrayView entrada)
{
    const QTemporaryDir& pasta = Pasta();
    if (!pasta.isValid()) return QStringLiteral("sem pasta temporária");
    const QString caminho = pasta.filePath(QStringLiteral("COTACAO.LCT"));
    if (!GravaEntrada(caminho, entrada)) return QStringLiteral("não gravou a entrada");
    InteracaoCalada pessoa;

    // The detection through the map of the file and through a device read in blocks.
    RegistroItem ultimoCaminho(LayoutItem::Atual), ultimoDispositivo(LayoutItem::Atual);
    const DeteccaoLayout deteccao = DetectaLayoutAntigo(caminho, &ultimoCaminho);
    const bool antigo = deteccao.antigo;
    QBuffer buffer;
    buffer.setData(entrada.data(), entrada.size());
    buffer.open(QIODevice::ReadOnly);
    const DeteccaoLayout pelaMemoria = DetectaLayoutAntigo(buffer, &ultimoDispositivo);
    if (pelaMemoria.antigo != antigo || pelaMemoria.incompativel != deteccao.incompativel)
        return QStringLiteral("a detecção pelo caminho e pelo dispositivo discordam");
    if (ultimoCaminho.Dados() != ultimoDispositivo.Dados())
        return QStringLiteral("o último registro lido difere entre caminho e dispositivo");
    for (const DeteccaoLayout* d : {&deteccao, &pelaMemoria})
        if (d->aviso) return QStringLiteral("um arquivo legível deu a mensagem: ") + d->aviso->texto;

    // The answer from the bytes themselves: the first length at which every record counted
    // ends in the marker.
    const auto encaixa = [&](int tamanho) {
        const qint64 total = LeitorArquivoItens::ContaRegistros(entrada.size(), tamanho);
        for (qint64 n = 1; n <= total; ++n)
            if (n * tamanho > entrada.size() || entrada[n * tamanho - 1] != '#') return false;
        return true;
    };
    const bool atualEncaixa = encaixa(TamRegistroAtual);
    const bool antigoEncaixa = !atualEncaixa && encaixa(TamRegistroAntigo);
    if (deteccao.incompativel != (!atualEncaixa && !antigoEncaixa) || (!deteccao.incompativel && antigo != antigoEncaixa))
        return QStringLiteral("a detecção não deu o tamanho em que todo registro termina no marcador");

    if (deteccao.incompativel) {
        // Refused whole: the grids keep what they held.
        Carga carga;
        carga.itens.AdicionaLinha(std::vector<QString>(ColItens::Quantas, QStringLiteral("antes")));
        carga.copia.AdicionaLinha(std::vector<QString>(ColCopia::Quantas, QStringLiteral("antes")));
        carga.resultado = CarregaCotacao(caminho, pessoa, carga.itens, carga.lotes, carga.copia);
        if (!carga.resultado.recusado) return QStringLiteral("um arquivo sem tamanho de registro não foi recusado");
        if (carga.itens.LinhasItens() != 1 || carga.copia.LinhasItens() != 1 || carga.lotes.LinhasItens() != 0)
            return QStringLiteral("a recusa mudou as grades");
        if (!pessoa.mensagens.isEmpty()) return QStringLiteral("a recusa deu a mensagem: ") + pessoa.mensagens.first();
        return {};
    }

    const int tamRegistro = antigo ? TamRegistroAntigo : TamRegistroAtual;
    const qint64 registros = LeitorArquivoItens::ContaRegistros(entrada.size(), tamRegistro);
    Carga carga;
    carga.resultado = CarregaCotacao(caminho, pessoa, carga.itens, carga.lotes, carga.copia);
    if (QString falha = ConfereCarga(carga, tamRegistro, registros); !falha.isEmpty()) return falha;
    if (!pessoa.mensagens.isEmpty()) return QStringLiteral("a carga deu a mensagem: ") + pessoa.mensagens.first();

    // Each lot read again from the file has the items the working copy holds for it.
    const ResultadoCarga& r = carga.resultado;
    if (r.comLotes && !r.versaoIncompativel) {
        for (int j = 1; j < carga.lotes.Linhas() && j <= 4; ++j) {
            int daCopia = 0;
            for (int l = 1; l < carga.copia.Linhas(); ++l)
                if (NumeroTexto::LeInteiroInicial(carga.copia.Texto(l, ColCopia::Lote)) == j) ++daCopia;
            TabelaTexto itensLote(ColItens::Quantas);
            const ResultadoCarga lote = CarregaItensLote(caminho, j, pessoa, itensLote);
            if (lote.versaoIncompativel || itensLote.LinhasItens() != daCopia)
                return QStringLiteral("o lote %1 tem %2 item(ns) na cópia e %3 aberto")
                    .arg(j)
                    .arg(daCopia)
                    .arg(itensLote.LinhasItens());
        }
    }
    if (r.versaoIncompativel) return {};

    // A lot record whose key is blank starts no row of the lot list, but the proposal gives
    // it a key (the supplier's document after the empty first 24 characters), so loaded back
    // it lists its lot: such a quotation does not come back the same, by the loader's rule.
    if (r.comLotes)
        for (int l = 1; l < carga.copia.Linhas(); ++l)
            if (carga.copia.Texto(l, ColCopia::Chave).isEmpty()) return {};

    // The proposal written from what was loaded loads back with the same items.
    PedidoProposta pedido;
    pedido.tamRegistro = r.tamRegistro;
    pedido.ultimoRegistro = r.ultimoRegistro;
    pedido.digitosDocumento = QStringLiteral("11222333000181");
    pedido.pastaDestino = pasta.path();
    pedido.nomeArquivo = QStringLiteral("PROPOSTA.LCT");
    const ResultadoGravacao gravada =
        r.comLotes ? GravaPropostaLotes(pedido, carga.copia) : GravaPropostaItens(pedido, carga.itens);
    if (gravada.valorRecusado) return {};
    if (!gravada.ok) return QStringLiteral("a proposta não foi gravada: ") + gravada.erro;
    Carga volta;
    volta.resultado = CarregaCotacao(gravada.caminho, pessoa, volta.itens, volta.lotes, volta.copia);
    if (volta.resultado.tamRegistro != r.tamRegistro || volta.resultado.comLotes != r.comLotes)
        return QStringLiteral("a proposta carrega com registros de %1 (%2 lotes), a cotação com %3 (%4 lotes)")
            .arg(volta.resultado.tamRegistro)
            .arg(volta.resultado.comLotes ? "com" : "sem")
            .arg(r.tamRegistro)
            .arg(r.comLotes ? "com" : "sem");
    if (volta.resultado.versaoIncompativel) return QStringLiteral("a proposta carregada de volta perdeu o marcador");
    if (r.comLotes) {
        if (QString f = ComparaColunas(carga.lotes, volta.lotes, {ColLotes::Numero}); !f.isEmpty()) return f;
        return ComparaColunas(carga.copia, volta.copia,
                              {ColCopia::Codigo, ColCopia::Unidade, ColCopia::Descricao, ColCopia::Quantidade,
                               ColCopia::Marca, ColCopia::Total, ColCopia::Lote, ColCopia::Seq},
                              ColCopia::Total);
    }
    return ComparaColunas(carga.itens, volta.itens,
                          {ColItens::Sequencia, ColItens::Codigo, ColItens::Unidade, ColItens::Descricao,
                           ColItens::Quantidade, ColItens::Valor, ColItens::Marca, ColItens::Total, ColItens::Seq},
                          ColItens::Total);
}

} // namespace Fuzz
