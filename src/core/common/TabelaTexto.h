#pragma once

#include "core/common/DepositoTextos.h"

#include <QObject>
#include <QString>
#include <vector>

enum class Alinhamento { Esquerda, Centro, Direita };

struct ColunaTabela {
    int largura = 0; // twips; 0 hides the column
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

// A grid as the screens see it: a table of text whose row 0 is the fixed header row,
// so Linhas() counts the header as the grid control does. It has a current cell.
// Views follow it through the signals; a bulk change between ComecaAlteracao() and
// TerminaAlteracao() reaches them as one reset, so loading 10,000 rows stays cheap.
class TabelaTexto final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabelaTexto)
public:
    explicit TabelaTexto(int colunas = 0, QObject* parent = nullptr);

    int Linhas() const { return m_linhas; }
    int Colunas() const { return m_colunas; }
    int LinhasItens() const { return m_linhas > 0 ? m_linhas - 1 : 0; }

    // Out-of-range cells read as empty text and ignore writes. The reference stays valid
    // while rows are added and other cells change; once its own cell changes or its row
    // goes it may show another text (never freed memory), and clearing the items or the
    // columns ends it.
    const QString& Texto(int linha, int coluna) const
    {
        // Inline: the sums read two cells of every row on each key typed.
        if (linha < 0 || linha >= m_linhas || coluna < 0 || coluna >= m_colunas) return TextoForaDaTabela();
        return m_textos.Texto(m_celulas[size_t(linha) * size_t(m_colunas) + size_t(coluna)]);
    }
    void DefineTexto(int linha, int coluna, const QString& texto);

    // Redefines the columns and leaves the header row alone.
    void DefineColunas(int colunas);
    void DefineColuna(int coluna, const QString& cabecalho, int largura, Alinhamento alinhamento);
    const ColunaTabela& Coluna(int coluna) const;

    // Appends a row; missing cells are empty, extra ones are dropped. Returns its index.
    int AdicionaLinha(const std::vector<QString>& celulas);
    // The same, taking the texts out of `celulas` instead of sharing them: a loader that
    // fills every cell of one vector again for each row copies no text twice.
    int AdicionaLinha(std::vector<QString>&& celulas);
    int AdicionaLinha();
    void ReservaLinhas(int linhas);
    // Back to the header row only.
    void LimpaItens();
    // Takes out one item row (never the header); the rows below move up and the current
    // row stays on the same place, or on the last row when that one went.
    void RemoveLinha(int linha);

    int LinhaAtual() const { return m_linhaAtual; }
    int ColunaAtual() const { return m_colunaAtual; }
    // Clamped to the table; emits celulaAtualMudou when it changes.
    void DefineCelulaAtual(int linha, int coluna);

    void ComecaAlteracao();
    void TerminaAlteracao();

signals:
    void celulaMudou(int linha, int coluna);
    void linhasAdicionadas(int primeira, int ultima);
    void estruturaMudou();
    void celulaAtualMudou(int linha, int coluna);

private:
    static const QString& TextoForaDaTabela();
    void Avisa(int linha, int coluna);
    // Counts the row just appended and tells the views; returns its index.
    int LinhaAcrescentada();

    int m_colunas = 0;
    int m_linhas = 1;
    std::vector<quint32> m_celulas; // row-major, header row first: each cell's place in m_textos
    DepositoTextos m_textos;
    std::vector<ColunaTabela> m_infoColunas;
    int m_linhaAtual = 0;
    int m_colunaAtual = 0;
    int m_alteracoes = 0;
    bool m_alterouDuranteLote = false;
};
