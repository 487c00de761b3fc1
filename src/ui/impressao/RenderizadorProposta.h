#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class QWebEnginePage;
class QWebEngineProfile;

// The printed copy of the proposal in a web engine page of its own: loaded from a private
// temporary folder (the engine takes large documents only from a URL, and nothing of it may
// land beside the pages), then printed to PDF on A4. The page may be shown by a view or
// stay without one, as the command-line companion uses it.
class RenderizadorProposta final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RenderizadorProposta)
public:
    explicit RenderizadorProposta(QObject* parent = nullptr);
    ~RenderizadorProposta() override;

    QWebEnginePage* Pagina() const { return m_pagina; }

    // Loads the document (code-page bytes) and waits until the engine has laid it out;
    // false, with `erro`, when it could not.
    bool Carrega(const QByteArray& documento, QString& erro);
    // The loaded document printed to PDF on A4 portrait with our margins.
    std::optional<QByteArray> Pdf(QString& erro);

private:
    bool Espera(bool& pronto, int limiteMs);

    QWebEngineProfile* m_perfil = nullptr;
    QWebEnginePage* m_pagina = nullptr;
    QTemporaryDir m_pasta;
    bool m_processoCaiu = false;
};
