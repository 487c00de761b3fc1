/*
 * Rebuilds the list from the settings at construction and before each opening, and passes a chosen
 * path on by signal only if the file still exists. Each entry carries its own path, so a choice
 * does not depend on its position.
 */
#include "ui/app/MenuRecentes.h"

#include "core/app/TextosAjuda.h"
#include "core/common/Interacao.h"
#include "ui/platform/Preferencias.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace T = TextosAjuda;

MenuRecentes::MenuRecentes(Preferencias& preferencias, Interacao& interacao, QWidget* parent)
    : QMenu(T::ItemAbrirRecente, parent), m_preferencias(preferencias), m_interacao(interacao)
{
    setObjectName(QStringLiteral("mnu_AbrirRecente"));
    connect(this, &QMenu::aboutToShow, this, &MenuRecentes::Atualiza);
    Atualiza();
}

void MenuRecentes::Atualiza()
{
    clear();
    const QStringList recentes = m_preferencias.Recentes();
    // With no paths, one disabled line stands in for the list.
    if (recentes.isEmpty()) {
        addAction(T::SemRecentes)->setEnabled(false);
        return;
    }
    int numero = 0;
    // Doubling the ampersand keeps it from marking a shortcut: A&B.LCT in second place becomes "&2
    // A&&B.LCT".
    for (const QString& caminho : recentes) {
        // "&1 NAME.LCT" for the keyboard; the whole path shows as the tip.
        const QString rotulo = QStringLiteral("&%1 %2").arg(++numero).arg(QFileInfo(caminho).fileName().replace(
                                                                              u'&', QStringLiteral("&&")));
        QAction* acao = addAction(rotulo);
        acao->setToolTip(QDir::toNativeSeparators(caminho));
        acao->setStatusTip(QDir::toNativeSeparators(caminho));
        acao->setData(caminho);
        connect(acao, &QAction::triggered, this, [this, caminho] { Escolhe(caminho); });
    }
    // QMenu does not show its actions' tips unless told to.
    setToolTipsVisible(true);
}

void MenuRecentes::Escolhe(const QString& caminho)
{
    // A folder of that name counts as gone too.
    if (!QFileInfo(caminho).isFile()) {
        m_preferencias.RemoveRecente(caminho);
        Atualiza();
        m_interacao.Mensagem(T::RecenteNaoEncontrado.arg(QDir::toNativeSeparators(caminho)), T::TituloAtencao,
                             Icone::Informacao);
        return;
    }
    emit escolhido(caminho);
}
