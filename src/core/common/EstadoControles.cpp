#include "EstadoControles.h"

const EstadoControle& EstadoControles::operator[](const QString& nome) const
{
    static const EstadoControle vazio;
    const auto it = m_controles.constFind(nome);
    return it == m_controles.constEnd() ? vazio : *it;
}
