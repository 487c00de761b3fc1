/*
 * Builds the bytes of a quotation in memory, filling one RegistroItem per item and joining their
 * data in list order, so a test states just the fields it cares about and the defaults cover the
 * rest.
 */
#include "CotacaoProposta.h"

#include "exchange/RegistroItem.h"

namespace CotacaoProposta {

QByteArray Monta(const std::vector<Item>& itens, LayoutItem layout)
{
    QByteArray bytes;
    int n = 0;
    for (const Item& i : itens) {
        ++n;
        RegistroItem r(layout);
        r.Define(CampoItem::Chave, i.chave.isEmpty() ? Prefixo : i.chave == QLatin1String(" ") ? QString() : i.chave);
        r.Define(i.lote > 0 ? CampoItem::CodItemLote : CampoItem::CodItem, i.codigo);
        r.Define(CampoItem::Unidade, i.unidade);
        r.Define(CampoItem::Descricao, i.descricao);
        r.Define(CampoItem::Quantidade, i.quantidade);
        r.Define(CampoItem::ValorItem, i.valor);
        r.Define(CampoItem::MarcaItem, i.marca);
        r.Define(CampoItem::ValorTotal, i.total);
        r.Define(CampoItem::NomeCliente, NomeCliente);
        r.Define(CampoItem::Observacoes, Observacoes);
        r.Define(CampoItem::NumLote, QString::number(i.lote));
        r.Define(CampoItem::Sequencia, QString::number(100 + n));
        // An empty string that was set is written as it is; an unset one falls back to the count,
        // so the first item gets 1 here and 101 in Sequencia.
        r.Define(CampoItem::SeqRegistro, i.seqRegistro.value_or(QString::number(n)));
        r.Define(CampoItem::Marcador, i.marcador);
        bytes += r.Dados().toByteArray();
    }
    return bytes;
}

} // namespace CotacaoProposta
