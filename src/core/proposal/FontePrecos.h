#pragma once

#include "core/common/Dinheiro.h"
#include "core/exchange/PlanilhaFalha.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Where earlier prices come from: proposal files the supplier already sent, and its own
// price list. Each is read with the readers the screen and the import use; nothing here
// parses a record or a workbook itself.

// An item that was priced: its code and unit as the proposal file keeps them (the unit's
// last two characters), its description as written, its positive unit value and its brand
// (a "." the writer puts for a blank brand reads back as blank).
struct PrecoAnterior {
    QString codigo;
    QString unidade;
    QString descricao;
    Dinheiro valor;
    QString marca;
    QString cnpjCliente; // 14 digits, from the item's own key; empty in a price list
};

struct PropostaAnterior {
    QString caminho;
    QDateTime modificado;
    bool comLotes = false;
    std::vector<PrecoAnterior> itens;
};

struct ListaPrecos {
    QString caminho;
    std::vector<PrecoAnterior> itens;
};

// Why a file offered as an earlier proposal was not used.
enum class MotivoDescarte {
    Cadastro,      // a supplier registration file
    SemFornecedor, // a quotation nobody answered: no supplier in the key
    Recusado,      // missing, empty, too large, no quotation, or refused by the loader
};
inline constexpr int QuantosMotivos = 3;

struct ArquivoDescartado {
    QString caminho;
    MotivoDescarte motivo;
};

struct FontesPrecos {
    // Newest first (by the file's modification time; the same time keeps the path order).
    std::vector<PropostaAnterior> propostas;
    std::optional<ListaPrecos> lista;
    // A price list that was asked for and could not be used: why, by line (empty when
    // there was none or it was read whole).
    QList<FalhaPlanilha> falhasLista;
    QString caminhoListaRecusada;
    std::vector<ArquivoDescartado> descartados;

    int Descartados(MotivoDescarte motivo) const;
};

struct PedidoFontes {
    // Proposal files, or folders whose files (not their subfolders) are taken.
    QStringList caminhos;
    // The supplier's price list (.xlsx, .ods or CSV); empty for none.
    QString listaPrecos;
    // Tells a supplier registration file; pass EhArquivoCadastro (the registration layer,
    // which this one does not see).
    std::function<bool(const QString&)> ehCadastro;
};

// Reads every source asked for. Never talks to the person: what went wrong is in the result.
FontesPrecos LeFontesPrecos(const PedidoFontes& pedido);

// The price list alone, from its bytes, read as the import reads a spreadsheet. A list of
// the supplier's own needs only "Código", "Unidade", "Valor Unitário" and "Marca"; a line
// with a blank or zero value has no price and is passed over.
std::optional<ListaPrecos> LeListaPrecos(const QByteArray& bytes, QList<FalhaPlanilha>& falhas);
