#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What a screen model holds of each control, by the control's object name: its text
// (or caption), whether it shows, whether it takes input, whether it is selected.
// The window reads it back after every event, so no rule has to live in a widget.
struct EstadoControle {
    QString texto;
    bool visivel = true;
    bool habilitado = true;
    bool marcado = false;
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

    QStringList Nomes() const { return m_controles.keys(); }
    bool Contem(const QString& nome) const { return m_controles.contains(nome); }

private:
    QHash<QString, EstadoControle> m_controles;
};
