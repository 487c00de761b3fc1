/*
 * Holds control states by name: reading an unknown name gives one shared default and adds nothing,
 * while declaring a name creates its entry.
 */
#include "EstadoControles.h"

const EstadoControle& EstadoControles::operator[](const QString& nome) const
{
    static const EstadoControle vazio;
    const auto it = m_controles.constFind(nome);
    return it == m_controles.constEnd() ? vazio : *it;
}

void EstadoControles::Declara(const QStringList& nomes)
{
    for (const QString& nome : nomes) {
        m_declarados.insert(nome);
        // The hash's operator[] adds a default entry only when none exists, so declaring a name
        // twice keeps its state.
        m_controles[nome];
    }
}

EstadoControle& EstadoControles::Controle(const QString& nome)
{
    Q_ASSERT_X(m_declarados.contains(nome), "EstadoControles::Controle", qPrintable(nome));
    return m_controles[nome];
}

const EstadoControle& EstadoControles::Controle(const QString& nome) const
{
    Q_ASSERT_X(m_declarados.contains(nome), "EstadoControles::Controle", qPrintable(nome));
    return (*this)[nome];
}
