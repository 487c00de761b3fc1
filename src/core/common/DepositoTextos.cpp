#include "core/common/DepositoTextos.h"

DepositoTextos::DepositoTextos() { Limpa(); }

DepositoTextos::~DepositoTextos() = default;

quint32 DepositoTextos::Atalho(const QString& texto)
{
    // Characters lie at least 16 bytes apart from one text to another. An even shortcut and
    // the odd one beside it make a pair.
    const quintptr p = quintptr(texto.constData());
    return quint32((p >> 4) ^ (p >> 13)) % Atalhos & ~1u;
}

bool DepositoTextos::Vivo(quint32 lugar) const { return lugar > Vazio && lugar < m_usados && (Usos(lugar) & Livre) == 0; }

quint32 DepositoTextos::Existente(const QString& texto)
{
    const quint32 par = Atalho(texto);
    for (const quint32 l : {m_atalhos[par], m_atalhos[par + 1]}) {
        if (!Vivo(l)) continue;
        const QString& ali = Texto(l);
        if (ali.constData() == texto.constData() && ali.size() == texto.size()) return l;
    }
    return Nenhum;
}

void DepositoTextos::Anota(quint32 lugar)
{
    // The new text takes the shortcut of the pair that fewer cells use: a text of one row
    // seldom takes it from one that many rows share. One that loses it anyway gets one more
    // place when it comes again, and the shortcut back.
    const quint32 par = Atalho(Texto(lugar));
    auto usos = [&](quint32 l) { return Vivo(l) ? Usos(l) : 0; };
    m_atalhos[usos(m_atalhos[par + 1]) < usos(m_atalhos[par]) ? par + 1 : par] = lugar;
}

quint32 DepositoTextos::LugarNovo()
{
    if (m_livre != Nenhum) {
        const quint32 l = m_livre;
        m_livre = Usos(l) & ~Livre;
        return l;
    }
    if (m_usados / PorBloco == m_blocos.size()) m_blocos.push_back(std::make_unique<Bloco>());
    return m_usados++;
}

quint32 DepositoTextos::Guarda(const QString& texto)
{
    if (texto.isEmpty()) return texto.isNull() ? Nulo : Vazio;
    if (const quint32 l = Existente(texto); l != Nenhum) {
        ++Usos(l);
        return l;
    }
    const quint32 l = LugarNovo();
    m_blocos[l / PorBloco]->textos[l % PorBloco] = texto;
    Usos(l) = 1;
    Anota(l);
    return l;
}

quint32 DepositoTextos::Guarda(QString&& texto)
{
    if (texto.isEmpty()) return texto.isNull() ? Nulo : Vazio;
    if (const quint32 l = Existente(texto); l != Nenhum) {
        ++Usos(l);
        return l;
    }
    const quint32 l = LugarNovo();
    m_blocos[l / PorBloco]->textos[l % PorBloco] = std::move(texto);
    Usos(l) = 1;
    Anota(l);
    return l;
}

quint32 DepositoTextos::Troca(quint32 lugar, const QString& texto)
{
    if (texto.isEmpty() || Existente(texto) != Nenhum) {
        // Taken before the place is given up, in case `texto` is another place's text.
        const quint32 novo = Guarda(texto);
        Solta(lugar);
        return novo;
    }
    m_blocos[lugar / PorBloco]->textos[lugar % PorBloco] = texto;
    Anota(lugar);
    return lugar;
}

void DepositoTextos::Solta(quint32 lugar)
{
    if (lugar <= Vazio) return;
    quint32& usos = Usos(lugar);
    if (--usos > 0) return;
    m_blocos[lugar / PorBloco]->textos[lugar % PorBloco] = QString();
    usos = Livre | m_livre;
    m_livre = lugar;
}

bool DepositoTextos::Compartilhado(quint32 lugar) const { return lugar <= Vazio || Usos(lugar) > 1; }

void DepositoTextos::Limpa()
{
    m_blocos.clear();
    m_blocos.shrink_to_fit();
    m_blocos.push_back(std::make_unique<Bloco>());
    m_blocos[0]->textos[Vazio] = QStringLiteral("");
    m_usados = Vazio + 1;
    m_livre = Nenhum;
    m_atalhos.fill(Nulo);
}
