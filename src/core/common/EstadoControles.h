#pragma once

#include <QHash>
#include <QtGlobal>
#include <QSet>
#include <QString>
#include <QStringList>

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
    EstadoControle& operator[](const QString& nome) { return m_controles[nome]; }
    const EstadoControle& operator[](const QString& nome) const;

    const QString& Texto(const QString& nome) const { return (*this)[nome].texto; }
    void DefineTexto(const QString& nome, const QString& texto) { m_controles[nome].texto = texto; }
    bool Visivel(const QString& nome) const { return (*this)[nome].visivel; }
    void DefineVisivel(const QString& nome, bool visivel) { m_controles[nome].visivel = visivel; }
    bool Habilitado(const QString& nome) const { return (*this)[nome].habilitado; }
    void DefineHabilitado(const QString& nome, bool habilitado) { m_controles[nome].habilitado = habilitado; }
    bool Marcado(const QString& nome) const { return (*this)[nome].marcado; }
    void DefineMarcado(const QString& nome, bool marcado) { m_controles[nome].marcado = marcado; }

    quint32 CorFundo(const QString& nome) const { return (*this)[nome].corFundo; }
    void DefineCorFundo(const QString& nome, quint32 cor) { m_controles[nome].corFundo = cor; }
    const QStringList& Itens(const QString& nome) const { return (*this)[nome].itens; }
    int Pagina(const QString& nome) const { return (*this)[nome].pagina; }
    void DefinePagina(const QString& nome, int pagina) { m_controles[nome].pagina = pagina; }

    QStringList Nomes() const { return m_controles.keys(); }
    bool Contem(const QString& nome) const { return m_controles.contains(nome); }

    // A screen whose controls are all declared up front: from then on, asking for a name
    // that was never declared is a programming error (an assertion in the debug build),
    // not a control that silently reads as shown and empty.
    void Declara(const QStringList& nomes);
    bool Declarado(const QString& nome) const { return m_declarados.contains(nome); }
    // The declared control of that name; the name must have been declared.
    EstadoControle& Controle(const QString& nome);
    const EstadoControle& Controle(const QString& nome) const;

private:
    QHash<QString, EstadoControle> m_controles;
    QSet<QString> m_declarados;
};
