#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class TabelaTexto;

// `mero-lct info --json` of a quotation or a proposal file, written straight into UTF-8
// text. The document reads exactly as QJsonDocument writes it (indented by four blanks,
// the keys of an object in order), with DEL and the C1 controls escaped as well, as
// TextoTerminal::JsonEscapado does after it. Building the QJsonDocument of 10,000 items
// first costs several times the loading of the file; this writes each text once.
namespace InfoJsonCotacao {

struct Lote {
    QString lote;
    QString valor;
    int itens = 0;
};

struct Descricao {
    int tamanhoRegistro = 0;
    qint64 registros = 0;
    QString cnpjCliente;
    QString processo;
    QString cliente;
    QString nomeCliente;
    // Both empty in a quotation; set in a proposal file, which names who answered.
    QString tipoPessoa;
    QString documentoFornecedor;
    std::vector<Lote> lotes;
    // Every row below the header, every column, as texts.
    const TabelaTexto* itens = nullptr;
};

QByteArray Escreve(const Descricao& d);

} // namespace InfoJsonCotacao
