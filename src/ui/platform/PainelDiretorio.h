#pragma once

#include "core/common/EscolhaDiretorio.h"

#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// The drive-and-folder panel: a drive list (the system's drives: letters on Windows) above
// a folder list that shows the current folder's path from its drive down, opened, then its
// subfolders.
// Double click (or Enter) on a line goes to that folder. Choosing a drive that cannot be
// read says "Partição inválida." and leaves the folder list where it was.
class PainelDiretorio final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PainelDiretorio)
public:
    explicit PainelDiretorio(Interacao& interacao, QWidget* parent = nullptr);

    QComboBox* ListaUnidades() const { return m_unidades; }
    QListWidget* ListaPastas() const { return m_pastas; }
    // Object names of the two lists, as each screen names them (e.g. "Drive1", "Dir1").
    void DefineNomes(const QString& nomeUnidades, const QString& nomePastas);

    QString Pasta() const { return m_escolha.Pasta(); }
    void DefinePasta(const QString& pasta);
    QString Unidade() const { return m_escolha.Unidade(); }
    // As if the person had chosen this drive in the list.
    void EscolheUnidade(const QString& raiz);
    // The drive list again from the mounted volumes.
    void AtualizaUnidades();

signals:
    void pastaMudou(const QString& pasta);

private:
    void MostraPasta();
    void MostraUnidade();
    void UnidadeEscolhida(int indice);
    void PastaAtivada(QListWidgetItem* item);
    int IndiceDaUnidade(const QString& raiz) const;

    EscolhaDiretorio m_escolha;
    QComboBox* m_unidades;
    QListWidget* m_pastas;
    bool m_mostrando = false;
};
