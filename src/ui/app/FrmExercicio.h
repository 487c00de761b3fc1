#pragma once

#include "core/app/TelaExercicio.h"

#include <QPoint>
#include <QWidget>

class CampoMascarado;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The identification form: the supplier's name and CNPJ or CPF. Every rule is the model's
// (TelaExercicio); this window feeds it the edits and shows what it says.
class FrmExercicio final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmExercicio)
public:
    FrmExercicio(IdentificacaoFornecedor& identificacao, Interacao& interacao, QWidget* parent = nullptr);

    const TelaExercicio& Tela() const { return m_tela; }
    // Where the form stands in the main window's area when it loads.
    QPoint PosicaoInicial() const;

    // The confirmation (Cmd_Confirma, or Enter in any field).
    void Confirma();
    // The focus to the field the model asks for (the name, when the form opens).
    void AplicaFoco();
    // The identification confirmed last time, put in the fields for the person to confirm
    // or change: nothing is taken as confirmed.
    void OfereceIdentificacao(const IdentificacaoFornecedor& ultima);

signals:
    // The supplier is identified: the proposal screen opens (the form closes right after).
    void identificado();
    // "Sair": the program ends.
    void saidaPedida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void MontaControles();
    void MostraEstado();
    QWidget* WidgetDoCampo(TelaExercicio::Campo campo) const;

    TelaExercicio m_tela;

    QGroupBox* m_frameNome;
    QLineEdit* m_text1;
    QLabel* m_obrigatorio;
    QGroupBox* m_frameDocumento;
    QRadioButton* m_optJuridica;
    QRadioButton* m_optFisica;
    QGroupBox* m_frame6;
    CampoMascarado* m_mskCgc;
    CampoMascarado* m_mskCpf;
    QGroupBox* m_frameBotoes;
    QPushButton* m_cmdConfirma;
    QLabel* m_rotuloConfirma;
    QPushButton* m_cmdSair;
    QLabel* m_rotuloSair;
};
