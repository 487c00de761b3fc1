#pragma once

#include "core/document/GeradorPdf.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>

class QCoreApplication;

// The paper renderer as the command-line companion uses it: a library of its own (it needs
// Qt Gui), loaded only when a PDF is asked, so every other command starts as a Qt Core
// program does.
class ModuloPapel final : public GeradorPdf {
public:
    ~ModuloPapel() override = default;
    ModuloPapel(const ModuloPapel&) = delete;
    ModuloPapel& operator=(const ModuloPapel&) = delete;

    // The folders the module is looked for in: beside the executable (a build tree), then
    // where an installed copy keeps it.
    static QStringList Pastas(const QString& pastaExecutavel);
    // The executable's folder from the program's first argument, before any application
    // object exists.
    static QString PastaExecutavel(const char* argv0);
    // The first module found in `pastas`; nothing, with `erro` for the person, when none loads.
    static std::unique_ptr<ModuloPapel> Carrega(const QStringList& pastas, QString& erro);

    // The application object the paper needs (Gui, offscreen: no display ever), made by the
    // module. `argc` must outlive it.
    QCoreApplication* CriaAplicacao(int& argc, char** argv);
    std::optional<QByteArray> Pdf(const PapelProposta& papel, QString& erro) override;

private:
    using FuncaoAplicacao = QCoreApplication* (*)(int*, char**);
    using FuncaoPdf = bool (*)(const PapelProposta*, QByteArray*, QString*);
    ModuloPapel() = default;

    QLibrary m_biblioteca;
    FuncaoAplicacao m_aplicacao = nullptr;
    FuncaoPdf m_pdf = nullptr;
};
