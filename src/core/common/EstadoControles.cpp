#include "core/common/EstadoControles.h"

// Until a screen declares its controls any name is taken (a control is made on first use);
// once it has, an undeclared name is a programming error.
EstadoControle& EstadoControles::Pega(const QString& nome)
{
    Q_ASSERT_X(m_declarados.isEmpty() || m_declarados.contains(nome), "EstadoControles", qPrintable(nome));
    return m_controles[nome];
}

const EstadoControle& EstadoControles::Le(const QString& nome) const
{
    Q_ASSERT_X(m_declarados.isEmpty() || m_declarados.contains(nome), "EstadoControles", qPrintable(nome));
    static const EstadoControle vazio;
    const EstadoControle* e = Procura(nome);
    return e != nullptr ? *e : vazio;
}

const EstadoControle* EstadoControles::Procura(const QString& nome) const
{
    const auto it = m_controles.constFind(nome);
    return it == m_controles.constEnd() ? nullptr : &*it;
}

void EstadoControles::Declara(const QStringList& nomes)
{
    for (const QString& nome : nomes) {
        m_declarados.insert(nome);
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
