#pragma once

#include "exchange/CampoItem.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Quotations as public bodies write them, built in the test that reads them.
namespace CotacaoProposta {

// CNPJ 12.345.678/0001-95 (check digits right), process 000123/2019.
inline const QString Prefixo = QStringLiteral("123456780001950001232019");
inline const QString NomeCliente = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO");
inline const QString Observacoes = QStringLiteral("Entrega em até 10 dias & frete <CIF>.");

struct Item {
    QString codigo;
    QString unidade = QStringLiteral("UNIDADE");
    QString descricao = QStringLiteral("Caneta esferográfica azul");
    QString quantidade = QStringLiteral("10");
    QString valor;
    QString marca;
    QString total;
    int lote = 0;
    QString marcador = QStringLiteral("#");
    QString chave; // empty: Prefixo; a single blank: a blank key
    // SeqRegistro as the public body wrote it; unset: the record's own number.
    std::optional<QString> seqRegistro;
};

// One record per item, in order; lot items get their code in CodItemLote.
QByteArray Monta(const std::vector<Item>& itens, LayoutItem layout = LayoutItem::Atual);

} // namespace CotacaoProposta
