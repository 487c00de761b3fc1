#pragma once

#include <QColor>
#include <QTableView>

class ModeloGrade;
class TabelaTexto;

// The flexible grid of the screens: a view of a core TabelaTexto. The table's row 0 is
// shown as the fixed header; rows and columns in the signals and methods are the table's
// (the first item row is 1). Column widths (twips, 0 hides) and alignments come from the
// table's columns. There is no editor: typed keys arrive as signals and the screen model
// writes the cells. The current cell follows the table's LinhaAtual/ColunaAtual both ways.
class GradeFlexivel final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradeFlexivel)
public:
    explicit GradeFlexivel(QWidget* parent = nullptr);

    void DefineTabela(TabelaTexto* tabela);
    TabelaTexto* Tabela() const;
    ModeloGrade* Modelo() const { return m_modelo; }

    // The whole grid, header included, in bold.
    void DefineNegrito(bool negrito);
    bool Negrito() const;

    void DefineCorTexto(int linha, int coluna, const QColor& cor);
    QColor CorTexto(int linha, int coluna) const;
    void LimpaCoresTexto();

    // Whole rows highlighted instead of a single cell.
    void DefineSelecaoPorLinha(bool porLinha);

    // Widths and hidden columns again from the table (done by itself on every reset).
    void AplicaColunas();

    // A block of cells is picked with Shift and the arrows or by dragging, as in a
    // spreadsheet; the current cell is still one cell.
    void DefineSelecaoEmBloco(bool emBloco);
    // The selected cells as a spreadsheet pastes them: the block's rows one a line, its
    // shown columns parted by tabs, each cell as it shows (the current cell when nothing is
    // selected). Ctrl+C puts it on the clipboard.
    QString TextoSelecionado() const;
    void CopiaSelecao() const;
    // Makes the cell below the current one current, as the down arrow does; false on the
    // last row, where nothing moves.
    bool DesceUmaLinha();
    // Makes a cell current as a click there would, and scrolls it into sight.
    void VaiPara(int linha, int coluna);

signals:
    // The character typed, as its code: 8 Backspace, 13 Enter, 27 Esc, Ctrl+letter 1 to 26
    // (22 is Ctrl+V), otherwise the character's Unicode value.
    void teclaDigitada(int codigo);
    // Every key pressed, before teclaDigitada; Qt key code (Qt::Key_Delete, ...).
    void teclaAbaixada(int tecla, Qt::KeyboardModifiers modificadores);
    void duploClique(int linha, int coluna);
    void selecaoMudou();
    // The current cell moved, by the person or by the table.
    void celulaAtualMudou(int linha, int coluna);
    // The focus went to another control (not to a message box or another window).
    void focoPerdido();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    void MostraCelulaAtual();
    void CelulaAtualDaTabela(int linha, int coluna);

    ModeloGrade* m_modelo;
    bool m_sincronizando = false;
};
