#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include <QString>
#include <optional>
#include <vector>

class TabelaTexto;

// The proposal as it goes to paper, in the texts its pages print: one document of the whole
// proposal (the head once, every item in one table, the total, the declaration and the
// signature once). The paper renderer lays it out on sheets; it knows nothing of grids or
// pages, and it never reads a page back.
struct PapelProposta {
    enum class Alinhamento { Esquerda, Centro, Direita };
    // How a column may break its text: never (numbers, sequences, codes), between words
    // (a brand), or freely (the description, which takes the room the others leave).
    enum class Quebra { Nunca, Palavras, Livre };
    struct Coluna {
        QString titulo;
        Alinhamento alinhamento = Alinhamento::Esquerda;
        Quebra quebra = Quebra::Nunca;
    };
    // A label in bold and its value, on a line of the head.
    struct Campo {
        QString rotulo;
        QString valor;
    };
    // A line of the head: fields side by side, a section title, or a rule.
    struct LinhaCabecalho {
        std::vector<Campo> campos;
        QString titulo;
        bool separador = false;
    };
    // A lot's heading and the rows it lists (indexes into `linhas`, in print order).
    struct Lote {
        QString rotulo; // "Lote: 1"
        QString total; // "Total do Lote: R$ 1.250,000"
        int primeira = 0;
        int quantidade = 0;
    };

    QString orgao; // the heading band
    QString subtitulo; // "Proposta de Preços"
    std::vector<LinhaCabecalho> cabecalho;
    std::vector<Coluna> colunas;
    // Row-major, one text per column.
    std::vector<std::vector<QString>> linhas;
    // Empty for the item document; for the lot document every printed row is in one lot.
    std::vector<Lote> lotes;
    QString rotuloTotal; // "Valor Total: R$ " or "Valor Total dos Lotes: R$ "
    QString total;
    std::vector<QString> declaracoes;
    QString assinatura;
    QString rotuloObservacoes;
    QString observacoes;
    QString rodape; // "Página %1 de %2"

    // The PDF's title, subject and author.
    QString titulo;
    QString autor;
};

// The paper of the proposal from the grids the pages print from, read only: the lot document
// from the working copy when the lot list shows, else every row of the item grid. Nothing
// when there is no row to print or a total leaves the money range (the pages have said so).
std::optional<PapelProposta> MontaPapelProposta(const TabelaTexto& Grid_DadosArq, const TabelaTexto& Gasparzinho,
                                                bool listaLotesVisivel, const DadosDocumentoProposta& dados);
