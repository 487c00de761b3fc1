/*
 * Builds a small dialog with one text field and confirm and cancel buttons. The caller shows it
 * with Abre, waits for the accepted signal and then reads Texto; no search is done here. The field
 * is never cleared, so reusing the same object is what carries the last text over.
 */
#include "ui/proposal/DialogoLocalizar.h"

#include "ui/proposal/RotulosTelaProposta.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace R = RotulosTelaProposta;

DialogoLocalizar::DialogoLocalizar(QWidget* parent) : QDialog(parent), m_texto(new QLineEdit(this))
{
    setObjectName(QStringLiteral("DialogoLocalizar"));
    setWindowTitle(R::TituloLocalizar);
    setWindowModality(Qt::WindowModal);

    auto* rotulo = new QLabel(R::RotuloLocalizar, this);
    rotulo->setBuddy(m_texto);
    m_texto->setObjectName(QStringLiteral("Txt_Localizar"));
    m_texto->setMinimumWidth(m_texto->fontMetrics().averageCharWidth() * 40);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* localizar = botoes->addButton(R::BotaoLocalizar, QDialogButtonBox::AcceptRole);
    localizar->setObjectName(QStringLiteral("Cmd_Localizar"));
    // Enter in the text field presses this button.
    localizar->setDefault(true);
    QPushButton* cancelar = botoes->addButton(R::BotaoCancelarLocalizar, QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("Cmd_CancelarLocalizar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo);
    layout->addWidget(m_texto);
    layout->addWidget(botoes);
}

void DialogoLocalizar::Abre()
{
    // Selecting everything lets typing replace the old text, while confirming at once repeats it.
    // open() returns immediately, so the text is not final when Abre returns.
    m_texto->selectAll();
    m_texto->setFocus(Qt::OtherFocusReason);
    open();
}

QString DialogoLocalizar::Texto() const { return m_texto->text(); }
