/*
 * Builds the help window entirely in its constructor: a text browser loads the guide from a fixed
 * URL, above a button box whose one button closes the dialog.
 */
#include "ui/app/JanelaAjuda.h"

#include "core/app/TextosAjuda.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace T = TextosAjuda;

JanelaAjuda::JanelaAjuda(QWidget* parent) : QDialog(parent), m_texto(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("JanelaAjuda"));
    setWindowTitle(T::TituloComoUsar);
    m_texto->setObjectName(QStringLiteral("TextoAjuda"));
    // Links to the outside world open in the person's browser; the guide has none of its own.
    m_texto->setOpenExternalLinks(true);
    m_texto->setSource(QUrl(T::PaginaComoUsar));
    auto* botoes = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected(), so the button ends in reject(), just as Esc
    // does.
    QPushButton* fechar = botoes->addButton(T::Fechar, QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("Cmd_FecharAjuda"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_texto);
    layout->addWidget(botoes);
    // Sized from the font: 8 pixels per average character and 16 per line give 720 by 576.
    const QFontMetrics medida(font());
    resize(medida.averageCharWidth() * 90, medida.height() * 36);
}
