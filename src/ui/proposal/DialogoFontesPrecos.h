#pragma once

#include "core/common/Interacao.h"

#include <QDialog>
#include <optional>

class Preferencias;
class QListWidget;
class QPushButton;

// "Reaproveitar preços...": the earlier proposals (files, or folders of them) and the
// supplier's price list the prices are taken from. The folder where proposals are written
// is in the list when it opens, and the file dialogs start there until the person leaves
// them elsewhere (remembered as the other dialogs remember theirs).
class DialogoFontesPrecos final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoFontesPrecos)
public:
    DialogoFontesPrecos(const PedidoFontesPrecos& pedido, Preferencias* preferencias, QWidget* parent = nullptr);

    // Modal over `janela`: the sources chosen, or nothing when the person gives up.
    static std::optional<EscolhaFontesPrecos> Escolhe(const PedidoFontesPrecos& pedido, QWidget* janela,
                                                      Preferencias* preferencias);

    // The sources in the list, in the order they were added.
    EscolhaFontesPrecos Escolha() const;

    // What the buttons add once their dialogs close: a source already listed is not listed
    // twice, and a second price list takes the place of the first.
    void AcrescentaArquivos(const QStringList& caminhos);
    void AcrescentaPasta(const QString& pasta);
    void DefineListaPrecos(const QString& caminho);
    void RemoveSelecionados();

    // The kinds under which the folder memory keeps the last folder of each button.
    static const QString DialogoPropostas;
    static const QString DialogoListaPrecos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Fonte { Arquivo, Pasta, Lista };
    void Acrescenta(Fonte fonte, const QString& caminho);
    void EscolheArquivos();
    void EscolhePasta();
    void EscolheLista();
    // Where a button's dialog starts, and the folder it was left in, kept for the next time.
    QString PastaInicial(const QString& tipo) const;
    void LembraPasta(const QString& tipo, const QString& pasta);
    void AtualizaBotoes();

    PedidoFontesPrecos m_pedido;
    Preferencias* m_preferencias;
    QListWidget* m_lista;
    QPushButton* m_remover;
    QPushButton* m_reaproveitar;
};
