#pragma once

#include <QHash>
#include <QtGlobal>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// What a screen model holds of each control, by the control's object name: its text
// (or caption), whether it shows, whether it takes input, whether it is selected (an
// option or a check box), its background colour, a list box's entries (its text is then
// the entry chosen, empty when none is) and a tab control's page.
// The window reads it back after every event, so no rule has to live in a widget.
struct EstadoControle {
    // 0xAARRGGBB, as QRgb holds it (the core has no QtGui).
    static constexpr quint32 Branco = 0xFFFFFFFF;

    QString texto;
    bool visivel = true;
    bool habilitado = true;
    bool marcado = false;
    quint32 corFundo = Branco;
    QStringList itens;
    int pagina = 0;
};

class EstadoControles final {
public:
    EstadoControle& operator[](const QString& nome) { return Pega(nome); }
    const EstadoControle& operator[](const QString& nome) const { return Le(nome); }

    const QString& Texto(const QString& nome) const { return Le(nome).texto; }
    void DefineTexto(const QString& nome, const QString& texto) { Pega(nome).texto = texto; }
    bool Visivel(const QString& nome) const { return Le(nome).visivel; }
    void DefineVisivel(const QString& nome, bool visivel) { Pega(nome).visivel = visivel; }
    bool Habilitado(const QString& nome) const { return Le(nome).habilitado; }
    void DefineHabilitado(const QString& nome, bool habilitado) { Pega(nome).habilitado = habilitado; }
    bool Marcado(const QString& nome) const { return Le(nome).marcado; }
    void DefineMarcado(const QString& nome, bool marcado) { Pega(nome).marcado = marcado; }

    quint32 CorFundo(const QString& nome) const { return Le(nome).corFundo; }
    void DefineCorFundo(const QString& nome, quint32 cor) { Pega(nome).corFundo = cor; }
    const QStringList& Itens(const QString& nome) const { return Le(nome).itens; }
    int Pagina(const QString& nome) const { return Le(nome).pagina; }
    void DefinePagina(const QString& nome, int pagina) { Pega(nome).pagina = pagina; }

    QStringList Nomes() const { return m_controles.keys(); }
    bool Contem(const QString& nome) const { return m_controles.contains(nome); }
    // The state of a control the model holds, or nothing: for the window, whose widgets
    // include buttons and frames the model never speaks of.
    const EstadoControle* Procura(const QString& nome) const;

    // A screen whose controls are all declared up front: from then on, asking for a name
    // that was never declared is a programming error (an assertion in the debug build),
    // not a control that silently reads as shown and empty.
    void Declara(const QStringList& nomes);
    bool Declarado(const QString& nome) const { return m_declarados.contains(nome); }
    // The declared control of that name; the name must have been declared.
    EstadoControle& Controle(const QString& nome);
    const EstadoControle& Controle(const QString& nome) const;

private:
    EstadoControle& Pega(const QString& nome);
    const EstadoControle& Le(const QString& nome) const;

    QHash<QString, EstadoControle> m_controles;
    QSet<QString> m_declarados;
};

// The state of a screen whose controls are an enumeration (`Controle`, with `N` members):
// one state a control, found by its value, so a control the enumeration does not hold does
// not compile, and no name is looked up.
template <typename Tipo, int N>
class EstadoControlesTipados final {
public:
    EstadoControle& Controle(Tipo c) { return m_estados[size_t(c)]; }
    const EstadoControle& Controle(Tipo c) const { return m_estados[size_t(c)]; }
    // Every control's state, in the enumeration's order.
    const std::array<EstadoControle, N>& Estados() const { return m_estados; }

private:
    std::array<EstadoControle, N> m_estados{};
};
