/*
 * Loads the mero-papel library at run time and forwards application creation and PDF rendering to
 * two functions resolved from it by name. Carrega returns an object only once both are resolved,
 * so CriaAplicacao and Pdf call the pointers without checking them.
 */
#include "core/app/ModuloPapel.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QStringList ModuloPapel::Pastas(const QString& pastaExecutavel)
{
    return {pastaExecutavel, QDir::cleanPath(QDir(pastaExecutavel).filePath(QStringLiteral(MERO_MODULOS_RELATIVOS)))};
}

QString ModuloPapel::PastaExecutavel(const char* argv0)
{
    const QString nome = QString::fromLocal8Bit(argv0 ? argv0 : "");
    // Started through the PATH, the first argument is a bare name.
    const QString caminho = nome.contains(u'/') || nome.contains(u'\\') ? nome : QStandardPaths::findExecutable(nome);
    // The canonical path has no symbolic links and is empty when the file does not exist; Carrega
    // skips an empty folder.
    return QFileInfo(caminho).canonicalPath();
}

std::unique_ptr<ModuloPapel> ModuloPapel::Carrega(const QStringList& pastas, QString& erro)
{
    std::unique_ptr<ModuloPapel> modulo(new ModuloPapel);
    QString motivo;
    for (const QString& pasta : pastas) {
        if (pasta.isEmpty()) continue;
        // A bare name: QLibrary tries the platform's own prefix and suffix.
        modulo->m_biblioteca.setFileName(QDir(pasta).filePath(QStringLiteral("mero-papel")));
        if (!modulo->m_biblioteca.load()) {
            motivo = modulo->m_biblioteca.errorString();
            continue;
        }
        modulo->m_aplicacao = reinterpret_cast<FuncaoAplicacao>(modulo->m_biblioteca.resolve("MeroPapelCriaAplicacao"));
        modulo->m_pdf = reinterpret_cast<FuncaoPdf>(modulo->m_biblioteca.resolve("MeroPapelPdf"));
        if (modulo->m_aplicacao && modulo->m_pdf) return modulo;
        // Each failed folder overwrites the reason, so the message ends with the last one.
        motivo = modulo->m_biblioteca.errorString();
    }
    erro = QStringLiteral("Esta instalação não gera PDF: o módulo da proposta em papel (mero-papel) não pôde ser carregado.");
    if (!motivo.isEmpty()) erro += u' ' + motivo;
    return nullptr;
}

QCoreApplication* ModuloPapel::CriaAplicacao(int& argc, char** argv) { return m_aplicacao(&argc, argv); }

std::optional<QByteArray> ModuloPapel::Pdf(const PapelProposta& papel, QString& erro)
{
    QByteArray pdf;
    // A false result discards whatever bytes were written.
    if (!m_pdf(&papel, &pdf, &erro)) return std::nullopt;
    return pdf;
}
